# The web build, included by the top CMakeLists.txt under emcmake: the core as it is, less
# SQLite (the page keeps saves in the browser's storage) and libpng (the browser encodes),
# with the page's glue in web/src, written with the page to ${CMAKE_BINARY_DIR}/site.
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(CMAKE_BUILD_TYPE Release)
endif()
# -O2: as fast in the page as -O3 here, a smaller wasm, a shorter build on CI's two cores.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Header-only and found in the host's include folder, which the cross build must not search
# whole: a folder of its own points at nlohmann/ alone.
find_path(VEXA_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(VEXA_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VEXA_WEB_INCLUDE})
file(CREATE_LINK ${VEXA_NLOHMANN_DIR}/nlohmann ${VEXA_WEB_INCLUDE}/nlohmann SYMBOLIC)

set(VEXA_WEB_CORE_SOURCES ${VEXA_CORE_SOURCES})
list(FILTER VEXA_WEB_CORE_SOURCES EXCLUDE REGEX "/src/platform/(store/sqlite_store|png_encode|png_read)\\.cpp$")
# The level checker is a command-line tool; the page has no use for it.
list(FILTER VEXA_WEB_CORE_SOURCES EXCLUDE REGEX "/src/checker/")

set(VEXA_WEB_FLAGS -fwasm-exceptions)
add_library(vexa_core STATIC ${VEXA_WEB_CORE_SOURCES})
target_include_directories(vexa_core PUBLIC src)
target_include_directories(vexa_core SYSTEM PUBLIC ${VEXA_WEB_INCLUDE})
target_compile_options(vexa_core PUBLIC ${VEXA_WEB_FLAGS})
target_compile_definitions(vexa_core PUBLIC VEXA_ASSETS_DIR="/assets")

set(VEXA_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB VEXA_WEB_GLUE CONFIGURE_DEPENDS web/src/*.cpp)
add_executable(vexa_web ${VEXA_WEB_GLUE})
target_include_directories(vexa_web PRIVATE web/src app)
target_link_libraries(vexa_web PRIVATE vexa_core)
set_target_properties(vexa_web PROPERTIES OUTPUT_NAME vexa-core SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${VEXA_SITE})
# The scenes and settings ride in vexa-core.data; pictures and sounds are fetched by the
# page when they are needed.
target_link_options(vexa_web PRIVATE ${VEXA_WEB_FLAGS}
  -sMODULARIZE=1 -sEXPORT_NAME=createVexaCore -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16777216
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vexa_start,_vexa_run_script,_vexa_resize,_vexa_frame,_vexa_pointer,_vexa_back,_vexa_visible,_vexa_scene,_vexa_flag,_vexa_where,_vexa_ad_close_at,_vexa_paused,_vexa_call,_vexa_quit_requested,_vexa_language,_vexa_store_changed,_vexa_script_load,_vexa_script_verb,_vexa_script_line,_vexa_script_run,_vexa_script_report,_vexa_time
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/scenes@/assets/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/settings.json@/assets/settings.json")
# A changed scene makes a new data file.
file(GLOB VEXA_WEB_SCENES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
set_property(TARGET vexa_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/settings.json ${VEXA_WEB_SCENES})

# The page's own files, the scripts, the pictures and sounds, and the list of asset files
# that exist (the page's file system gets a stand-in for each, so that pictures resolve by
# the desktop's rule and no missing one is asked for).
# Then the app around it: icons, manifest, the game's name, the service worker's list.
find_program(VEXA_NODE node REQUIRED)
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSITE=${VEXA_SITE}
          -P ${CMAKE_SOURCE_DIR}/web/assemble.cmake
  COMMAND ${VEXA_NODE} ${CMAKE_SOURCE_DIR}/web/tools/finish-site.mjs ${VEXA_SITE} ${CMAKE_SOURCE_DIR}
  COMMENT "Assembling the page in ${VEXA_SITE}")
add_dependencies(web_site vexa_web)
