# Build time on a small machine.
#
# kelmora_qt_pch(<target>): precompiles the Qt Widgets headers for a library of
# several Qt-heavy sources (windows, the shell). Every tool library registered
# with kelmora_register_tool gets it. Off when the compiler runs through ccache,
# which cannot cache a translation unit that uses a precompiled header.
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
