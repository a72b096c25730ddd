add_library(plendor_surface STATIC
    ${CMAKE_CURRENT_LIST_DIR}/surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surfacewidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surfacewidget.h)
set_target_properties(plendor_surface PROPERTIES AUTOMOC ON)
target_include_directories(plendor_surface PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plendor_surface PUBLIC Qt6::Widgets)
