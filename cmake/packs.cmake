# Bakes the art and the music into packs/, beside the programs.

set(packs ${PROJECT_BINARY_DIR}/packs)

if(TOFFLE_PACKS_FROM)
  file(CREATE_LINK ${TOFFLE_PACKS_FROM}/packs ${packs} SYMBOLIC)
  return()
endif()

set(kit ${PROJECT_SOURCE_DIR}/assets/kit)
file(GLOB kit_art CONFIGURE_DEPENDS ${kit}/*.svg)

# toffle_pack(FOLDER OUTPUT [SCRIPT file] [SHOWS glob...]): SHOWS is art of other folders that this one uses.
function(toffle_pack folder output)
  cmake_parse_arguments(ARG "" "SCRIPT" "SHOWS" ${ARGN})
  cmake_path(GET folder FILENAME name)
  file(GLOB art CONFIGURE_DEPENDS ${folder}/*.svg ${ARG_SHOWS})
  add_custom_command(
    OUTPUT ${output}
    COMMAND tofflebrook-bake ${folder} ${output} --kit ${kit} --cache ${PROJECT_BINARY_DIR}/baked/${name}
            $<$<BOOL:${ARG_SCRIPT}>:--script=${ARG_SCRIPT}>
    DEPENDS tofflebrook-bake ${art} ${kit_art} ${ARG_SCRIPT}
    COMMENT "Baking ${name}"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${name}_pack ALL DEPENDS ${output})
endfunction()

toffle_pack(${PROJECT_SOURCE_DIR}/assets/shell ${packs}/shell.pack)
foreach(level IN LISTS TOFFLE_LEVELS)
  toffle_pack(${PROJECT_SOURCE_DIR}/assets/level${level} ${packs}/level${level}.pack)
endforeach()

set(score ${PROJECT_SOURCE_DIR}/assets/music/tune.txt)
add_custom_command(
  OUTPUT ${packs}/music.wav
  COMMAND tofflebrook-music ${score} ${packs}/music.wav
  DEPENDS tofflebrook-music ${score}
  COMMENT "Playing the music box"
  VERBATIM)
add_custom_target(music ALL DEPENDS ${packs}/music.wav)
