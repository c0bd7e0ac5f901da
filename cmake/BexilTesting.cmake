find_package(GTest REQUIRED)
include(GoogleTest)

# bexil_add_test(name SOURCES a.cpp b.cpp LIBS bexil_x ...)
# Every test links the shared support library, whose main() makes a QApplication.
function(bexil_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE bexil_test_support ${T_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment "QT_QPA_PLATFORM=offscreen;BEXIL_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
  if(BEXIL_SANITIZE)
    # Leaks inside system libraries are suppressed; every other finding fails the test.
    list(APPEND environment
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests hands on only the first variable of an ENVIRONMENT list:
  # set the whole list on each discovered test after its discovery.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${env_file}
    "foreach(t IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${environment}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()
