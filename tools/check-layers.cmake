# cmake -DSOURCE_DIR=... -P tools/check-layers.cmake
# Each layer includes nothing from the layers above it. The platform layer (src/platform/) is
# the common layer under the game: it includes nothing from the game's folders; a verb, check
# or hook that needs a game class is registered by the game instead. The world (views,
# navigation, MovesVexa) is under the items, locks, screens and ads: their handlers are bound
# into MovesVexa by the game's list. Prints every offending include as FILE:LINE and fails.

set(offences 0)
# Checks every file under src/FOLDER against includes that start with the prefixes listed.
function(check_layer folder)
  set(above ${ARGN})
  list(JOIN above "|" above_pattern)
  set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[\"<](${above_pattern})")
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/${folder}/*.cpp ${SOURCE_DIR}/src/${folder}/*.hpp
    ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.inc)
  foreach(source ${sources})
    # One list element per line: brackets and semicolons would otherwise regroup the lines.
    file(READ ${SOURCE_DIR}/${source} text)
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\\" "/" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${include_pattern}")
        string(STRIP "${line}" shown)
        message("${source}:${number}: src/${folder}/ includes a layer above it: ${shown}")
        math(EXPR offences "${offences} + 1")
      endif()
    endforeach()
  endforeach()
  list(LENGTH sources checked)
  list(JOIN above ", " shown_above)
  message("src/${folder}/: ${checked} files, none includes ${shown_above}")
  set(offences ${offences} PARENT_SCOPE)
endfunction()

# The lists at the top of src/ that gather the game (game_*.hpp) are above the platform too.
check_layer(platform state/ world/ items/ puzzles/ screens/ ads/ game_)
check_layer(world items/ puzzles/ screens/ ads/)
if(offences GREATER 0)
  message(FATAL_ERROR "${offences} include(s) of a layer above")
endif()
