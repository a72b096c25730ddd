plendor_add_fuzzer(fuzz_settings
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_fuzz.cpp
    LIBS plendor_settings
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/settings)
