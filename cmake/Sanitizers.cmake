# The sanitizer build: AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer. Every executable
# carries the default options below, so a test or the program run by hand behaves as under CTest; options in the
# environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still take precedence.
add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

set(VORLANX_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizers/lsan.supp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizers/default-options.cpp.in
    ${CMAKE_BINARY_DIR}/sanitizer-default-options.cpp @ONLY)
add_library(vorlanx_sanitizer_defaults INTERFACE)
target_sources(vorlanx_sanitizer_defaults INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_BINARY_DIR}/sanitizer-default-options.cpp>)
link_libraries(vorlanx_sanitizer_defaults) # every target made after this line
