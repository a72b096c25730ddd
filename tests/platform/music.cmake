# Background music: the music logic on a fake player; the real player through the sound module on
# SDL's disk driver and where no device opens.
plendor_add_gtest(music_box_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/music_box_test.cpp
    LIBS plendor_musicbox)
plendor_sound_test(music_player_test ${CMAKE_CURRENT_LIST_DIR}/music_player_test.cpp)
plendor_sound_test(music_nodevice_test ${CMAKE_CURRENT_LIST_DIR}/music_nodevice_test.cpp)
plendor_sound_test(music_soundfont_test ${CMAKE_CURRENT_LIST_DIR}/music_soundfont_test.cpp)
