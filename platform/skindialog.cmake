add_library(plendor_skindialog STATIC
    ${CMAKE_CURRENT_LIST_DIR}/skindialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/skindialog.h)
set_target_properties(plendor_skindialog PROPERTIES AUTOMOC ON)
target_include_directories(plendor_skindialog PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_skindialog PUBLIC Qt6::Widgets)
