# Tests of the opening effect's outlines.
plendor_add_qttest(opening_effect_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/opening_effect_test.cpp
    LIBS plendor_opening)
