add_library(plendor_bitmaplist STATIC ${CMAKE_CURRENT_LIST_DIR}/tbitmaplist.cpp)
target_include_directories(plendor_bitmaplist PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_bitmaplist PUBLIC Qt6::Gui)
