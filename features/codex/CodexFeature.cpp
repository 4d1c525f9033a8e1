// The codex feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerCodexAsks.h"
#include "features/codex/Module/tujian/control/TuJianControl.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "features/codex/Module/yingLingShare/view/YingLingShareView.h"
#include "features/codex/visits/CodexStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/ShareCardAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::tujian {
namespace {

// Each step looks its singleton up inside the lambda, so the lookup happens when the step runs,
// not when it is installed. The lambdas capture nothing and so hold no instance that could go
// stale.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is dropped: this step is there only to have the controller fetched,
    // and its request for data is the separate step below.
    MainHooks::install(MainStep::Tujian2Ctrl, [] { Module::tujian2::controller::Tujian2Ctrl::getInstance(); });
    MainHooks::install(MainStep::Tujian2Ctrl_req_info,
                       [] { Module::tujian2::controller::Tujian2Ctrl::getInstance()->req_info(); });
    MainHooks::install(MainStep::TuJianControl, [] { control::TuJianControl::instance()->registListener(); });
    MainHooks::install(MainStep::TuJianProxy_dispose, [] { model::TuJianProxy::instance()->dispose(); });
    MainHooks::install(MainStep::YingLingShareController,
                       [] { Module::yingLingShare::controller::YingLingShareController::getInstance(); });
}

// The run controller's logout clears the codex badge.
struct CodexLogout : GameBase::MinorFight::controller::MinorControllerCodexAsks {
    // Resets the badge count and marks the group count for recalculation; the collected entries
    // stay, since dropping them is left to the TuJianProxy_dispose step.
    void tuJianLogout() override { model::TuJianProxy::instance()->disposeWhenLogout(); }
};

// The headless battle player closes the card a result's hero brings, as a player does.
struct TourShareCard : tour::ShareCardAsks {
    using Share = Module::yingLingShare::controller::YingLingShareController;
    // Two checks are needed because the queue can be empty while a card is still up, and heroes
    // can be queued with no card up yet.
    bool pending() override {
        auto share = Share::getInstance();
        const auto& card = share->shareView();
        return !share->needShowArr.empty() || (card && card->isPop());
    }
    // Null means "not yet" as well as "no card": while the card is still fading in or has no skin,
    // pending() already answers true but there is no button to tap. The null check on the card
    // must stay first, as the others read through it.
    engine::display::DisplayObject* closeButton() override {
        const auto& card = Share::getInstance()->shareView();
        if (!card || !card->isPop() || card->fadeCount() < Module::yingLingShare::view::YingLingShareView::FADE_FRAMES ||
            !card->skin())
            return nullptr;
        return tour::HeadlessTap::findNamed(card->skin().get(), "_N_btn_close");
    }
};

}  // namespace
}  // namespace Module::tujian

VELMORA_FEATURE_MODULE(codex) {
    Module::tujian::installMainScreenSteps();
    common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerCodexAsks>::provide(
        std::make_shared<Module::tujian::CodexLogout>());
    // The stops are registered from the tujian2 namespace, the newer codex, while the two seams
    // around them are filled from this file.
    Module::tujian2::visits::addTourStops();
    common::Seams::Seam<tour::ShareCardAsks>::provide(std::make_shared<Module::tujian::TourShareCard>());
}
