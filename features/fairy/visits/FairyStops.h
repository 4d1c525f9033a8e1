#pragma once
// The tour's fairy stops (fairy, fairywear, fairypreview, fairyuplv), registered by the fairy feature's module.
namespace Module::Fairy::visits {

void addTourStops();

}  // namespace Module::Fairy::visits
