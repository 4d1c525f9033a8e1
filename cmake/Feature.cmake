# velmora_feature(<name> [SAMPLE_BUNDLE] DEPS <targets>): the feature folder
# features/<name>/ as the static library velmora_feature_<name> (every .cpp below
# it), linked into the game, and, when tests/features/<name>/ has sources, the
# test executable velmora_tests_feature_<name> (SAMPLE_BUNDLE: its tests may read
# the generated sample bundle at VELMORA_SAMPLE_BUNDLE). features/CMakeLists.txt lists the features in
# the order of the subsystems; scripts/new-feature adds a line there.
function(velmora_feature name)
  cmake_parse_arguments(ARG "SAMPLE_BUNDLE" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/features/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/features/${name}/sample/")
  if(NOT sources)
    message(FATAL_ERROR "velmora_feature(${name}): features/${name}/ has no sources")
  endif()
  add_library(velmora_feature_${name} STATIC)
  velmora_fast_sources(velmora_feature_${name} ${sources})
  target_link_libraries(velmora_feature_${name} PUBLIC velmora_options ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VELMORA_FEATURES ${name})
  if(ARG_SAMPLE_BUNDLE)
    set_property(GLOBAL APPEND PROPERTY VELMORA_FEATURES_WITH_BUNDLE ${name})
  endif()
endfunction()

# The game and the test support are defined after the features, so the features'
# executables are made once the whole tree has been read.
function(velmora_feature_executables)
  get_property(features GLOBAL PROPERTY VELMORA_FEATURES)
  get_property(with_bundle GLOBAL PROPERTY VELMORA_FEATURES_WITH_BUNDLE)
  foreach(name IN LISTS features)
    if(TARGET velmora)
      target_link_libraries(velmora PRIVATE velmora_feature_${name})
    endif()
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/features/${name}/*.cpp)
    if(VELMORA_TESTS AND test_sources)
      add_executable(velmora_tests_feature_${name})
      velmora_fast_sources(velmora_tests_feature_${name} ${test_sources} PCH tests)
      target_link_libraries(velmora_tests_feature_${name} PRIVATE velmora_feature_${name} velmora_testsupport)
      if(name IN_LIST with_bundle AND TARGET velmora_sample)
        target_compile_definitions(velmora_tests_feature_${name} PRIVATE VELMORA_SAMPLE_BUNDLE="${VELMORA_SAMPLE_BUNDLE}")
        add_dependencies(velmora_tests_feature_${name} velmora_sample)
      endif()
      velmora_test_shards(velmora_tests_feature_${name} feature_${name})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmora_feature_executables)
