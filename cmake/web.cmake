# The web build: Emscripten compiles the game, a native build lends its tools, and the site is put together.

set(TOFFLE_TOOLS_FROM "" CACHE PATH "The native build that lends its tools, and gets the site as web/")

foreach(tool tofflebrook-bake tofflebrook-music)
  add_executable(${tool} IMPORTED)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TOFFLE_TOOLS_FROM}/${tool})
endforeach()
# Two sets of pictures: the base one, about half the size of the desktop's, is sharp up to 1.6 pixels a unit, and
# the fine one, for denser screens, up to 2.4. The base set's encoder takes the longest over each picture, so that
# a screen that needs no more downloads as little as it can. The page takes the one that fits its canvas. The
# shell's pack ends after the start-up page, so that the first frame waits for nothing else.
set(pack_sets base fine)
set(pixels_per_unit_base 1.6)
set(pixels_per_unit_fine 2.4)
set(bake_options_base --pixels-per-unit 1.6 --quality 55 --alpha-quality 80 --effort 6)
set(bake_options_fine --pixels-per-unit 2.4 --quality 60 --alpha-quality 80)
set(split_shell ON)

# Of all the system's headers, only these may be seen by the cross compiler.
find_path(JSON_HEADERS json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${JSON_HEADERS} ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include)

# The browser's own exceptions, optimising across the whole program and for size above all, and the smaller
# allocator make the code smaller, so that it arrives sooner; the allocator reads packs as quickly as the usual
# one. The page hands the module nothing but a way to compile the code, and every browser that runs it decodes
# text.
add_compile_options(-fwasm-exceptions -flto -Oz)
add_link_options(-fwasm-exceptions -flto -Oz --bind --no-entry -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web
                 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sALLOW_MEMORY_GROWTH -sMALLOC=emmalloc
                 -sINCOMING_MODULE_JS_API=[instantiateWasm] -sTEXTDECODER=2)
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

foreach(set IN LISTS pack_sets)
  list(APPEND sets ${set}=${pixels_per_unit_${set}})
endforeach()
list(JOIN sets , sets)
add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_SOURCE_DIR}/src/platform/web/page -DBUILD=${PROJECT_BINARY_DIR}
          -DSITE=${TOFFLE_TOOLS_FROM}/web "-DSETS=${sets}" -P ${CMAKE_CURRENT_LIST_DIR}/site.cmake
  DEPENDS ${music}.flac
  COMMENT "Putting the site together"
  VERBATIM)
add_dependencies(site tofflebrook music)
foreach(set IN LISTS pack_sets)
  set(prefix ${set}_)
  if(set STREQUAL base)
    set(prefix "")
  endif()
  list(TRANSFORM TOFFLE_LEVELS REPLACE ".+" "${prefix}level\\0_pack" OUTPUT_VARIABLE room_packs)
  add_dependencies(site ${prefix}shell_pack ${room_packs})
endforeach()
