# Tests of the tick counter and BusyDelay.
plendor_add_gtest(ticks_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tickcounter_test.cpp
    LIBS plendor_ticks Qt6::Core)
