# Fuzz targets (tests/fuzz). A target is one source file that defines
# LLVMFuzzerTestOneInput, plus a folder of seed inputs kept in the repository.
#
# - With -DKELMORA_FUZZ=ON (clang, libFuzzer, AddressSanitizer and
#   UndefinedBehaviorSanitizer) each target is a libFuzzer program; the target
#   kelmora_fuzz builds them all, and scripts/fuzz.sh replays the seeds and
#   fuzzes each one for a while.
# - In every other build each target is linked with a small driver that runs
#   the seed files once, registered with CTest as fuzz_replay_<name>, so a seed
#   that stops passing fails the ordinary test run.
# - In both, CTest's fuzz_leaves_no_files_<name> runs the target over its seeds
#   (libFuzzer with -runs=0, or the driver) in an empty temporary folder of
#   its own, and fails when the process leaves anything there.
#
# Every build writes ${CMAKE_BINARY_DIR}/fuzz_targets.txt, one line per target:
# "<name> <program> <seed folder>".
include_guard(GLOBAL)

set(KELMORA_FUZZ_MANIFEST ${CMAKE_BINARY_DIR}/fuzz_targets.txt)
file(WRITE ${KELMORA_FUZZ_MANIFEST} "")
if(KELMORA_FUZZ AND NOT TARGET kelmora_fuzz)
    add_custom_target(kelmora_fuzz)
endif()

# FuzzedDataProvider comes with clang's runtime headers (libclang-rt-14-dev);
# gcc builds take the one header from there, not clang's whole include folder.
if(NOT KELMORA_FUZZ)
    file(GLOB _kelmora_fdp /usr/lib/llvm-*/lib/clang/*/include/fuzzer/FuzzedDataProvider.h)
    if(_kelmora_fdp)
        list(GET _kelmora_fdp -1 _kelmora_fdp)
        file(COPY ${_kelmora_fdp} DESTINATION ${CMAKE_BINARY_DIR}/fuzz_include/fuzzer)
        set(KELMORA_FUZZ_INCLUDE ${CMAKE_BINARY_DIR}/fuzz_include)
    endif()
endif()

# kelmora_add_fuzz_target(<name> SOURCES <files...> LIBS <libraries...> [CORPUS <folder>])
# The seed folder defaults to corpus/<name> beside the calling CMakeLists.txt.
function(kelmora_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_CORPUS)
        set(ARG_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
    get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${corpus})
        message(FATAL_ERROR "fuzz target ${name}: seed folder ${corpus} is missing")
    endif()
    if(NOT KELMORA_FUZZ AND NOT KELMORA_FUZZ_INCLUDE)
        message(STATUS "fuzz target ${name}: FuzzedDataProvider.h not found, replay skipped")
        return()
    endif()

    set(exe fuzz_${name})
    add_executable(${exe} ${ARG_SOURCES})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${exe} PRIVATE kelmora_fuzz_support ${ARG_LIBS})
    target_compile_definitions(${exe} PRIVATE KELMORA_PROGRAM_DIR="${KELMORA_PROGRAM_DIR}"
                               KELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(KELMORA_FUZZ)
        target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
        add_dependencies(kelmora_fuzz ${exe})
        set(ending libfuzzer)
    else()
        target_link_libraries(${exe} PRIVATE kelmora_fuzz_replay_main)
        add_test(NAME fuzz_replay_${name} COMMAND ${exe} ${corpus})
        set_tests_properties(fuzz_replay_${name} PROPERTIES
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
        set(ending replay)
    endif()
    add_test(NAME fuzz_leaves_no_files_${name}
             COMMAND sh ${PROJECT_SOURCE_DIR}/tests/fuzz/support/leaves_no_files.sh ${ending}
                     $<TARGET_FILE:${exe}> ${corpus})
    set_tests_properties(fuzz_leaves_no_files_${name} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    file(APPEND ${KELMORA_FUZZ_MANIFEST} "${name} ${CMAKE_BINARY_DIR}/fuzz/${exe} ${corpus}\n")
endfunction()
