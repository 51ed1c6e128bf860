# Bakes assets/art: one step for each sheet with its skins, and a quick one that joins them.
set(RAGTAG_ART_HEIGHTS "720;1080;2160" CACHE STRING "Window heights that art is baked for: up to three, smallest first")

pkg_check_modules(BAKE_ART REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libzstd)
ragtag_sources(baker_sources ${CMAKE_SOURCE_DIR}/tools/bake/art)
add_executable(bake ${baker_sources})
target_include_directories(bake PRIVATE src tools)
target_link_libraries(bake PRIVATE PkgConfig::BAKE_ART CLI11::CLI11)

set(art_root ${RAGTAG_ASSET_SOURCES}/art)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${art_root} ${art_root}/*.svg)
file(GLOB_RECURSE stylesheets CONFIGURE_DEPENDS ${art_root}/*.css)
set(baked_sheets)
foreach(sheet ${sheets})
    string(REGEX REPLACE "\\.svg$" "" name ${sheet})
    set(skins ${stylesheets})
    list(FILTER skins INCLUDE REGEX "/art/${name}\\.[^./]+\\.css$")
    set(baked ${CMAKE_BINARY_DIR}/art/${name}.art)
    add_custom_command(OUTPUT ${baked}
        COMMAND bake sheet ${art_root}/${sheet} --name ${name} -o ${baked} --heights ${RAGTAG_ART_HEIGHTS}
            "$<$<BOOL:${skins}>:--skins>" ${skins}
        DEPENDS bake ${art_root}/${sheet} ${skins}
        COMMENT "Baking ${name}" COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND baked_sheets ${baked})
endforeach()

add_custom_command(OUTPUT ${RAGTAG_ASSET_OUTPUT}/sprites.art
    COMMAND bake pack ${baked_sheets} -o ${RAGTAG_ASSET_OUTPUT}/sprites.art
    DEPENDS bake ${baked_sheets}
    COMMENT "Packing the sprites" VERBATIM)
add_custom_target(art DEPENDS ${RAGTAG_ASSET_OUTPUT}/sprites.art)
add_dependencies(assets art)

find_file(RAGTAG_FONT LeagueSpartan-ExtraBold.otf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan)
configure_file(${RAGTAG_FONT} ${RAGTAG_ASSET_OUTPUT}/fonts/LeagueSpartan-ExtraBold.otf COPYONLY)
