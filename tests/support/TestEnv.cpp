#include "tests/support/TestEnv.h"

#include <cstdlib>

namespace testsupport {
std::string sourceDir() {
    const char* d = std::getenv("VELMORA_SOURCE_DIR");
    return d ? d : ".";
}
std::string fixturePath(const std::string& relative) { return sourceDir() + "/tests/fixtures/" + relative; }
}  // namespace testsupport
