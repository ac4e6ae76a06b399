include_guard(GLOBAL)
# kelmora_text_pdf(<input> <output> [TITLE <title>] [TARGET <name>]): renders the text
# source <input> (format: data/tools/textpdf/text_pdf.h) to the PDF <output> at build
# time. Adds a target built by default, named <name> or pdf_<output base name>.
# Relative paths: <input> to the calling source folder, <output> to its build folder.
function(kelmora_text_pdf input output)
    cmake_parse_arguments(ARG "" "TITLE;TARGET" "" ${ARGN})
    get_filename_component(input_path ${input} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(output_path ${output} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(base ${output_path} NAME_WE)
    if(NOT ARG_TARGET)
        string(MAKE_C_IDENTIFIER "pdf_${base}" ARG_TARGET)
    endif()
    if(NOT ARG_TITLE)
        set(ARG_TITLE ${base})
    endif()
    add_custom_command(OUTPUT ${output_path}
        COMMAND textpdf ${input_path} ${output_path} ${ARG_TITLE}
        DEPENDS textpdf ${input_path}
        COMMENT "Rendering ${base} to PDF"
        VERBATIM)
    add_custom_target(${ARG_TARGET} ALL DEPENDS ${output_path})
endfunction()
