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
add_custom_target(plendor_music_files ALL DEPENDS ${plendor_music_outputs})
