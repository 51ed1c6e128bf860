# Puts the assets where the programs look for them: share/ragtag beside bin.
set(RAGTAG_ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(RAGTAG_ASSET_OUTPUT ${CMAKE_BINARY_DIR}/share/ragtag)
file(MAKE_DIRECTORY ${RAGTAG_ASSET_OUTPUT})

# These are read as they are written, so an edit shows at the next start.
set(RAGTAG_PLAIN_ASSETS config levels rigs tables)
foreach(folder ${RAGTAG_PLAIN_ASSETS})
    file(CREATE_LINK ${RAGTAG_ASSET_SOURCES}/${folder} ${RAGTAG_ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
include(${CMAKE_CURRENT_LIST_DIR}/Art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)
