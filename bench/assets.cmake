# Benchmark of the built-in picture lists: unpacking and decoding one list, as the game does before
# its first frame.
if(PLENDOR_BENCH)
    find_package(benchmark REQUIRED)
    add_executable(plendor_bench_assets ${CMAKE_CURRENT_LIST_DIR}/imagelists_bench.cpp)
    target_link_libraries(plendor_bench_assets PRIVATE plendor_assets benchmark::benchmark_main)
endif()
