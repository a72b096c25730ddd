add_library(plendor_audiodevice STATIC ${CMAKE_CURRENT_LIST_DIR}/audiodevice.cpp)
target_include_directories(plendor_audiodevice PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_audiodevice PUBLIC SDL2::SDL2 SDL2_mixer::SDL2_mixer)
