# Writes (MODE=write) or checks (MODE=check) a committed file against what the program
# lists: cmake -DVEXA=path/to/vexa -DOPTION=--list-components -DFILE=docs/components.md
#   -DTARGET=components_doc -DMODE=check -P this file.
# The check says "out of date" when they differ, and which target renews the file.
execute_process(COMMAND "${VEXA}" ${OPTION}
  OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vexa ${OPTION} failed: ${errors}")
endif()
if(MODE STREQUAL "write")
  file(WRITE "${FILE}" "${listed}")
  return()
endif()
if(EXISTS "${FILE}")
  file(READ "${FILE}" committed)
endif()
# One line, which the test's FAIL_REGULAR_EXPRESSION turns into a failure.
if(NOT listed STREQUAL committed)
  message(NOTICE "${FILE} is out of date: run "
    "`cmake --build <build dir> --target ${TARGET}` and commit it")
endif()
