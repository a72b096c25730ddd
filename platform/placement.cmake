add_library(plendor_placement STATIC ${CMAKE_CURRENT_LIST_DIR}/placement.cpp)
target_include_directories(plendor_placement PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_placement PUBLIC plendor_settings)
