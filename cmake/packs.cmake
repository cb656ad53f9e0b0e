# Bakes the art and the music into packs/, beside the programs. A web build bakes its sets of pictures there too.

set(packs ${PROJECT_BINARY_DIR}/packs)
if(NOT DEFINED pack_sets)
  set(pack_sets base)
endif()

# The game is built with the digests of the level modules in each set, whichever build has baked them.
set(module_levels 8 9 10 11 12 13)
# The folder of a set's packs, and the prefix of its targets' names. The base set lies in packs/ itself.
function(toffle_pack_set set)
  if(NOT set STREQUAL base)
    set(set_folder ${packs}/${set} PARENT_SCOPE)
    set(set_prefix ${set}_ PARENT_SCOPE)
  else()
    set(set_folder ${packs} PARENT_SCOPE)
    set(set_prefix "" PARENT_SCOPE)
  endif()
endfunction()

foreach(set IN LISTS pack_sets)
  toffle_pack_set("${set}")
  foreach(level IN LISTS module_levels)
    list(APPEND module_packs ${set_folder}/games/tofflebrook/level${level}.pack)
  endforeach()
endforeach()
list(JOIN pack_sets , sets)
add_custom_command(
  OUTPUT module_digests.cpp
  COMMAND ${CMAKE_COMMAND} -DPACKS=${packs} "-DSETS=${sets}" -DOUTPUT=module_digests.cpp
          -P ${CMAKE_CURRENT_LIST_DIR}/digests.cmake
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

# toffle_pack(FOLDER SET [SCRIPT file...] [SHOWS glob...] [REST file]): bakes the folder into packs/SET with the
# options of the set. SHOWS is art of other folders that this one uses. With REST, the pack ends after the
# pictures of its document's first page, and the rest of it goes to that file.
function(toffle_pack folder set)
  cmake_parse_arguments(ARG "" "REST" "SCRIPT;SHOWS" ${ARGN})
  cmake_path(GET folder FILENAME name)
  toffle_pack_set("${set}")
  set(output ${set_folder}/${name}.pack)
  if(ARG_SCRIPT)
    set(output ${set_folder}/games/tofflebrook/${name}.pack)
  endif()
  set(name ${set_prefix}${name})
  list(TRANSFORM ARG_SCRIPT PREPEND --script= OUTPUT_VARIABLE scripts)
  set(outputs ${output})
  set(split "")
  if(ARG_REST)
    list(APPEND outputs ${ARG_REST})
    set(split --first Mainclass --rest ${ARG_REST})
  endif()
  file(GLOB art CONFIGURE_DEPENDS ${folder}/*.svg ${ARG_SHOWS})
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND tofflebrook-bake ${folder} ${output} --kit ${kit} --cache ${PROJECT_BINARY_DIR}/baked/${name}
            ${scripts} ${bake_options_${set}} ${split}
    DEPENDS tofflebrook-bake ${art} ${kit_art} ${ARG_SCRIPT}
    COMMENT "Baking ${name}"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name}_pack ALL DEPENDS ${outputs})
endfunction()

set(shared ${PROJECT_SOURCE_DIR}/modules/shared)
foreach(set IN LISTS pack_sets)
  toffle_pack_set("${set}")
  set(rest "")
  if(split_shell)
    set(rest REST ${set_folder}/shell.rest)
  endif()
  toffle_pack(${PROJECT_SOURCE_DIR}/assets/shell "${set}" ${rest}
              SHOWS ${PROJECT_SOURCE_DIR}/assets/level*/*.svg ${PROJECT_SOURCE_DIR}/modules/*/*.svg)
  foreach(level IN LISTS TOFFLE_LEVELS)
    toffle_pack(${PROJECT_SOURCE_DIR}/assets/level${level} "${set}")
  endforeach()
  foreach(level IN LISTS module_levels)
    set(folder ${PROJECT_SOURCE_DIR}/modules/level${level})
    toffle_pack(${folder} "${set}" SCRIPT ${shared}/common.js ${folder}/puzzle.js SHOWS ${shared}/*.svg)
    add_dependencies(toffle_digests ${set_prefix}level${level}_pack)
  endforeach()
endforeach()

set(score ${PROJECT_SOURCE_DIR}/assets/music/tune.txt)
add_custom_command(
  OUTPUT ${packs}/music.wav
  COMMAND tofflebrook-music ${score} ${packs}/music.wav
  DEPENDS tofflebrook-music ${score}
  COMMENT "Playing the music box"
  VERBATIM)
add_custom_target(music ALL DEPENDS ${packs}/music.wav)
