# The help layer and window: the rules in plen.chm, read with chmlib.
find_path(CHMLIB_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(CHMLIB_LIBRARY chm REQUIRED)

add_library(plendor_help STATIC
    ${CMAKE_CURRENT_LIST_DIR}/helpfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helplog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpsystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpwindow.cpp)
set_target_properties(plendor_help PROPERTIES AUTOMOC ON)
target_include_directories(plendor_help PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${CHMLIB_INCLUDE_DIR})
target_link_libraries(plendor_help PUBLIC Qt6::Widgets PRIVATE ${CHMLIB_LIBRARY})

# The committed help file goes beside the game.
add_custom_command(OUTPUT ${PLENDOR_GAME_DIR}/plen.chm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLENDOR_GAME_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/help/plen.chm
            ${PLENDOR_GAME_DIR}/plen.chm
    DEPENDS ${PROJECT_SOURCE_DIR}/help/plen.chm
    COMMENT "Copying plen.chm beside the game")
add_custom_target(plendor_help_files ALL DEPENDS ${PLENDOR_GAME_DIR}/plen.chm)
