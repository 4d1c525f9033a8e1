# Checks that run as tests: the includes and library links of the whole tree
# against the folder order of scripts/layers.txt, the check itself on small trees
# of its own, a feature skeleton from scripts/new-feature, the header check's
# groups, and the list of partial classes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.tree COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers
                                  --root ${PROJECT_SOURCE_DIR})
# Trees whose links the check must refuse: one linking up the order, one round a cycle.
add_test(NAME layers.links_up COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers
                                      --root ${PROJECT_SOURCE_DIR}/tests/fixtures/layers/links-up)
set_tests_properties(layers.links_up PROPERTIES PASS_REGULAR_EXPRESSION
  "CMakeLists.txt:3: velmora_battle links velmora_feature_copy: features comes after battle")
add_test(NAME layers.link_cycle COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers
                                        --root ${PROJECT_SOURCE_DIR}/tests/fixtures/layers/link-cycle)
set_tests_properties(layers.link_cycle PROPERTIES PASS_REGULAR_EXPRESSION
  "link cycle: velmora_feature_story -> velmora_feature_copy -> velmora_feature_guide -> velmora_feature_story")
add_test(NAME layers.check COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/check_layers_test.py)
add_test(NAME features.skeleton COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/new_feature_test.py)
# Both skeleton tests are among the longest: they start first (tests/CMakeLists.txt, the end).
set_tests_properties(features.skeleton PROPERTIES ENVIRONMENT "VELMORA_CXX=${CMAKE_CXX_COMPILER}" COST 22)
# A generated feature built into a scratch copy of the tree (ccache serves the rest).
add_test(NAME features.skeleton_build
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/new_feature_build_test.py)
# It configures the copy with this build's compilers and warning flags, so ccache serves the rest.
if(VELMORA_WERROR)
  set(werror ON)
else()
  set(werror OFF)
endif()
set_tests_properties(features.skeleton_build PROPERTIES TIMEOUT 1800 COST 30 ENVIRONMENT
  "VELMORA_WERROR=${werror};VELMORA_CC=${CMAKE_C_COMPILER};VELMORA_CXX=${CMAKE_CXX_COMPILER}")
# The grouping of the header check (cmake/HeaderCheck.cmake) on small trees.
add_test(NAME headers.groups COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/header_groups_test.py)
# Its launcher, with this build's compiler.
add_test(NAME headers.stamp COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/header_stamp_test.py)
set_tests_properties(headers.stamp PROPERTIES ENVIRONMENT "VELMORA_CXX=${CMAKE_CXX_COMPILER}")
add_test(NAME partial.classes COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/partial_classes_test.py)
