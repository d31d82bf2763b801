# cmake -DSOURCE_DIR=... -P tools/check-layers.cmake
# The platform layer (src/platform/) is the common layer under the game: it includes nothing
# from the game's folders. A verb, check or hook that needs a game class is registered by the
# game instead. Prints every offending include as FILE:LINE and fails.

# The game's folders, and the lists at the top of src/ that gather them (game_*.hpp).
set(game_folders state world items puzzles screens ads)
list(JOIN game_folders "|" game_pattern)
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[\"<]((${game_pattern})/|game_)")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/platform/*.cpp ${SOURCE_DIR}/src/platform/*.hpp
  ${SOURCE_DIR}/src/platform/*.h ${SOURCE_DIR}/src/platform/*.inc)
set(offences 0)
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
      message("${source}:${number}: the platform layer includes game code: ${shown}")
      math(EXPR offences "${offences} + 1")
    endif()
  endforeach()
endforeach()
if(offences GREATER 0)
  message(FATAL_ERROR "${offences} include(s) of game code in src/platform/")
endif()
list(LENGTH sources checked)
message("src/platform/: ${checked} files, no include of game code")
