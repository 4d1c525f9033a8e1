#pragma once
// The tour's vocation awakening stops (awaken, awakenpreview), registered by
// the herogrowth feature's module.
namespace Module::vocationAwake::visits {

void addTourStops();

}  // namespace Module::vocationAwake::visits
