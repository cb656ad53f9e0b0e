# Bakes the art and the music into packs/, beside the programs.

set(packs ${PROJECT_BINARY_DIR}/packs)

# The game is built with the digests of the level modules in packs/, whichever build has baked them.
set(module_levels 8 9 10 11 12 13)
set(modules ${packs}/games/tofflebrook)
list(TRANSFORM module_levels REPLACE ".+" "${modules}/level\\0.pack" OUTPUT_VARIABLE module_packs)
add_custom_command(
  OUTPUT module_digests.cpp
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${modules} -DOUTPUT=module_digests.cpp -P ${CMAKE_CURRENT_LIST_DIR}/digests.cmake
  DEPENDS ${module_packs} ${CMAKE_CURRENT_LIST_DIR}/digests.cmake
  VERBATIM)
add_library(toffle_digests STATIC module_digests.cpp)
target_include_directories(toffle_digests PRIVATE ${PROJECT_SOURCE_DIR}/src)

if(TOFFLE_PACKS_FROM)
  file(CREATE_LINK ${TOFFLE_PACKS_FROM}/packs ${packs} SYMBOLIC)
  return()
endif()

set(kit ${PROJECT_SOURCE_DIR}/assets/kit)
file(GLOB kit_art CONFIGURE_DEPENDS ${kit}/*.svg)

# toffle_pack(FOLDER OUTPUT [SCRIPT file...] [SHOWS glob...]): SHOWS is art of other folders that this one uses.
function(toffle_pack folder output)
  cmake_parse_arguments(ARG "" "" "SCRIPT;SHOWS" ${ARGN})
  cmake_path(GET folder FILENAME name)
  list(TRANSFORM ARG_SCRIPT PREPEND --script= OUTPUT_VARIABLE scripts)
  file(GLOB art CONFIGURE_DEPENDS ${folder}/*.svg ${ARG_SHOWS})
  add_custom_command(
    OUTPUT ${output}
    COMMAND tofflebrook-bake ${folder} ${output} --kit ${kit} --cache ${PROJECT_BINARY_DIR}/baked/${name}
            ${scripts} ${bake_options}
    DEPENDS tofflebrook-bake ${art} ${kit_art} ${ARG_SCRIPT}
    COMMENT "Baking ${name}"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name}_pack ALL DEPENDS ${output})
endfunction()

toffle_pack(${PROJECT_SOURCE_DIR}/assets/shell ${packs}/shell.pack
            SHOWS ${PROJECT_SOURCE_DIR}/assets/level*/*.svg ${PROJECT_SOURCE_DIR}/modules/*/*.svg)
foreach(level IN LISTS TOFFLE_LEVELS)
  toffle_pack(${PROJECT_SOURCE_DIR}/assets/level${level} ${packs}/level${level}.pack)
endforeach()

set(shared ${PROJECT_SOURCE_DIR}/modules/shared)
foreach(level IN LISTS module_levels)
  set(folder ${PROJECT_SOURCE_DIR}/modules/level${level})
  toffle_pack(${folder} ${modules}/level${level}.pack SCRIPT ${shared}/common.js ${folder}/puzzle.js
              SHOWS ${shared}/*.svg)
  add_dependencies(toffle_digests level${level}_pack)
endforeach()

set(score ${PROJECT_SOURCE_DIR}/assets/music/tune.txt)
add_custom_command(
  OUTPUT ${packs}/music.wav
  COMMAND tofflebrook-music ${score} ${packs}/music.wav
  DEPENDS tofflebrook-music ${score}
  COMMENT "Playing the music box"
  VERBATIM)
add_custom_target(music ALL DEPENDS ${packs}/music.wav)
