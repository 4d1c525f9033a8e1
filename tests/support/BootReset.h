#pragma once
// The boot entry's state forgotten: the loader and its statics, the updater, the
// version map, the first-run seeding, the bus, the application's exit request
// and the pointers the configuration gave.

namespace testsupport {

void resetBootState();

}  // namespace testsupport
