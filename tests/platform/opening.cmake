# Tests of the opening effect: its outlines, and its drawing on an X server of its own.
plendor_add_qttest(opening_effect_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/opening_effect_test.cpp
    LIBS plendor_opening)

if(PLENDOR_TESTS)
    add_executable(opening_effect_x11_test ${CMAKE_CURRENT_LIST_DIR}/opening_effect_x11_test.cpp)
    set_target_properties(opening_effect_x11_test PROPERTIES AUTOMOC ON)
    target_include_directories(opening_effect_x11_test PRIVATE ${XCB_INCLUDE_DIR})
    target_link_libraries(opening_effect_x11_test PRIVATE plendor_opening Qt6::Test Qt6::Widgets
        ${XCB_LIBRARY})
    add_test(NAME opening_effect_x11_test
        COMMAND sh ${PROJECT_SOURCE_DIR}/tests/e2e/run-case.sh 140
                $<TARGET_FILE:opening_effect_x11_test>)
    # As in the end-to-end cases, without strict string checks: the X keyboard library that Qt
    # loads on X11 hands strndup strings without an end within their buffers.
    set_tests_properties(opening_effect_x11_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
