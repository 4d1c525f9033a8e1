// The fairy feature's module: what it installs at start-up.
#include <memory>

#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/fairy/visits/FairyDrawStops.h"
#include "features/fairy/visits/FairyChangeStops.h"
#include "features/fairy/visits/FairyStops.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/ZhaoHuanChangeAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Fairy {
namespace {

// The controller is created when the main screen runs this step, not at installation. Its
// constructor subscribes the page events and server replies, so before that step nothing here
// listens for them.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::FairyCtrl, [] { controller::FairyCtrl::getInstance(); });
}

// The summoning controller opens the points exchange for the summon points.
struct ZhaoHuanChangeAnswers : YingLingNew::ZhaoHuan::controller::ZhaoHuanChangeAsks {
    // Type and key are passed on as the caller gives them, so one page class serves several kinds
    // of points. The caller sees only the base ContentView.
    std::shared_ptr<GameBase::Main::view::ContentView> changeView(int32_t type, int32_t key) override {
        return std::make_shared<view::change::FairyChangeView>(type, key);
    }
};

}  // namespace
}  // namespace Module::Fairy

VELMORA_FEATURE_MODULE(fairy) {
    Module::Fairy::installMainScreenSteps();
    Module::Fairy::visits::addTourStops();
    Module::Fairy::visits::addDrawTourStops();
    Module::Fairy::visits::addActionStops();
    Module::Fairy::visits::addChangeTourStops();
    // Hands the answers to the seam as a shared object, through which the summoning side gets its
    // exchange page without naming the fairy page class.
    common::Seams::Seam<Module::YingLingNew::ZhaoHuan::controller::ZhaoHuanChangeAsks>::provide(
        std::make_shared<Module::Fairy::ZhaoHuanChangeAnswers>());
}
