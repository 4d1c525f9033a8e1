# Every header of the game's folders, the local server and the bundle writer
# compiled alone: one generated source per header that includes only it, so a
# header that leans on what an earlier file of its batch included fails the
# build. The sources see the precompiled standard headers every target sees;
# they are only parsed and checked (-fsyntax-only: no code, no object; the
# launcher scripts/header-stamp leaves an empty file for Ninja in its place, and
# the depfile rechecks a header when it or what it includes changes). The target
# velmora_headers_alone builds velmora_headers_plain and velmora_headers_<n>,
# one for each group. Where clang is present the fuzz build holds the check
# (clang parses a header with its precompiled headers in about half GCC's
# time), else the test build (CMakeLists.txt).
#
# Most of a view header's compile goes on the base headers it reads. A header
# that includes one of VELMORA_HEADER_BASES (directly or not) is compiled with
# that base precompiled too, which it would read anyway (scripts/header-groups
# finds the groups); a base and what it includes are compiled without it.
set(VELMORA_HEADER_BASES
  mainscreen/GameBase/Main/view/ContentView.h
  ui/GameBase/WindowMgr/view/PopContainer.h
  ui/GameBase/WindowMgr/view/ModuleBaseView.h
  services/MVCBase/MGController.h
  display/display/Sprite.h
  net/Socket/Message.h)

# velmora_header_sources(<var> <headers...>): the generated sources of the headers.
function(velmora_header_sources var)
  set(generated)
  foreach(rel IN LISTS ARGN)
    string(REGEX REPLACE "[/.]" "_" stem ${rel})
    set(source ${PROJECT_BINARY_DIR}/headers-alone/${stem}.cpp)
    # Written only when it changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${rel}\"\n" @ONLY)
    list(APPEND generated ${source})
  endforeach()
  set(${var} ${generated} PARENT_SCOPE)
endfunction()

# velmora_header_target(<target> <sources...>): compiled with the include paths
# and definitions of everything the headers may name.
function(velmora_header_target target)
  add_library(${target} OBJECT ${ARGN})
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fsyntax-only)
  set_target_properties(${target} PROPERTIES
    CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/scripts/header-stamp;${CMAKE_CXX_COMPILER_LAUNCHER}")
  get_property(libraries GLOBAL PROPERTY VELMORA_LIBRARIES)
  get_property(features GLOBAL PROPERTY VELMORA_FEATURES)
  foreach(folder IN LISTS libraries)
    target_link_libraries(${target} PRIVATE velmora_${folder})
  endforeach()
  foreach(name IN LISTS features)
    target_link_libraries(${target} PRIVATE velmora_feature_${name})
  endforeach()
  target_link_libraries(${target} PRIVATE velmora_app velmora_server velmora_samplebundle)
endfunction()

function(velmora_header_check)
  file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/layers.txt folders REGEX "^[^#]")
  set(globs)
  foreach(folder IN LISTS folders ITEMS app server tools)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${globs})
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)
  set(relative)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    list(APPEND relative ${rel})
  endforeach()

  set(plain ${relative})
  set(groups)
  if(VELMORA_PCH)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(list_file ${PROJECT_BINARY_DIR}/headers-alone/headers.txt)
    set(groups_file ${PROJECT_BINARY_DIR}/headers-alone/groups.cmake)
    string(REPLACE ";" "\n" text "${relative}")
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}\n" @ONLY)
    execute_process(
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/header-groups --root ${PROJECT_SOURCE_DIR}
              --headers ${list_file} --out ${groups_file} --bases ${VELMORA_HEADER_BASES}
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "scripts/header-groups failed (${status})")
    endif()
    include(${groups_file})
    set(plain ${velmora_header_plain})
    set(groups ${velmora_header_groups})
    # The groups follow the headers' includes: an edited header configures again.
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  endif()

  # An object library's dependencies are not built with it: this one target builds them all.
  add_custom_target(velmora_headers_alone ALL)
  velmora_header_sources(sources ${plain})
  velmora_header_target(velmora_headers_plain ${sources})
  add_dependencies(velmora_headers_alone velmora_headers_plain)
  if(TARGET velmora_pch_lib)
    target_precompile_headers(velmora_headers_plain REUSE_FROM velmora_pch_lib)
  endif()
  foreach(group IN LISTS groups)
    velmora_header_sources(sources ${${group}_headers})
    set(target velmora_${group})
    velmora_header_target(${target} ${sources})
    set(bases)
    foreach(base IN LISTS ${group}_bases)
      list(APPEND bases <${base}>)
    endforeach()
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_HEADERS} ${bases})
    target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
    add_dependencies(velmora_headers_alone ${target})
  endforeach()
endfunction()
