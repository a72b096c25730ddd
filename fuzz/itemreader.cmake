# Fuzz harness of the item reader: item lists, single items and the compressed blocks inside them.
plendor_add_fuzzer(fuzz_itemreader
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/itemreader_fuzz.cpp
    LIBS plendor_itemformat
    CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/itemreader)
