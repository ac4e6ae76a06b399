# The comma locale some tests run under a second time: a desktop set to German
# writes and reads numbers with ",", which must change no number of the program.
set(KELMORA_COMMA_LOCALE de_DE.UTF-8)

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
