# Tests of the game's dialogs, one executable per dialog_<topic>_test.cpp.
foreach(topic yesno options tongue_about screenshots)
    plendor_add_qttest(dialog_${topic}_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialog_${topic}_test.cpp
        LIBS plendor_dialogs)
endforeach()
