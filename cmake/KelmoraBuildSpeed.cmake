# Build time on a small machine.
#
# kelmora_qt_pch(<target>): precompiles the Qt Widgets headers for a library of
# several Qt-heavy sources (windows, the shell). Every tool library registered
# with kelmora_register_tool gets it. Off when the compiler runs through ccache,
# which cannot cache a translation unit that uses a precompiled header.
#
# kelmora_automoc_where_needed(): AUTOMOC only for the targets with a class
# for Qt's meta-object compiler.
#
# kelmora_plain_check: the targets the plain configuration builds in CI, where
# it finds what the sanitized build does not: the calculation libraries
# (whose optimised code gcc warns about only with optimisation on) and the
# benchmarks, which are measured only in a plain build.
include_guard(GLOBAL)

set(_kelmora_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(_kelmora_pch_default OFF)
endif()
option(KELMORA_PCH "Precompiled Qt headers for the window libraries" ${_kelmora_pch_default})

function(kelmora_qt_pch target)
    if(KELMORA_PCH)
        target_precompile_headers(${target} PRIVATE
            <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QLabel> <QLineEdit>
            <QListWidget> <QPushButton> <QString> <QWidget> <functional> <string> <vector>)
    endif()
endfunction()

function(kelmora_add_plain_check)
    _kelmora_all_targets(${PROJECT_SOURCE_DIR} every)
    set(picked "")
    foreach(t ${every})
        if(t MATCHES "_calc$|^bench_" OR t MATCHES "^kelmora_(numbers|codec|models|catalogue)$")
            list(APPEND picked ${t})
        endif()
    endforeach()
    add_custom_target(kelmora_plain_check)
    if(picked)
        add_dependencies(kelmora_plain_check ${picked})
    endif()
endfunction()

# AUTOMOC is on for every target, and each target it is on for runs a step that
# asks the compiler for its macros and compiles a file of the generated code,
# even where there is none to generate: the calculation libraries and most
# tests. Called once every folder is added: turns it off for each target none
# of whose sources, nor the headers beside them (the ones AUTOMOC itself
# reads), declares a Qt object. A target that needed it after all fails to
# link (no meta-object), never silently.
function(kelmora_automoc_where_needed)
    _kelmora_all_targets(${PROJECT_SOURCE_DIR} every)
    foreach(t ${every})
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(automoc ${t} AUTOMOC)
        if(NOT automoc)
            continue()
        endif()
        get_target_property(dir ${t} SOURCE_DIR)
        get_target_property(sources ${t} SOURCES)
        set(needed OFF)
        foreach(source ${sources})
            if(source MATCHES "^\\$<")
                set(needed ON) # a generator expression: not known here
                break()
            endif()
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
            get_filename_component(stem ${path} NAME_WLE)
            get_filename_component(folder ${path} DIRECTORY)
            foreach(file ${path} ${folder}/${stem}.h ${folder}/${stem}_p.h ${folder}/${stem}.hpp)
                if(NOT EXISTS ${file})
                    if(file STREQUAL path)
                        set(needed ON) # generated at build time
                    endif()
                    continue()
                endif()
                file(STRINGS ${file} declares REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
                if(declares)
                    set(needed ON)
                    break()
                endif()
            endforeach()
            if(needed)
                break()
            endif()
        endforeach()
        if(NOT needed)
            set_target_properties(${t} PROPERTIES AUTOMOC OFF)
        endif()
    endforeach()
endfunction()
