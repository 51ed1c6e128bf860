# How every target is compiled: language, warnings, sanitizers, and what keeps the build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Designated initialisers leave out fields on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

option(RAGTAG_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(RAGTAG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

set(RAGTAG_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <vector> <fmt/core.h>)

# Every source below the folders, found again whenever a file comes or goes.
function(ragtag_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(ragtag_library name folder)
    ragtag_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${RAGTAG_COMMON_HEADERS})
endfunction()
