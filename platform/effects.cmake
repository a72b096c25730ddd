# The game's side of its sound: the sound thread that drives the sound module, and the effects.
add_library(plendor_effects STATIC ${CMAKE_CURRENT_LIST_DIR}/audioservice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/effectplayer.cpp)
set_target_properties(plendor_effects PROPERTIES AUTOMOC ON)
target_include_directories(plendor_effects PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_effects PUBLIC Qt6::Core)
# The module is laid beside the game whenever something that drives it is built.
add_dependencies(plendor_effects plendor_audio)
