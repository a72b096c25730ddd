plendor_add_gtest(settings_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/settings_store_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/text_scan_test.cpp
    LIBS plendor_settings)
