# Benchmarks of the game core: one drop evaluation, and the solver from one position to all figures.
if(PLENDOR_BENCH)
    find_package(benchmark REQUIRED)
    add_executable(plendor_bench_core ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
    target_link_libraries(plendor_bench_core PRIVATE plendor_core benchmark::benchmark_main)
endif()
