plendor_add_fuzzer(fuzz_highscorerow
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/highscorerow_fuzz.cpp
    LIBS plendor_scores_logic
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/highscorerow)
