# Background music: the MIDI player on the sound thread, the music logic, and the pieces beside the
# game.
add_library(plendor_musicbox STATIC ${CMAKE_CURRENT_LIST_DIR}/musicbox.cpp)
target_include_directories(plendor_musicbox PUBLIC ${PROJECT_SOURCE_DIR})

add_library(plendor_mediaplayer STATIC ${CMAKE_CURRENT_LIST_DIR}/mediaplayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tmediaplayer.cpp ${CMAKE_CURRENT_LIST_DIR}/soundtexts.cpp)
target_link_libraries(plendor_mediaplayer PUBLIC plendor_effects)

# The committed pieces are copied beside the game; the game target depends on plendor_music_files.
file(GLOB plendor_music_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.mid)
set(plendor_music_outputs)
foreach(piece ${plendor_music_sources})
    get_filename_component(name ${piece} NAME)
    add_custom_command(OUTPUT ${PLENDOR_GAME_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PLENDOR_GAME_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${piece} ${PLENDOR_GAME_DIR}/${name}
        DEPENDS ${piece}
        COMMENT "Copying music ${name}")
    list(APPEND plendor_music_outputs ${PLENDOR_GAME_DIR}/${name})
endforeach()

# The pieces' own soundfont beside the game: the system's General MIDI soundfont cut down to the
# presets, keys and samples the pieces play (tools/sf2subset). The game falls back to the whole
# soundfont when this file is missing; the system soundfont stays the source and a dependency.
set(PLENDOR_SYSTEM_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH
    "General MIDI soundfont the game's own soundfont is cut from")
if(EXISTS ${PLENDOR_SYSTEM_SOUNDFONT})
    add_custom_command(OUTPUT ${PLENDOR_GAME_DIR}/plen.sf2
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PLENDOR_GAME_DIR}
        COMMAND sf2subset ${PLENDOR_GAME_DIR}/plen.sf2 ${PLENDOR_SYSTEM_SOUNDFONT}
            ${plendor_music_sources}
        DEPENDS sf2subset ${PLENDOR_SYSTEM_SOUNDFONT} ${plendor_music_sources}
        COMMENT "Cutting the pieces' soundfont plen.sf2"
        VERBATIM)
    list(APPEND plendor_music_outputs ${PLENDOR_GAME_DIR}/plen.sf2)
else()
    message(WARNING "${PLENDOR_SYSTEM_SOUNDFONT} is missing: the game will look for the whole "
                    "soundfont at run time and use more memory")
endif()

add_custom_target(plendor_music_files ALL DEPENDS ${plendor_music_outputs})
