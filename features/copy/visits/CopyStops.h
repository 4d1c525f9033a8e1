#pragma once
// The tour's dungeon stops (copy, copyflags, copyinfo, copyrun, keymaze),
// registered by the copy feature's module.
namespace Module::Copy::visits {

void addTourStops();

}  // namespace Module::Copy::visits
