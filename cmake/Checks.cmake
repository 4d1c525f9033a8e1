# Checks that run as tests: the includes of the whole tree against the folder
# order of scripts/layers.txt, the check itself on a small tree of its own, a
# feature skeleton from scripts/new-feature, and the list of partial classes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.tree COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers
                                  --root ${PROJECT_SOURCE_DIR})
add_test(NAME layers.check COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/check_layers_test.py)
add_test(NAME features.skeleton COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/new_feature_test.py)
set_tests_properties(features.skeleton PROPERTIES ENVIRONMENT "VELMORA_CXX=${CMAKE_CXX_COMPILER}")
add_test(NAME partial.classes COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/scripts/partial_classes_test.py)
