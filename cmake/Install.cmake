# The game finds its assets in share/ragtag beside its bin, so it runs from any prefix.
install(TARGETS ragtag DESTINATION bin)
install(FILES ${RAGTAG_ASSET_OUTPUT}/sprites.art DESTINATION share/ragtag)
install(DIRECTORY ${RAGTAG_ASSET_OUTPUT}/audio ${RAGTAG_ASSET_OUTPUT}/fonts DESTINATION share/ragtag)
foreach(folder ${RAGTAG_PLAIN_ASSETS})
    install(DIRECTORY ${RAGTAG_ASSET_SOURCES}/${folder} DESTINATION share/ragtag)
endforeach()

# The entry names the program and its icon by their whole paths, so that it works wherever it is copied and no
# search path needs the prefix. The prefix is known only when installing: `cmake --install --prefix` may change it.
install(CODE "
    configure_file(${CMAKE_CURRENT_LIST_DIR}/ragtag.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/ragtag.desktop @ONLY)
    file(INSTALL ${CMAKE_CURRENT_BINARY_DIR}/ragtag.desktop DESTINATION \${CMAKE_INSTALL_PREFIX}/share/applications)
")
install(FILES ${RAGTAG_ASSET_SOURCES}/art/ui/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ragtag.svg)
