#pragma once
// The fairy draw page's tour stop.
namespace Module::Fairy::visits {

void addDrawTourStops();

}  // namespace Module::Fairy::visits
