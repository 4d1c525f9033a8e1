// The village feature's module: what it installs at start-up.
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/visits/VillageStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageVillageAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::village {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped; the step is there only to obtain the controller.
    MainHooks::install(MainStep::VillageCtrl, [] { controller::VillageCtrl::getInstance(); });
    // The manager is fetched inside the lambda when the step runs, so no pointer to it is captured
    // here.
    MainHooks::install(MainStep::VillageMgr_dispose, [] { manager::VillageMgr::getInstance()->dispose(); });
}

// The home page's village button shows a new-mark while awards wait.
struct MainpageVillageAnswers : mainpage::controller::MainpageVillageAsks {
    double count(mainpage::controller::MainpageQuery query) override {
        // The number is read from the manager on each call, so there is no copy to keep current.
        // Other queries fall through to the base's count.
        if (query == mainpage::controller::MainpageQuery::VillageDunAwards)
            return manager::VillageMgr::getInstance()->getDunAwardNum();
        return MainpageVillageAsks::count(query);
    }
};

}  // namespace
}  // namespace Module::village

VELMORA_FEATURE_MODULE(village) {
    Module::village::installMainScreenSteps();
    Module::village::visits::addTourStops();
    Module::village::visits::addActionStops();
    // Hands the home page its answers through the interface type, so that page needs no include of
    // the village's manager for the count.
    common::Seams::Seam<Module::mainpage::controller::MainpageVillageAsks>::provide(
        std::make_shared<Module::village::MainpageVillageAnswers>());
}
