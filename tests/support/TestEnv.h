#pragma once
#include <string>

namespace testsupport {
// Root of the source tree (for fixtures under tests/fixtures).
std::string sourceDir();
std::string fixturePath(const std::string& relative);
}  // namespace testsupport
