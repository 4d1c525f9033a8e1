# Every header of the game's folders, the local server and the bundle writer
# compiled alone: one generated source per header that includes only it, so a
# header that leans on what an earlier file of its batch included fails the
# build. The sources see the precompiled standard headers every target sees;
# they are compiled, not linked (velmora_headers_alone, part of the test build).
function(velmora_header_check)
  file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/layers.txt folders REGEX "^[^#]")
  set(globs)
  foreach(folder IN LISTS folders ITEMS app server tools)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${globs})
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)
  set(generated)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    string(REGEX REPLACE "[/.]" "_" stem ${rel})
    set(source ${PROJECT_BINARY_DIR}/headers-alone/${stem}.cpp)
    # Written only when it changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${rel}\"\n" @ONLY)
    list(APPEND generated ${source})
  endforeach()
  add_library(velmora_headers_alone OBJECT ${generated})
  # The include paths and definitions of everything the headers may name.
  get_property(libraries GLOBAL PROPERTY VELMORA_LIBRARIES)
  get_property(features GLOBAL PROPERTY VELMORA_FEATURES)
  foreach(folder IN LISTS libraries)
    target_link_libraries(velmora_headers_alone PRIVATE velmora_${folder})
  endforeach()
  foreach(name IN LISTS features)
    target_link_libraries(velmora_headers_alone PRIVATE velmora_feature_${name})
  endforeach()
  target_link_libraries(velmora_headers_alone PRIVATE velmora_app velmora_server velmora_samplebundle)
  if(VELMORA_PCH)
    target_precompile_headers(velmora_headers_alone REUSE_FROM velmora_pch_lib)
  endif()
endfunction()
