# Explicit source lists: a file matching the patterns (relative to the calling folder) that no target of that
# folder lists fails the configuration, so a new file is never left out of the build unnoticed.
function(vorlanx_require_listed_sources what)
    file(GLOB_RECURSE unlisted RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARGN})
    get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        list(REMOVE_ITEM unlisted ${sources})
    endforeach()
    if(unlisted)
        message(FATAL_ERROR "${what} in no target of ${CMAKE_CURRENT_LIST_FILE}: ${unlisted}")
    endif()
endfunction()
