#pragma once
// The social area's tour stops.
namespace GameBase::chat::visits {

void addTourStops();

}  // namespace GameBase::chat::visits
