find_package(GTest REQUIRED)
include(GoogleTest)

# Libraries that only tests load stay out of the folder of deliverables.
set(TARVO_LIBRARY_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/lib)

set(TARVO_PYTHON_ENVIRONMENT PYTHONPATH=${TARVO_LIBRARY_DIR} PYTHONDONTWRITEBYTECODE=1)
if(TARVO_SANITIZE)
    # The interpreter is not instrumented, so the sanitizer's runtime has to be loaded first, and the C++ runtime with
    # it for exceptions to work. The interpreter leaves memory behind on purpose; leaks are sought in the C++ tests.
    foreach(runtime asan stdc++)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${runtime}.so
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(APPEND preload ${path}:)
    endforeach()
    list(APPEND TARVO_PYTHON_ENVIRONMENT LD_PRELOAD=${preload} ASAN_OPTIONS=detect_leaks=0 PYTHONMALLOC=malloc)
endif()

# tarvo_add_cpp_test(<name> SOURCES <file>... LIBRARIES <target>...)
# The GoogleTest program test_<name>, each of whose cases is a CTest test called <name>.<case>.
function(tarvo_add_cpp_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(test_${name} ${arg_SOURCES})
    target_link_libraries(test_${name} PRIVATE ${arg_LIBRARIES} GTest::gmock_main)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# tarvo_add_python_test(<name> <file> [ENVIRONMENT <variable>=<value>...])
# One pytest run over <file>, with the built modules on its path.
function(tarvo_add_python_test name file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" ENVIRONMENT)
    add_test(NAME ${name} COMMAND Python3::Interpreter -m pytest -q -p no:cacheprovider --capture=sys
                                  ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    set_property(TEST ${name} PROPERTY ENVIRONMENT ${TARVO_PYTHON_ENVIRONMENT} ${arg_ENVIRONMENT})
endfunction()
