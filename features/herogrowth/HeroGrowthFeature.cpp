// The herogrowth feature's module: what it installs at start-up.
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManagerItemAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrlAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiLevelUpAnswers.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "features/herogrowth/visits/AwakeStops.h"
#include "features/herogrowth/visits/HeroGrowthStops.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "login/GameBase/Login/controller/LoginHeroGrowthAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew {
namespace {

// The unnamed namespace gives this function internal linkage, so it is separate from the
// installHeroGrowthSteps that HeroGrowthSteps.h declares; the module at the end of this file calls
// this one. Each lambda fetches its controller when the step runs, not when the lambda is made,
// and drops the result: the getInstance() call is the whole step.
void installHeroGrowthSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::YLShengJiCtrl, [] { YLShengJi::controller::YLShengJiCtrl::getInstance(); });
    MainHooks::install(MainStep::YLAdvanceCtrl, [] { YLAdvance::controller::YLAdvanceCtrl::getInstance(); });
    MainHooks::install(MainStep::YLCPCtrl, [] { YLCompose::controller::YLCPCtrl::getInstance(); });
}

// The hero details window sets the level-up screens' mode while it is shown over them.
class DetailsAnswers : public Ziliao::controller::YLZiLiaoCtrlAsks {
public:
    // Writes the manager's public TYPE field directly, with no range check or notice here. The
    // value stays until something writes TYPE again, so the caller has to set it anew when the
    // mode changes.
    void setShengJiType(int32_t type) override { YLShengJi::manager::YLShengJiMrg::getInstance()->TYPE = type; }
};

// The star-up recipes count their item materials in the bag.
class ComposeItemAnswers : public YLCompose::YLCPManagerItemAsks {
public:
    // Nothing is cached here: each call asks the item manager, so the answer follows the bag as it
    // is at that moment.
    int32_t itemCount(int32_t cfgId) override {
        return Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(cfgId);
    }
};

}  // namespace
}  // namespace Module::YingLingNew

namespace Module::yingLingExchange {
namespace {

// Covers three controllers: deliver, exchange and vocation awakening. Fetching a controller and
// acting on it are installed under separate keys, so the main screen can run them at different
// points.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::YLDeliverCtrl,
                       [] { Module::YingLingNew::YLDeliver::controller::YLDeliverCtrl::getInstance(); });
    MainHooks::install(MainStep::YLExchangeConroller, [] { controller::YLExchangeConroller::getInstance(); });
    // Fetches the singleton again instead of capturing a pointer from the step above, so no step
    // depends on what another one kept.
    MainHooks::install(MainStep::YLExchangeConroller_dispose,
                       [] { controller::YLExchangeConroller::getInstance()->dispose(); });
    // The argument is fixed here because the lambda takes none; heroOfferRefresh() below makes the
    // same toFresh(1) call.
    MainHooks::install(MainStep::YLExchangeConroller_toFresh_1,
                       [] { controller::YLExchangeConroller::getInstance()->toFresh(1); });
    MainHooks::install(MainStep::VocationAwakeCtr,
                       [] { Module::vocationAwake::controller::VocationAwakeCtr::getInstance(); });
    // The step above only fetches the controller; this one calls toGetVocationAwakeList() on it.
    MainHooks::install(MainStep::VocationAwakeCtr_toGetVocationAwakeList, [] {
        Module::vocationAwake::controller::VocationAwakeCtr::getInstance()->toGetVocationAwakeList();
    });
}

}  // namespace
}  // namespace Module::yingLingExchange

namespace Module::yingLingExchange {
namespace {

// A re-login on the main screen asks for the hero exchange offers again.
class LoginHeroGrowthAnswers : public GameBase::Login::controller::LoginHeroGrowthAsks {
public:
    void heroOfferRefresh() override { controller::YLExchangeConroller::getInstance()->toFresh(1); }
};

}  // namespace
}  // namespace Module::yingLingExchange

// Registers the main screen steps, then the tour stops, then one answer object for each of four
// interfaces. An asker needs only the interface's header, so the features on the other side do not
// include hero growth's managers.
VELMORA_FEATURE_MODULE(herogrowth) {
    Module::YingLingNew::installHeroGrowthSteps();
    Module::yingLingExchange::installMainScreenSteps();
    // The two addTourStops() functions differ only by namespace, and both are needed: one adds the
    // level-up stops, the other the awakening stops.
    Module::YingLingNew::YLShengJi::visits::addTourStops();
    Module::vocationAwake::visits::addTourStops();
    using common::Seams::Seam;
    // A seam is chosen by its interface type. The answer classes defined in this file have no
    // fields and pass each call on to a singleton, so one shared object of each is enough.
    Seam<Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrlAsks>::provide(
        std::make_shared<Module::YingLingNew::DetailsAnswers>());
    Seam<Module::YingLingNew::YLCompose::YLCPManagerItemAsks>::provide(
        std::make_shared<Module::YingLingNew::ComposeItemAnswers>());
    Seam<Module::YingLingNew::Start::model::YLStartManagerLevelUpAsks>::provide(
        std::make_shared<Module::YingLingNew::YLShengJi::manager::YLShengJiLevelUpAnswers>());
    common::Seams::Seam<GameBase::Login::controller::LoginHeroGrowthAsks>::provide(
        std::make_shared<Module::yingLingExchange::LoginHeroGrowthAnswers>());
}
