# Fuzz harness of the BMP decoder: what it decodes, it decodes as Qt's reader does.
plendor_add_fuzzer(fuzz_bmpdecoder
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bmpdecoder_fuzz.cpp
    LIBS plendor_assets
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/bmpdecoder)
