#pragma once
// The friends and mail tour stops.
namespace Module::friend_::visits {

void addTourStops();

}  // namespace Module::friend_::visits
