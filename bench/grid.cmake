add_executable(grid_bench ${CMAKE_CURRENT_LIST_DIR}/grid_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(grid_bench PRIVATE bexil_main bexil_stats bexil_test_deployment bexil_test_server benchmark::benchmark)
set_target_properties(grid_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
