set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The game's formulas are exact, so a multiplication and an addition are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

set(DEEPCALL_SANITIZERS "" CACHE STRING "The value of -fsanitize, or nothing")
if(DEEPCALL_SANITIZERS)
    add_compile_options(-fsanitize=${DEEPCALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # With sanitizers GCC reports uninitialised values inside the standard library that are none.
    add_compile_options(-Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${DEEPCALL_SANITIZERS})
endif()
if(DEEPCALL_SANITIZERS STREQUAL thread)
    # Asio has memory fences, and GCC warns at each that the sanitizer ignores it.
    add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `out` to every .cpp file under the given folders.
function(deepcall_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# For code whose inner loops set the pace of tests and bakes: optimised in debug builds too.
function(deepcall_keep_fast target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
