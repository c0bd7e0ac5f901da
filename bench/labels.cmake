add_executable(labels_bench ${CMAKE_CURRENT_LIST_DIR}/labels_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(labels_bench PRIVATE bexil_labels bexil_core bexil_ui benchmark::benchmark)
# The label printer fake of the tests.
target_include_directories(labels_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(labels_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(labels_print_all_bench ${CMAKE_CURRENT_LIST_DIR}/labels_print_all_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(labels_print_all_bench PRIVATE bexil_labels bexil_core bexil_printers bexil_test_label_queue
  benchmark::benchmark)
set_target_properties(labels_print_all_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(tags_pdf_bench ${CMAKE_CURRENT_LIST_DIR}/tags_pdf_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(tags_pdf_bench PRIVATE bexil_labels bexil_core bexil_ui benchmark::benchmark)
# The label printer fake of the tests.
target_include_directories(tags_pdf_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(tags_pdf_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(barcode_scan_bench ${CMAKE_CURRENT_LIST_DIR}/barcode_scan_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(barcode_scan_bench PRIVATE bexil_labels bexil_core bexil_printers bexil_test_label_queue
  benchmark::benchmark)
set_target_properties(barcode_scan_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
