find_package(GTest REQUIRED)
include(GoogleTest)

# bexil_add_test(name SOURCES a.cpp b.cpp LIBS bexil_x ...)
# Every test links the shared support library, whose main() makes a QApplication.
function(bexil_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE bexil_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BEXIL_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
    DISCOVERY_TIMEOUT 60)
endfunction()
