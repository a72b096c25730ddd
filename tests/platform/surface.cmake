plendor_add_gtest(surface_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/surface_test.cpp
    LIBS plendor_surface)
plendor_add_qttest(surface_widget_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/surface_widget_test.cpp
    LIBS plendor_surface)
