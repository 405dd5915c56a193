# Each floor sees the headers of its own folders and of the floors it links, by the same rooted paths
# ("platform/db/Field.h"), and nothing else: a header of a floor above is not found, so an upward include
# fails the build. The roots are folders of links to the source folders, one per floor, in the build tree.
function(vorlanx_include_root target)
    set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
    foreach(folder IN LISTS ARGN)
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
