#pragma once
// The start and end of a test over game tables in a temporary bundle.
#include "tests/support/TempDir.h"

namespace testsupport {

// The application and user roots in the two folders, the data folder and local
// store as the boot entry computes them, and the file loader, entry manager,
// language texts and bus fresh.
void enterGameFolders(const TempDir& bundle, const TempDir& user);
// Those singletons fresh again and no roots; after the test's own singletons.
void leaveGameFolders();

}  // namespace testsupport
