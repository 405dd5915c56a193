# cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<program> -P check-format.cmake
# Fails, naming the files, when a .cpp or .h file of the repository differs from what clang-format makes of it.
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed (scripts/install-deps.sh installs it)")
endif()

# The files git tracks or would track (new ones too); outside a git checkout, the C++ files of the source folders.
execute_process(COMMAND git ls-files --cached --others --exclude-standard -- "*.cpp" "*.h"
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE tracked RESULT_VARIABLE git_result ERROR_QUIET)
if(git_result EQUAL 0)
    string(REPLACE "\n" ";" files "${tracked}")
else()
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
        ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
endif()

list(FILTER files EXCLUDE REGEX "^$")
set(existing)
foreach(file IN LISTS files)
    if(EXISTS ${SOURCE_DIR}/${file}) # not deleted since the last commit
        list(APPEND existing ${file})
    endif()
endforeach()

# One run over every file; its messages start with the file's name.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${existing}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE messages)
set(drifting)
if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" located "${messages}")
    foreach(message IN LISTS located)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${message}")
        list(APPEND drifting ${file})
    endforeach()
    list(REMOVE_DUPLICATES drifting)
    if(NOT drifting)
        message(FATAL_ERROR "format: clang-format failed:\n${messages}")
    endif()
endif()

list(LENGTH existing checked)
if(drifting)
    list(JOIN drifting "\n  " listed)
    message(FATAL_ERROR "format: these files differ from .clang-format (clang-format -i fixes them):\n  ${listed}")
endif()
message(STATUS "format: ${checked} files follow .clang-format")
