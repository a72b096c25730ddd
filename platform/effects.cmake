# Sound effects on SDL2_mixer.
add_library(plendor_effects STATIC ${CMAKE_CURRENT_LIST_DIR}/effectplayer.cpp)
target_include_directories(plendor_effects PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_effects PUBLIC plendor_audiodevice Qt6::Core)
