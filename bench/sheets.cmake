add_executable(import_read_bench ${CMAKE_CURRENT_LIST_DIR}/import_read_bench.cpp)
target_link_libraries(import_read_bench PRIVATE bexil_sheets benchmark::benchmark)
set_target_properties(import_read_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
