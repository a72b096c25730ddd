# The opening effect of the main window, drawn with thin windows on the X11 display.
find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
find_library(XCB_LIBRARY xcb REQUIRED)
# The SYNC extension holds each beat back on the server until its time.
find_library(XCB_SYNC_LIBRARY xcb-sync REQUIRED)

add_library(plendor_opening STATIC ${CMAKE_CURRENT_LIST_DIR}/openingeffect.cpp)
set_target_properties(plendor_opening PROPERTIES AUTOMOC ON)
target_include_directories(plendor_opening PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${XCB_INCLUDE_DIR})
target_link_libraries(plendor_opening PUBLIC Qt6::Widgets PRIVATE ${XCB_LIBRARY} ${XCB_SYNC_LIBRARY})
