#pragma once
// The game's features, each with its module (services/common/Seams/FeatureModule.h).
#include <string_view>
#include <vector>

namespace app {

struct FeatureModule {
    std::string_view name;
    void (*install)();
};

// Every feature of the build, in the build's order (generated).
const std::vector<FeatureModule>& featureModules();
// Runs every feature's module once; a module that throws is reported and the
// next one runs.
void installFeatureModules();

}  // namespace app
