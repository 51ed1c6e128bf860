# The game finds its assets in share/ragtag beside its bin, so it runs from any prefix.
install(TARGETS ragtag DESTINATION bin)
install(FILES ${RAGTAG_ASSET_OUTPUT}/sprites.art DESTINATION share/ragtag)
install(DIRECTORY ${RAGTAG_ASSET_OUTPUT}/audio ${RAGTAG_ASSET_OUTPUT}/fonts DESTINATION share/ragtag)
foreach(folder ${RAGTAG_PLAIN_ASSETS})
    install(DIRECTORY ${RAGTAG_ASSET_SOURCES}/${folder} DESTINATION share/ragtag)
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/ragtag.desktop DESTINATION share/applications)
install(FILES ${RAGTAG_ASSET_SOURCES}/art/ui/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ragtag.svg)
