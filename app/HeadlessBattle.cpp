#include "app/HeadlessBattle.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "mainscreen/GameBase/role/view/UpgradeView.h"
#include "mainscreen/Tour/BattleResultAsks.h"
#include "mainscreen/Tour/ShareCardAsks.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace app {

using engine::display::DisplayObject;
using GameBase::MinorFight::view::MinorScene;

namespace {

constexpr const char* AUTO_BUTTON = "_N_bitmap_zd";
constexpr const char* SKILL_SLOT = "_skill";
constexpr const char* LEVEL_UP_OK = "_N_Button_ok_1";
constexpr const char* RETURN_BUTTON = "_btnReturn";

// Shown where a player could tap it: the skill bar parks its buttons below the stage.
bool onScreen(engine::core::Engine& engine, DisplayObject* object) {
    if (!object || !object->stage() || !object->visible() || !object->touchable() || !engine.stage()) return false;
    auto bounds = object->getBounds(engine.stage().get());
    return bounds.y < engine.stage()->stageHeight() && bounds.y + bounds.height > 0;
}

}  // namespace

void HeadlessBattle::afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot) {
    auto& popup = common::Seams::Seam<tour::BattleResultAsks>::ask();
    const bool result = popup.shown();
    const bool scene = MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
    if (mPlaying && !result && !scene) ++mPlayed;
    mPlaying = result || scene;
    if (!result) mResultFrames = 0;
    // A tap pressed on the last frame is released whatever shows now.
    DisplayObject* target = mPlaying ? levelUpButton(engine) : nullptr;
    if (!target && mPlaying) target = alertButton(engine);
    // The card of a hero the result gave comes over the result: closed first.
    if (!target && result) target = common::Seams::Seam<tour::ShareCardAsks>::ask().closeButton();
    // The first opening battle to leave: its return button, never a choice of its hand battle.
    const bool leaving = !target && scene && !result && leavingOpening();
    if (leaving) target = openingReturn(engine);
    if (!target && !leaving) target = result ? resultButton(engine, shoot) : scene ? skillChoice(engine) : nullptr;
    if (!mTap.tapWhenSettled(engine, target) || !target) return;
    if (leaving)
        sOpeningLeft = true;
    else if (!result && scene)
        mSlot = mSlot % 5 + 1;
}

bool HeadlessBattle::leavingOpening() const {
    using GameBase::MinorFight::controller::MinorController;
    return mLeaveOpening && !sOpeningLeft &&
           GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId ==
               MinorController::SCENE_ID_1_FALSE_BATTLE &&
           GameBase::Login::controller::LoginController::GetInstance().isFirstLogin;
}

DisplayObject* HeadlessBattle::openingReturn(engine::core::Engine& engine) {
    // Left in the middle of the hand battle, as a player may.
    auto sceneView = MinorScene::getInstance();
    if (!sceneView->isInSelect()) return nullptr;
    DisplayObject* button = tour::HeadlessTap::findNamed(sceneView.get(), RETURN_BUTTON);
    return onScreen(engine, button) ? button : nullptr;
}

void HeadlessBattle::installStops() {
    using GameBase::MinorFight::controller::MinorController;
    tour::VisitStops::add({.name = OPENING_LEAVE_STOP,
                           .press = [](engine::core::Engine&) { return sOpeningLeft; },
                           .reached =
                               [] {
                                   // The home page in the scene's place, the opening over, never its second half.
                                   const bool scene = MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
                                   return sOpeningLeft && !scene &&
                                          tour::pageShown(GameBase::WindowMgr::model::PopKey::UI_MAIN_PAGE) &&
                                          !GameBase::Login::controller::LoginController::GetInstance().isFirstLogin &&
                                          MinorController::getInstance()->isFree() &&
                                          GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId ==
                                              MinorController::SCENE_ID_1_FALSE_BATTLE;
                               },
                           .accounts = tour::NEW_ROLE});
}

DisplayObject* HeadlessBattle::alertButton(engine::core::Engine& engine) {
    // A notice of the battle (the time-out) waits for its first button.
    const auto& alerts = common::uiComponents::Alert::openAlerts();
    if (alerts.empty() || alerts.back()->buttons().empty()) return nullptr;
    DisplayObject* button = alerts.back()->buttons().front().get();
    return onScreen(engine, button) ? button : nullptr;
}

DisplayObject* HeadlessBattle::levelUpButton(engine::core::Engine& engine) {
    // The prompt's mask takes every touch until its OK closes it.
    auto prompt = GameBase::role::view::UpgradeView::existing();
    if (!prompt || !prompt->shown() || !prompt->view() || !prompt->view()->content()) return nullptr;
    DisplayObject* ok = tour::HeadlessTap::findNamed(prompt->view()->content(), LEVEL_UP_OK);
    return onScreen(engine, ok) ? ok : nullptr;
}

DisplayObject* HeadlessBattle::skillChoice(engine::core::Engine& engine) {
    auto sceneView = MinorScene::getInstance();
    if (!sceneView->isInSelect() || sceneView->isAutoHand()) return nullptr;
    DisplayObject* autoButton = tour::HeadlessTap::findNamed(sceneView.get(), AUTO_BUTTON);
    if (onScreen(engine, autoButton)) return autoButton;
    // No automatic mode here: tap the slots in turn until one is free (a slot
    // in its cool-down takes the tap and chooses nothing).
    DisplayObject* slot = tour::HeadlessTap::findNamed(sceneView.get(), SKILL_SLOT + std::to_string(mSlot));
    if (onScreen(engine, slot)) return slot;
    mSlot = 1;
    return nullptr;
}

DisplayObject* HeadlessBattle::resultButton(engine::core::Engine& engine,
                                            const std::function<void(const std::string&)>& shoot) {
    auto& popup = common::Seams::Seam<tour::BattleResultAsks>::ask();
    DisplayObject* confirm = popup.confirmButton();
    if (!onScreen(engine, confirm) || common::Seams::Seam<tour::ShareCardAsks>::ask().pending()) {
        mResultFrames = 0;
        return nullptr;
    }
    if (mResultFrames >= PICTURE_FRAMES) return confirm;
    if (++mResultFrames == PICTURE_FRAMES && shoot) {
        shoot(popup.offerShown() ? "result-offer" : "result");
    }
    return nullptr;
}

}  // namespace app
