plendor_add_gtest(placement_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
    LIBS plendor_placement)
