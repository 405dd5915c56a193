# The format check: clang-format with the repository's .clang-format over every C++ file of the repository, changing
# nothing. `cmake --build build --target format_check` runs it by hand; CTest runs it as the test "format".
find_program(CLANG_FORMAT_PROGRAM NAMES clang-format clang-format-14)
set(FORMAT_CHECK_COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DCLANG_FORMAT=${CLANG_FORMAT_PROGRAM} -P ${CMAKE_CURRENT_LIST_DIR}/check-format.cmake)
add_custom_target(format_check COMMAND ${FORMAT_CHECK_COMMAND} VERBATIM)
if(BUILD_TESTING)
    add_test(NAME format COMMAND ${FORMAT_CHECK_COMMAND})
    set_tests_properties(format PROPERTIES LABELS format)
endif()
