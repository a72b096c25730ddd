add_library(plendor_settings STATIC
    ${CMAKE_CURRENT_LIST_DIR}/settingsfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settingsstore.cpp)
target_include_directories(plendor_settings PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_settings PUBLIC Qt6::Core)
