# Tests of the help layer: the committed help file, the help window and the diagnostic log.
plendor_add_qttest(plendor_help_file_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_file_test.cpp
    LIBS plendor_help)
plendor_add_qttest(plendor_help_system_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_system_test.cpp
    LIBS plendor_help)
