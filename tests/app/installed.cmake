# cmake -DBUILD_DIR=... -DWORK_DIR=... -DICON=... -P tests/app/installed.cmake
# Installs the build into a fresh prefix and plays the installed walkthrough with the
# installed executable, which must take its assets from the prefix; then the other places
# the game looks: an assets folder next to the executable, and --assets before both.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE got OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT got EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${got}):\n${err}")
endif()

set(expected bin/vexa share/vexa/scenes/scenes.json share/vexa/settings.json
  share/vexa/scripts/boot_to_ending.play share/applications/vexa.desktop)
if(EXISTS ${ICON})
  list(APPEND expected share/icons/hicolor/scalable/apps/vexa.svg)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${prefix}/${file}")
  endif()
endforeach()

execute_process(COMMAND ${prefix}/bin/vexa --headless --fresh --data-dir ${WORK_DIR}/data
                        --script ${prefix}/share/vexa/scripts/boot_to_ending.play
  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT got EQUAL 0)
  message(FATAL_ERROR "the installed game failed its script (${got}):\n${out}${err}")
endif()
file(READ ${WORK_DIR}/data/vexa.log log)
string(FIND "${log}" "assets from ${prefix}/share/vexa" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not take its assets from ${prefix}/share/vexa:\n${log}")
endif()

# Which assets a short headless run of `exe` takes, from the first line of its log.
function(assets_taken exe out)
  set(data ${WORK_DIR}/data-${out})
  execute_process(COMMAND ${exe} --headless --fresh --seconds 0 --data-dir ${data} ${ARGN}
    RESULT_VARIABLE got OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  file(STRINGS ${data}/vexa.log line REGEX "assets from ")
  string(REGEX REPLACE ".*assets from " "" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

set(portable ${WORK_DIR}/portable)
file(COPY ${prefix}/bin/vexa DESTINATION ${portable})
file(COPY ${prefix}/share/vexa/ DESTINATION ${portable}/assets)
assets_taken(${portable}/vexa beside)
if(NOT beside STREQUAL "${portable}/assets")
  message(FATAL_ERROR "a game with assets/ next to it took ${beside}")
endif()
assets_taken(${portable}/vexa given --assets ${prefix}/share/vexa)
if(NOT given STREQUAL "${prefix}/share/vexa")
  message(FATAL_ERROR "--assets ${prefix}/share/vexa lost to ${given}")
endif()
