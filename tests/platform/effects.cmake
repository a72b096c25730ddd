# Tests of the sound effects. The effects play into SDL's disk audio driver, whose output file the test reads back.
plendor_add_gtest(effects_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/effectplayer_test.cpp
    LIBS plendor_effects)
# The same player where no audio output can be opened at all.
plendor_add_gtest(effects_nodevice_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/effectplayer_nodevice_test.cpp
    LIBS plendor_effects)
