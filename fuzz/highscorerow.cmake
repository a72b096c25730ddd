# Fuzz harness of the high-score rows: the stored text, as it is and as it decodes.
plendor_add_fuzzer(fuzz_highscorerow
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/highscorerow_fuzz.cpp
    LIBS plendor_scores_logic
    # A row the game writes is at most 87 bytes: a score of 11 characters, a comma and a name of
    # 25 characters in UTF-8. 320 bytes leave room for damaged rows and still run 64 places past
    # the 256 whose amounts the scrambler keeps worked out; longer inputs only repeat that loop.
    OPTIONS -max_len=320
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/highscorerow)
