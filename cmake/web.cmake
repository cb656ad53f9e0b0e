# The web build: Emscripten compiles the game, a native build lends its tools, and the site is put together.

set(TOFFLE_TOOLS_FROM "" CACHE PATH "The native build that lends its tools, and gets the site as web/")

foreach(tool tofflebrook-bake tofflebrook-music)
  add_executable(${tool} IMPORTED)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TOFFLE_TOOLS_FROM}/${tool})
endforeach()
set(bake_options --compact)

# Of all the system's headers, only these may be seen by the cross compiler.
find_path(JSON_HEADERS json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${JSON_HEADERS} ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include)

add_compile_options(-fexceptions)
add_link_options(-fexceptions --bind --no-entry -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web -sFILESYSTEM=0
                 -sDYNAMIC_EXECUTION=0 -sALLOW_MEMORY_GROWTH)
# The linker needs Debian's Node.js modules, and a Node.js from elsewhere does not look for them.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Lossless, because a lossy format pads the tune's ends and the loop would stumble.
find_program(FLAC flac REQUIRED)
set(music ${PROJECT_BINARY_DIR}/packs/music)
add_custom_command(
  OUTPUT ${music}.flac
  COMMAND ${FLAC} --silent --force --best --no-padding -o ${music}.flac ${music}.wav
  DEPENDS ${music}.wav
  VERBATIM)

add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_SOURCE_DIR}/src/platform/web/page -DBUILD=${PROJECT_BINARY_DIR}
          -DSITE=${TOFFLE_TOOLS_FROM}/web -P ${CMAKE_CURRENT_LIST_DIR}/site.cmake
  DEPENDS ${music}.flac
  COMMENT "Putting the site together"
  VERBATIM)
list(TRANSFORM TOFFLE_LEVELS REPLACE ".+" "level\\0_pack" OUTPUT_VARIABLE room_packs)
add_dependencies(site tofflebrook shell_pack ${room_packs} music)
