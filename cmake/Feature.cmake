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
  if(VELMORA_FUZZ)
    velmora_fuzz_feature(${name} ${sources} DEPS ${ARG_DEPS})
  else()
    add_library(velmora_feature_${name} STATIC)
    velmora_fast_sources(velmora_feature_${name} ${sources})
    target_link_libraries(velmora_feature_${name} PUBLIC velmora_options ${ARG_DEPS})
    velmora_test_code(velmora_feature_${name})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMORA_FEATURES ${name})
  if(ARG_SAMPLE_BUNDLE)
    set_property(GLOBAL APPEND PROPERTY VELMORA_FEATURES_WITH_BUNDLE ${name})
  endif()
endfunction()

# The fuzz build instruments only what the entries run (cmake/FuzzReaders.cmake),
# as velmora_library() does for the folders, but compiles every feature's sources
# into two libraries, velmora_features_fuzz (instrumented) and
# velmora_features_plain, in batches across features: most of a small feature's
# compiler call went on the headers it shares with the others.
# velmora_feature_<name> is an interface library naming them.
function(velmora_fuzz_feature name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(sources ${ARG_UNPARSED_ARGUMENTS})
  velmora_fuzz_split_sources(sources plain)
  set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_FEATURE_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_FEATURE_PLAIN ${plain})
  set_property(GLOBAL APPEND PROPERTY VELMORA_FUZZ_FEATURE_DEPS ${ARG_DEPS})
  add_library(velmora_feature_${name} INTERFACE)
  target_link_libraries(velmora_feature_${name} INTERFACE velmora_features_fuzz)
endfunction()

function(velmora_fuzz_feature_libraries)
  get_property(sources GLOBAL PROPERTY VELMORA_FUZZ_FEATURE_SOURCES)
  get_property(plain GLOBAL PROPERTY VELMORA_FUZZ_FEATURE_PLAIN)
  get_property(deps GLOBAL PROPERTY VELMORA_FUZZ_FEATURE_DEPS)
  list(REMOVE_DUPLICATES deps)
  list(FILTER deps EXCLUDE REGEX "^velmora_feature_")
  add_library(velmora_features_fuzz STATIC)
  velmora_fast_sources(velmora_features_fuzz ${sources})
  target_link_libraries(velmora_features_fuzz PUBLIC velmora_options ${deps})
  if(plain)
    add_library(velmora_features_plain STATIC)
    set_target_properties(velmora_features_plain PROPERTIES VELMORA_PLAIN ON)
    velmora_fast_sources(velmora_features_plain ${plain} PCH plain)
    # Plain and instrumented halves call each other: a cycle of static libraries.
    target_link_libraries(velmora_features_plain PUBLIC velmora_options ${deps} velmora_features_fuzz)
    target_link_libraries(velmora_features_fuzz PUBLIC velmora_features_plain)
  endif()
endfunction()
if(VELMORA_FUZZ)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmora_fuzz_feature_libraries)
endif()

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
