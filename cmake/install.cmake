# The game finds its packs from where its program lies, so the installed tree can be moved anywhere.

install(TARGETS tofflebrook DESTINATION bin)
install(DIRECTORY ${packs}/ DESTINATION share/tofflebrook)
install(FILES assets/tofflebrook.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tofflebrook.svg)
