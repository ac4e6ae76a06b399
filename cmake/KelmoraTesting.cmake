# The comma locale some tests run under a second time: a desktop set to German
# writes and reads numbers with ",", which must change no number of the program.
set(KELMORA_COMMA_LOCALE de_DE.UTF-8)

# The tests' shared precompiled header: the Qt Widgets, QtTest and GoogleTest headers, which make
# up most of what a test's translation unit compiles. A precompiled header needs each macro it
# was built with defined alike where it is used, so every test target links the libraries of
# those macros; the macros a target has beyond them (QtTest's folder of each test, a program's
# folder) may differ. Called once every folder is added: every target under tests/.
# clang only: gcc refuses a precompiled header wherever a macro is defined that was not when it
# was built.
function(kelmora_tests_take_precompiled_header)
    if(NOT KELMORA_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    add_library(kelmora_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/precompiled.cpp)
    # QtTest's include folders and library macro, not Qt6::Test itself, whose folder macros name
    # the folder of each test.
    target_include_directories(kelmora_test_pch SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(kelmora_test_pch PRIVATE QT_TESTLIB_LIB)
    target_link_libraries(kelmora_test_pch PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(kelmora_test_pch PRIVATE
        <QtWidgets> <QtTest> <gtest/gtest.h>
        <algorithm> <cmath> <functional> <map> <memory> <optional> <string> <vector>)
    _kelmora_all_targets(${PROJECT_SOURCE_DIR}/tests targets)
    foreach(t ${targets})
        get_target_property(type ${t} TYPE)
        if(t STREQUAL "kelmora_test_pch" OR NOT type MATCHES "EXECUTABLE|LIBRARY"
           OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        target_link_libraries(${t} PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
        target_precompile_headers(${t} REUSE_FROM kelmora_test_pch)
        if(type STREQUAL "EXECUTABLE")
            # A test that calls none of those libraries does not load them.
            target_link_options(${t} PRIVATE LINKER:--as-needed)
        endif()
    endforeach()
endfunction()

# kelmora_add_gtest(<name> [COMMA_LOCALE] SOURCES ... LIBS ...): a GoogleTest program registered
# with CTest. COMMA_LOCALE: the whole program runs a second time under the comma locale
# (<name>_de_DE).
function(kelmora_add_gtest name)
    cmake_parse_arguments(ARG "COMMA_LOCALE" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main
                          kelmora_comma_locale_check)
    target_compile_definitions(${name} PRIVATE KELMORA_PROGRAM_DIR="${KELMORA_PROGRAM_DIR}"
                               KELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_COMMA_LOCALE)
        add_test(NAME ${name}_de_DE COMMAND ${name})
        set_tests_properties(${name}_de_DE PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;LC_ALL=${KELMORA_COMMA_LOCALE};KELMORA_COMMA_LOCALE=${KELMORA_COMMA_LOCALE}")
    endif()
endfunction()

# kelmora_add_qttest(<name> SOURCES ... LIBS ...): a QtTest window test registered with CTest,
# run once in the C locale and once (<name>_de_DE) under the comma locale, as a user with a
# German desktop meets the windows.
function(kelmora_add_qttest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test kelmora_comma_locale_check)
    target_compile_definitions(${name} PRIVATE KELMORA_PROGRAM_DIR="${KELMORA_PROGRAM_DIR}"
                               KELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    add_test(NAME ${name}_de_DE COMMAND ${name})
    set_tests_properties(${name}_de_DE PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;LC_ALL=${KELMORA_COMMA_LOCALE};KELMORA_COMMA_LOCALE=${KELMORA_COMMA_LOCALE}")
endfunction()
