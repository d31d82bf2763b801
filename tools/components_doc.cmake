# Writes (MODE=write) or checks (MODE=check) docs/components.md against what the program
# lists: cmake -DVEXA=path/to/vexa -DDOC=docs/components.md -DMODE=check -P this file.
# The check says "out of date" when they differ.
execute_process(COMMAND "${VEXA}" --list-components
  OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vexa --list-components failed: ${errors}")
endif()
if(MODE STREQUAL "write")
  file(WRITE "${DOC}" "${listed}")
  return()
endif()
if(EXISTS "${DOC}")
  file(READ "${DOC}" committed)
endif()
# One line, which the test's FAIL_REGULAR_EXPRESSION turns into a failure.
if(NOT listed STREQUAL committed)
  message(NOTICE "docs/components.md is out of date: run "
    "`cmake --build <build dir> --target components_doc` and commit it")
endif()
