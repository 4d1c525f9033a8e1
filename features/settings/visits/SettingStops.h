#pragma once
// The tour's settings stops (settings, settingother, head, rename, bugreport),
// registered by the settings feature's module.
namespace Module::setting::visits {

void addTourStops();

}  // namespace Module::setting::visits
