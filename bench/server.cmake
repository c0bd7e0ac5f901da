add_executable(server_print_bench ${CMAKE_CURRENT_LIST_DIR}/server_print_bench.cpp)
target_link_libraries(server_print_bench PRIVATE bexil_labels bexil_core bexil_ui bexil_test_server benchmark::benchmark)
# The label printer fake and the test server of the tests.
target_include_directories(server_print_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(server_print_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
