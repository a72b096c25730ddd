# Tests of the whole program object with its real windows.
plendor_add_qttest(app_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp
    LIBS plendor_shell)
if(TARGET app_test)
    target_compile_definitions(app_test PRIVATE PLENDOR_AUDIO_MODULE="$<TARGET_FILE:plendor_audio>")
endif()

plendor_add_qttest(app_damaged_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_damaged_test.cpp
    LIBS plendor_shell)
