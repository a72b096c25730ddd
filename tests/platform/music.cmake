# Background music: the music logic on a fake player; the real player on SDL's disk and no device.
plendor_add_gtest(music_box_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/music_box_test.cpp
    LIBS plendor_musicbox)
plendor_add_gtest(music_player_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/music_player_test.cpp
    LIBS plendor_mediaplayer plendor_musicbox)
plendor_add_gtest(music_nodevice_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/music_nodevice_test.cpp
    LIBS plendor_mediaplayer plendor_musicbox)
