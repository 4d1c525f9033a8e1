#include "tests/support/TestEnv.h"

#include <cstdlib>

namespace testsupport {
// The tree the tests were built from, so an executable run alone from any folder
// reads the same fixtures as under CTest; the environment may name another tree.
std::string sourceDir() {
    const char* d = std::getenv("VELMORA_SOURCE_DIR");
    return d && *d ? d : VELMORA_SOURCE_DIR;
}
std::string fixturePath(const std::string& relative) { return sourceDir() + "/tests/fixtures/" + relative; }
}  // namespace testsupport
