# Tests of the sound effects through the sound module. The effects play into SDL's disk audio
# driver, whose output file the test reads back.
plendor_sound_test(effects_test ${CMAKE_CURRENT_LIST_DIR}/effectplayer_test.cpp)
# The same player where no audio output can be opened at all, and before the sound is ready.
plendor_sound_test(effects_nodevice_test ${CMAKE_CURRENT_LIST_DIR}/effectplayer_nodevice_test.cpp)
plendor_sound_test(effects_early_test ${CMAKE_CURRENT_LIST_DIR}/effectplayer_early_test.cpp)
