# The few kinds of target that the tree is made of.
#
# The build folder is laid out like an installation, so the launcher finds everything relative to itself:
#   bin/zelto                 the launcher
#   libexec/zelto/NAME        the programs
#   share/zelto/root/         the files that a new drive C: starts with

set(ZELTO_PROGRAM_DIR ${PROJECT_BINARY_DIR}/libexec/zelto)
set(ZELTO_SHIPPED_DIR ${PROJECT_BINARY_DIR}/share/zelto/root)
set(ZELTO_STUB_DIR ${PROJECT_BINARY_DIR}/stubs)

# Under the sanitizers a program takes many times longer to start, and some tests start a thousand.
if(ZELTO_SANITIZE OR ZELTO_SANITIZE_THREADS)
    set(ZELTO_TEST_SECONDS 1800)
else()
    set(ZELTO_TEST_SECONDS 300)
endif()

# zelto_library(name [LINK library...]): every source below this folder but main.cpp.
function(zelto_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# zelto_program(NAME source... [LINK library...] [FOLDER folder]): a program that the launcher can start.
# One with a FOLDER of its own is not installed: tests pass that folder with --programs.
function(zelto_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "LINK")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    if(NOT ZELTO_SANITIZE AND NOT ZELTO_SANITIZE_THREADS)
        # Loading the shared C++ library would take longer than all the rest of a program's start.
        target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
    if(arg_FOLDER)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${arg_FOLDER})
    else()
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELTO_PROGRAM_DIR})
        install(TARGETS ${name} DESTINATION libexec/zelto)
    endif()
endfunction()

# zelto_stub(NAME source... [LINK library...]): a program for tests alone; StubPath("NAME") finds it.
function(zelto_stub name)
    zelto_program(${name} ${ARGN} FOLDER ${ZELTO_STUB_DIR})
endfunction()

# zelto_tests(name [LINK library...]): one test executable from the *_test.cpp files of this folder.
function(zelto_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    file(GLOB sources CONFIGURE_DEPENDS *_test.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support)
    # Labelled with the executable, so that a build that makes only a few of them can run just those.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${ZELTO_TEST_SECONDS} LABELS ${name})
endfunction()

# zelto_benchmark(name [LINK library...]): bench/<name>.cpp, built as bench/bench_<name>.
function(zelto_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(bench_${name} ${name}.cpp)
    target_link_libraries(bench_${name} PRIVATE ${arg_LINK} bench_support)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(zelto_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
