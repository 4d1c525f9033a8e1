#pragma once
// Points the hero details window at what it reads from later libraries: the
// skill rows of the battle's skill manager, the item store and the equipment
// screen's slot cell, and the level-up screens' mode of hero growth.
namespace app {

void installHeroDetailsNeighbours();

}  // namespace app
