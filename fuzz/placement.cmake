plendor_add_fuzzer(fuzz_placement
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/placement_fuzz.cpp
    LIBS plendor_placement
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/placement)
