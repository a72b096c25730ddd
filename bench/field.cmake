# Benchmarks of the window side: one drag-sprite move, the start-up probes of the game and of a bare
# Qt window that scripts/bench compares, and the probe of the interface thread while music restarts.
if(PLENDOR_BENCH)
    find_package(benchmark REQUIRED)
    add_executable(plendor_bench_field ${CMAKE_CURRENT_LIST_DIR}/field_sprite.cpp)
    target_link_libraries(plendor_bench_field PRIVATE plendor_field benchmark::benchmark)

    add_executable(plendor_bench_barewindow ${CMAKE_CURRENT_LIST_DIR}/barewindow.cpp)
    target_include_directories(plendor_bench_barewindow PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(plendor_bench_barewindow PRIVATE Qt6::Widgets)

    add_executable(plendor_bench_firstframe ${CMAKE_CURRENT_LIST_DIR}/field_firstframe.cpp)
    target_link_libraries(plendor_bench_firstframe PRIVATE plendor_shell)

    add_executable(plendor_bench_musicrestart ${CMAKE_CURRENT_LIST_DIR}/music_restart.cpp)
    target_link_libraries(plendor_bench_musicrestart PRIVATE plendor_shell)
endif()
