#pragma once
// The cave's tour stops.

namespace Module::cave::visits {

void addTourStops();

}  // namespace Module::cave::visits
