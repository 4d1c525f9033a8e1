# Shared compile settings for every target of the project.
add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(velmora_options INTERFACE ${PROJECT_SOURCE_DIR})

# velmora_library(<folder> DEPS <targets>): a static library velmora_<folder> from
# every .cpp below <folder>/, and, when tests/<folder>/ has sources, a test
# executable velmora_tests_<folder> registered with CTest.
function(velmora_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    # A folder whose first sources have not landed yet still gives a library.
    set(sources ${PROJECT_BINARY_DIR}/empty_${folder}.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(velmora_${folder} STATIC ${sources})
  target_link_libraries(velmora_${folder} PUBLIC velmora_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${folder})
endfunction()
