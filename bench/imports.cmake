add_executable(bench_imports ${CMAKE_CURRENT_LIST_DIR}/imports_bench.cpp)
target_link_libraries(bench_imports PRIVATE bexil_imports bexil_core benchmark::benchmark)
target_compile_definitions(bench_imports PRIVATE BEXIL_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
set_target_properties(bench_imports PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
