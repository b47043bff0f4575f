# Collects the source files below the given folders, except the entry points (main.cpp).
function(quillo_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quillo_library(name [LAYER] FOLDERS folder... [USES public-library...] [PRIVATE library...])
# A LAYER's folders are included by their own names, as "board/grid.h", from an include root that holds links to them
# alone: the library and whatever links it find them, and nothing else does. The roots lie in the build folder under
# src/, where the linter looks for the game's headers.
function(quillo_library name)
  cmake_parse_arguments(ARG "LAYER" "" "FOLDERS;USES;PRIVATE" ${ARGN})
  quillo_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    set(scope INTERFACE)
  else()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    set(scope PUBLIC)
  endif()
  if(ARG_LAYER)
    string(REGEX REPLACE "^quillo_" "" layer ${name})
    set(root ${CMAKE_CURRENT_BINARY_DIR}/layers/${layer})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARG_FOLDERS})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} ${scope} ${root})
  endif()
endfunction()

# Bakes a generated folder as if its files lay in assets/, after the target that writes it.
function(quillo_asset_root folder target)
  # Deferred, so that it does not matter whether the baker's folder has been read yet.
  cmake_language(EVAL CODE "
    cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
      CALL set_property TARGET assets APPEND PROPERTY QUILLO_ROOTS [[${folder}]])
    cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL add_dependencies assets ${target})")
endfunction()
