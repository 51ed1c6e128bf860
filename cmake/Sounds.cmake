# Bakes each file of recipes and each score into a folder of its own below share/ragtag/audio.
find_file(RAGTAG_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

# It links nothing of the game, so that a change to the engine does not bake the audio again.
ragtag_sources(sound_baker_sources tools/bake/sound)
add_executable(bake_sound ${sound_baker_sources})
target_include_directories(bake_sound PRIVATE tools)

file(GLOB sound_sources CONFIGURE_DEPENDS
    ${RAGTAG_ASSET_SOURCES}/sounds/*.sounds ${RAGTAG_ASSET_SOURCES}/music/*.abc)
file(GLOB sound_kits CONFIGURE_DEPENDS ${RAGTAG_ASSET_SOURCES}/sounds/*.kit)
file(GLOB orphaned_sound_folders ${RAGTAG_ASSET_OUTPUT}/audio/*)

set(sound_indexes)
foreach(source ${sound_sources})
    cmake_path(GET source STEM name)
    set(folder ${RAGTAG_ASSET_OUTPUT}/audio/${name})
    set(inputs ${source})
    if(source MATCHES "\\.sounds$")
        list(APPEND inputs ${sound_kits})
    endif()
    add_custom_command(OUTPUT ${folder}/clips.index
        COMMAND bake_sound ${source} ${folder} ${RAGTAG_SOUND_FONT}
        DEPENDS bake_sound ${inputs}
        COMMENT "Baking audio ${name}" VERBATIM)
    list(APPEND sound_indexes ${folder}/clips.index)
    list(REMOVE_ITEM orphaned_sound_folders ${folder})
endforeach()
if(orphaned_sound_folders)
    file(REMOVE_RECURSE ${orphaned_sound_folders})
endif()

add_custom_target(sounds DEPENDS ${sound_indexes})
add_dependencies(assets sounds)
