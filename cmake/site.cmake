# cmake -DPAGE=... -DBUILD=... -DSITE=... -DSETS=... -P site.cmake: fills the site's folder. Edited settings are
# kept. SETS lists the sets of pictures as NAME=PIXELS_PER_UNIT, joined with commas; the base set is packs/ itself.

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

# What arrives behind the start-up page, in order, for each set. The sizes are listed because a host that
# compresses does not tell them.
string(REPLACE "," ";" sets "${SETS}")
set(offered "[]")
foreach(entry IN LISTS sets)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 set)
  list(GET entry 1 pixels_per_unit)
  set(folder packs/${set}/)
  if(set STREQUAL base)
    set(folder packs/)
    set(set "")
  endif()
  set(later "[]")
  file(GLOB rooms RELATIVE ${SITE} ${SITE}/${folder}level*.pack)
  foreach(name IN ITEMS ${folder}shell.rest ${rooms} packs/music.flac)
    file(SIZE ${SITE}/${name} size)
    string(JSON count LENGTH ${later})
    string(JSON later SET ${later} ${count} "[\"${name}\", ${size}]")
  endforeach()
  string(JSON count LENGTH ${offered})
  string(JSON offered SET ${offered} ${count}
         "{\"name\": \"${set}\", \"folder\": \"${folder}\", \"pixelsPerUnit\": ${pixels_per_unit}, \"later\": ${later}}")
endforeach()
file(WRITE ${SITE}/sets.js "// Written by the build: the sets of pictures that the site offers, coarsest first.
export const SETS = ${offered};
")
