// The gem feature's module: what it installs at start-up.
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/gem/visits/GemStops.h"
#include "features/item/Module/Item/Main/ItemManagerAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGemAsks.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::gem {
namespace {

// The home page's treasure button counts the compositions whose pieces suffice.
struct GemAnswers : mainpage::controller::MainpageGemAsks {
    // Answers only the TreasureEnough query; others get 0. A composition counts when isEnough
    // gives exactly 2, so other results add nothing, and null rows are passed over.
    double count(mainpage::controller::MainpageQuery query) override {
        if (query != mainpage::controller::MainpageQuery::TreasureEnough) return 0;
        auto model = treasure::manager::TreasureMgr::getInstance();
        int32_t enough = 0;
        for (const auto& row : model->getCpList())
            if (row && model->isEnough(*row) == 2) ++enough;
        return enough;
    }
};

// The item store leaves the experience cards out of its treasure lists.
struct ItemStoreAnswers : Item::Main::ItemManagerAsks {
    std::vector<int32_t> expCards() override { return treasure::manager::TreasureMgr::getInstance()->getExpCards(); }
};

// The two lambdas fetch their controllers only when the main screen runs the step, not at
// installation. The gem answers are provided at once, as a shared object the seam takes over.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::TreasureCtrl, [] { Module::treasure::controller::TreasureCtrl::getInstance(); });
    MainHooks::install(MainStep::GemCtrl, [] { controller::GemCtrl::getInstance(); });
    ::common::Seams::Seam<mainpage::controller::MainpageGemAsks>::provide(std::make_shared<GemAnswers>());
}

}  // namespace
}  // namespace Module::gem

// The installMainScreenSteps called here is the one in the unnamed namespace above, which also
// provides the home page's answers; the function of the same name in MainScreenSteps.cpp installs
// hooks alone. The item store's answers are provided last, through a seam of their own.
VELMORA_FEATURE_MODULE(gem) {
    Module::gem::installMainScreenSteps();
    Module::gem::visits::addTourStops();
    Module::gem::visits::addActionStops();
    ::common::Seams::Seam<Module::Item::Main::ItemManagerAsks>::provide(
        std::make_shared<Module::gem::ItemStoreAnswers>());
}
