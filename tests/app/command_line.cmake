# cmake -DVEXA=... -DWORK_DIR=... -DSOURCE_DIR=... -P tests/app/command_line.cmake
# Each case: a name, the exit code, a fragment of stderr, the arguments (| between them).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/empty ${WORK_DIR}/broken/scenes)
file(WRITE ${WORK_DIR}/broken/scenes/scenes.json "{\"scenes\": [")

set(cases
  "script-before-option|2|--script is missing its file (the next argument, --fresh, is an option)|--script|--fresh"
  "script-at-the-end|2|--script is missing its file|--headless|--script"
  "unknown-option|2|unknown option \"--bogus\"|--bogus"
  "assets-missing|1|no assets folder at ${WORK_DIR}/nowhere|--headless|--assets|${WORK_DIR}/nowhere"
  "assets-missing-window|1|no assets folder at ${WORK_DIR}/nowhere|--assets|${WORK_DIR}/nowhere"
  "unknown-scene-window|1|no scene named \"atlantis\"|--scene|atlantis"
  "assets-without-scenes|1|cannot be used|--headless|--assets|${WORK_DIR}/empty"
  "assets-broken|1|cannot be used|--headless|--assets|${WORK_DIR}/broken"
  "unknown-scene|1|no scene named \"atlantis\"|--headless|--fresh|--scene|atlantis"
  "script-missing|1|cannot read the script|--fresh|--data-dir|${WORK_DIR}/data|--script|${WORK_DIR}/none.play")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts name code fragment)
  execute_process(COMMAND ${VEXA} --data-dir ${WORK_DIR}/data ${parts}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  set(all "${err}${out}")
  string(FIND "${all}" "${fragment}" at)
  # One error line: the complaint, not a cascade of engine errors after it.
  string(REGEX REPLACE "[^\n]" "" err_ends "${err}")
  string(LENGTH "${err_ends}" err_count)
  if(NOT got EQUAL code OR at EQUAL -1 OR (NOT name STREQUAL "script-missing" AND NOT err_count EQUAL 1))
    message("${name}: expected exit ${code} and \"${fragment}\", got exit ${got}:\n${all}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} command-line case(s) failed")
endif()
