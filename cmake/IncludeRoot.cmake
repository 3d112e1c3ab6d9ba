# Each library exports only its own folder: a target that links it includes
# "folder/Header.h", and a header of a folder it does not link is not found.
# The include root is a folder of the build tree that holds nothing but a link
# to the library's source folder, under the folder's own path. So the layers
# show in the includes: a library that includes from a layer above it, or
# from a folder it does not depend on, does not compile.
function(sekvar_include_root target folder)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    get_filename_component(parent ${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
