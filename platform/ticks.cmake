# Tick counter and BusyDelay, the blocking wait of the animations.
add_library(plendor_ticks STATIC ${CMAKE_CURRENT_LIST_DIR}/tickcounter.cpp)
target_include_directories(plendor_ticks PUBLIC ${PROJECT_SOURCE_DIR})
