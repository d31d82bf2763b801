# cmake -DVEXA=... -DWORK_DIR=... -DSCRIPTS=... -P tests/state/relaunch.cmake
# The game played over three runs of the app on one data folder, as a phone relaunches it:
# each run's script must pass, and the later ones find what the earlier ones kept.
file(REMOVE_RECURSE ${WORK_DIR})
file(GLOB runs ${SCRIPTS}/*.play)
list(SORT runs)
foreach(run IN LISTS runs)
  execute_process(COMMAND ${VEXA} --headless --data-dir ${WORK_DIR} --script ${run}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT got EQUAL 0)
    message(FATAL_ERROR "${run} failed (exit ${got}):\n${out}\n${err}")
  endif()
  message("${run}: ${out}")
endforeach()
