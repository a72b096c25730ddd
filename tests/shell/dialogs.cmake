# Tests of the game's dialogs.
plendor_add_qttest(dialog_yesno_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_yesno_test.cpp
    LIBS plendor_dialogs)
plendor_add_qttest(dialog_options_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_options_test.cpp
    LIBS plendor_dialogs)
plendor_add_qttest(dialog_tongue_about_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_tongue_about_test.cpp
    LIBS plendor_dialogs)
plendor_add_qttest(dialog_screenshots_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_screenshots_test.cpp
    LIBS plendor_dialogs)
