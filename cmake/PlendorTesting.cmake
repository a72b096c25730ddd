# Test helpers: every test runs headless, without sound hardware, with a config folder of its own.
set(PLENDOR_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)

function(plendor_test_environment test)
    set(home ${PLENDOR_TEST_HOME}/${test})
    file(MAKE_DIRECTORY ${home}/config ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        QT_QPA_PLATFORM=offscreen
        SDL_AUDIODRIVER=dummy
        HOME=${home}
        XDG_CONFIG_HOME=${home}/config
        XDG_RUNTIME_DIR=${home}/runtime
        PLENDOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
endfunction()

# One test executable, one ctest test, in the headless environment above.
function(plendor_add_test_executable name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    plendor_test_environment(${name})
endfunction()

# plendor_add_gtest(name SOURCES ... LIBS ...): a GoogleTest executable.
function(plendor_add_gtest name)
    if(PLENDOR_TESTS)
        cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
        find_package(GTest REQUIRED)
        plendor_add_test_executable(${name} SOURCES ${T_SOURCES}
            LIBS ${T_LIBS} GTest::gmock GTest::gtest_main)
    endif()
endfunction()

# plendor_add_qttest(name SOURCES ... LIBS ...): a Qt Test executable.
function(plendor_add_qttest name)
    if(PLENDOR_TESTS)
        cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
        plendor_add_test_executable(${name} SOURCES ${T_SOURCES} LIBS ${T_LIBS} Qt6::Test Qt6::Widgets)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

# plendor_sound_test(name SOURCES...): a GoogleTest executable that drives the sound module, whose
# built file it finds through PLENDOR_AUDIO_MODULE.
function(plendor_sound_test name)
    plendor_add_gtest(${name} SOURCES ${ARGN} LIBS plendor_effects plendor_mediaplayer
        plendor_musicbox Qt6::Core)
    if(TARGET ${name})
        target_compile_definitions(${name} PRIVATE
            PLENDOR_AUDIO_MODULE="$<TARGET_FILE:plendor_audio>")
    endif()
endfunction()
