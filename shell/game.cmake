# The game program and the files that live beside it in its folder.
add_library(plendor_shell STATIC ${CMAKE_CURRENT_LIST_DIR}/plendorapp.cpp)
set_target_properties(plendor_shell PROPERTIES AUTOMOC ON)
target_include_directories(plendor_shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_shell PUBLIC plendor_field plendor_dialogs plendor_scores
    plendor_effects plendor_ticks plendor_musicbox plendor_mediaplayer plendor_help)

add_executable(plendor ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(plendor PRIVATE plendor_shell)
set_target_properties(plendor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENDOR_GAME_DIR})

set(plendor_font_outputs)
foreach(file plen.ttf plen.ttf-LICENSE)
    add_custom_command(OUTPUT ${PLENDOR_GAME_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/font/${file}
                ${PLENDOR_GAME_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/font/${file})
    list(APPEND plendor_font_outputs ${PLENDOR_GAME_DIR}/${file})
endforeach()
add_custom_target(plendor_font_files ALL DEPENDS ${plendor_font_outputs})
add_dependencies(plendor plendor_font_files plendor_help_files plendor_music_files)
