# cmake -DPAGE=... -DBUILD=... -DSITE=... -P site.cmake: fills the site's folder. Edited settings are kept.

file(GLOB stale ${SITE}/*)
list(REMOVE_ITEM stale ${SITE}/settings.json)
if(stale)
  file(REMOVE_RECURSE ${stale})
endif()
file(COPY ${PAGE}/ ${BUILD}/tofflebrook.js ${BUILD}/tofflebrook.wasm ${BUILD}/packs DESTINATION ${SITE}
     NO_SOURCE_PERMISSIONS PATTERN *.wav EXCLUDE)
if(NOT EXISTS ${SITE}/settings.json)
  file(WRITE ${SITE}/settings.json "{}\n")
endif()

# What arrives behind the start-up page. The sizes are listed because a host that compresses does not tell them.
file(GLOB later RELATIVE ${SITE}/packs ${SITE}/packs/level*.pack ${SITE}/packs/music.flac)
set(sizes "{}")
foreach(name IN LISTS later)
  file(SIZE ${SITE}/packs/${name} size)
  string(JSON sizes SET ${sizes} ${name} ${size})
endforeach()
file(WRITE ${SITE}/packs/sizes.json "${sizes}\n")
