/*
 * Runs the install functions in list order, each under its own guard labelled with the feature's
 * name.
 */
#include "app/FeatureModules.h"

#include <string>

#include "platform/runtime/lang/Trace.h"

namespace app {

void installFeatureModules() {
    for (const FeatureModule& module : featureModules())
        runtime::guard([&] { return "the module of feature " + std::string(module.name); }, module.install);
}

}  // namespace app
