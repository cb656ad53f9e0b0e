# cmake -DFOLDER=... -DOUTPUT=... -P digests.cmake: writes the source that holds the level modules' digests.

foreach(level RANGE 8 13)
  file(SHA256 ${FOLDER}/level${level}.pack digest)
  string(APPEND lines "  digests[${level}] = \"${digest}\";\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"app/default_settings.h\"

toffle::PerLevel<std::string> toffle::bakedModuleDigests() {
  PerLevel<std::string> digests;
${lines}  return digests;
}
")
