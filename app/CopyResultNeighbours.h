#pragma once
// Points the dungeon result pop-up and its reward icons at the run controller,
// the dungeon catalogue, the defeat hint and the equipment comparison.
namespace app {

void installCopyResultNeighbours();

}  // namespace app
