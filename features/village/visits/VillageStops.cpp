// The village stop: the home page's village button opens the village, whose
// first opening asks for the village state; the stop is reached once the
// buildings and expeditions are in the model.
#include "features/village/visits/VillageStops.h"

#include "features/village/Module/village/manager/VillageMgr.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"

namespace Module::village::visits {

void addTourStops() {
    tour::VisitStops::add({.name = "village",
                           .button =
                               [](engine::display::DisplayObject& root) {
                                   return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_VILLAGE);
                               },
                           .reached =
                               [] {
                                   auto village = manager::VillageMgr::getInstance();
                                   return village->_hasReqMine && !village->getBuildings().empty() &&
                                          !village->getDunInfo().empty() && village->_miner_num > 0;
                               }});
}

}  // namespace Module::village::visits
