# sekvar_embed_texts(OUTPUT FILE TYPE T ARRAY NAME DIR D EXT .x NAMES a b ...)
# writes FILE, to be included in a C++ source: a constexpr std::array of T
# named NAME, an entry {"a", R"(...)"} for each name with the whole text of
# D/a.x. CMake runs again when one of the files changes.
function(sekvar_embed_texts)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;TYPE;ARRAY;DIR;EXT" "NAMES")
    set(entries "")
    foreach(name IN LISTS arg_NAMES)
        set(file ${arg_DIR}/${name}${arg_EXT})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} text)
        if(text MATCHES "\\)sekvar-text\"")
            message(FATAL_ERROR "${file} holds the raw string's end \")sekvar-text\"")
        endif()
        string(APPEND entries "    {\"${name}\", R\"sekvar-text(${text})sekvar-text\"},\n")
    endforeach()
    list(LENGTH arg_NAMES count)
    file(CONFIGURE OUTPUT ${arg_OUTPUT} CONTENT
        "constexpr std::array<${arg_TYPE}, ${count}> ${arg_ARRAY} = {{\n${entries}}};\n" @ONLY)
endfunction()
