// The copy feature's module: what it installs at start-up.
#include "battle/GameBase/MinorFight/controller/MinorControllerCopyAsks.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenterAsks.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "features/copy/visits/CopyStops.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Tour/BattleResultAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Copy {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The returned instance is ignored: the call is there to bring the controller up when the main
    // screen reaches this step, not when the module is installed.
    MainHooks::install(MainStep::CopyContentCtrl, [] { controller::CopyContentCtrl::getInstance(); });
}

// The headless battle player reads the result pop-up as a player would see it.
class TourResultAnswers : public tour::BattleResultAsks {
public:
    // hasInstance is asked first in these answers, so that a mere question does not bring the
    // pop-up into being.
    bool shown() override { return Result::hasInstance() && Result::getInstance()->isPop(); }
    engine::display::DisplayObject* confirmButton() override {
        return Result::hasInstance() ? Result::getInstance()->confirmButton() : nullptr;
    }
    bool offerShown() override {
        if (!Result::hasInstance()) return false;
        auto popup = Result::getInstance();
        const auto* offer = popup->smShop();
        // The offer counts only while it hangs directly on the pop-up and is visible; an offer
        // object that exists but is not attached gives false.
        return offer && offer->parent() == popup.get() && offer->visible();
    }

private:
    using Result = GameBase::MinorFight::view::ui::MinorResult;
};

// The run controller's questions to the dungeon screens.
class BattleAnswers : public GameBase::MinorFight::controller::MinorControllerCopyAsks {
public:
    void copyContentLogout() override { controller::CopyContentCtrl::getInstance()->disposeWhenLogout(); }
    std::shared_ptr<GameBase::WindowMgr::view::PopContainer> makeHideView(
        GameBase::MinorFight::controller::MinorController& battle) override {
        // The hide view is built over the battle that asks for it and is handed back as the
        // general pop-up type, so the battle code needs no knowledge of the class.
        return GameBase::MinorFight::view::ui::MinorHideView::over(battle);
    }
};

// The playback opens the one result pop-up and hands it the boss offer.
class ResultPopupAnswers : public GameBase::MinorFight::view::MinorViewEventCenterAsks {
public:
    using MinorResult = GameBase::MinorFight::view::ui::MinorResult;
    void showResult(int32_t type, const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& result) override {
        MinorResult::showResult(type, result);
    }
    void bossAttack(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& offer) override {
        // An offer that comes while there is no result pop-up is dropped, not kept for a later
        // one, so showResult has to come first.
        if (MinorResult::hasInstance()) MinorResult::getInstance()->setBossAttackInfo(offer);
    }
    void disposeResult() override { MinorResult::resetInstance(); }
};

}  // namespace
}  // namespace Module::Copy

// Joins the copy feature to code that knows only the abstract question classes. The main screen
// step and the tour stops are registered first, then one answering object is handed to each of the
// three seams. None of these objects holds state: they look up the singletons at the moment of the
// call, so they stay usable when the result pop-up is reset and made again.
VELMORA_FEATURE_MODULE(copy) {
    Module::Copy::installMainScreenSteps();
    Module::Copy::visits::addTourStops();
    using common::Seams::Seam;
    Seam<GameBase::MinorFight::controller::MinorControllerCopyAsks>::provide(
        std::make_shared<Module::Copy::BattleAnswers>());
    Seam<GameBase::MinorFight::view::MinorViewEventCenterAsks>::provide(
        std::make_shared<Module::Copy::ResultPopupAnswers>());
    Seam<tour::BattleResultAsks>::provide(std::make_shared<Module::Copy::TourResultAnswers>());
}
