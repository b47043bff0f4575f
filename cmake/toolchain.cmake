if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it frees a lambda's captures twice "
                      "and skips a body with co_await in its condition. Use clang: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # With a base folder, all checkouts on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# No fused multiply-add: a seed must give the same game on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# libstdc++ 12 uses a function that it deprecates itself, in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld-19)

# Linked by everything that runs inside the game. The asset tools do without, so both presets bake equally fast.
option(QUILLO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
add_library(quillo_checks INTERFACE)
if(QUILLO_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(quillo_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer -gline-tables-only)
  target_compile_definitions(quillo_checks INTERFACE _GLIBCXX_ASSERTIONS QUILLO_SANITIZE)
  target_link_options(quillo_checks INTERFACE ${sanitizers})
endif()

option(QUILLO_FUZZ "Build the fuzzers of tools/fuzz, and record the coverage that guides them" OFF)
if(QUILLO_FUZZ)
  target_compile_options(quillo_checks INTERFACE -fsanitize=fuzzer-no-link)
endif()
