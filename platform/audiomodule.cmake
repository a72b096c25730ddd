# The sound module: SDL2_mixer and the MIDI synthesiser in a library of the game's own, laid beside
# the game and opened at run time, so the program itself links none of them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
add_library(plendor_audio MODULE ${CMAKE_CURRENT_LIST_DIR}/plendoraudio.cpp)
target_include_directories(plendor_audio PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_audio PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::FLUIDSYNTH)
set_target_properties(plendor_audio PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PLENDOR_GAME_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
