# cmake -DPACKS=... -DSETS=... -DOUTPUT=... -P digests.cmake: writes the source that holds the digests of the
# level modules of each set of pictures in PACKS. SETS is a list of the sets joined with commas; the base set,
# in PACKS itself, is named "" in the game.

string(REPLACE "," ";" sets "${SETS}")
foreach(set IN LISTS sets)
  set(folder ${PACKS}/${set})
  set(name ${set})
  if(set STREQUAL base)
    set(folder ${PACKS})
    set(name "")
  endif()
  string(APPEND lines "  if (set == \"${name}\") {\n")
  foreach(level RANGE 8 13)
    file(SHA256 ${folder}/games/tofflebrook/level${level}.pack digest)
    string(APPEND lines "    digests[${level}] = \"${digest}\";\n")
  endforeach()
  string(APPEND lines "  }\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"app/default_settings.h\"

toffle::PerLevel<std::string> toffle::bakedModuleDigests(std::string_view set) {
  PerLevel<std::string> digests;
${lines}  return digests;
}
")
