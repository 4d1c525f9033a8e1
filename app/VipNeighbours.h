#pragma once
// Points what the VIP views, the daily award window and the level-up prompt
// ask of later libraries at the item definitions, the hero roster and its
// account cost table; the welfare discount and the level rewards follow when
// their features are built.
namespace app {

void installVipNeighbours();

}  // namespace app
