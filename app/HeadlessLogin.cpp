/*
 * Takes a headless run through the login with one shared tap helper and a step that moves forward
 * from Screen to Panel to Role to Done. Each frame serves the current step alone, and the step
 * changes on the frame the helper reports its tap as landed. The last step ends in one of two
 * ways: the game's own progress says the main screen is reached, or the start button is tapped,
 * which also records a new role.
 */
#include "app/HeadlessLogin.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "login/GameBase/Login/view/SelectRoleView.h"

namespace app {

using engine::display::DisplayObject;

void HeadlessLogin::afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot) {
    using GameBase::Login::view::LoginPanel;
    using GameBase::Login::view::PlatFormLoginView;
    if (mStep == Step::Done || !PlatFormLoginView::exists() || !engine.stage()) return;
    const auto& screen = PlatFormLoginView::instance();
    if (mStep == Step::Screen) {
        const auto& tip = screen->tip();
        bool shown = screen->isPop() && tip && tip->stage() && tip->visible();
        // The tap line only tells that the screen is ready: the tap goes to the middle of the
        // stage.
        if (mTap.tapWhenSettled(engine, shown, engine.stage()->stageWidth() / 2.0, engine.stage()->stageHeight() / 2.0)) {
            if (shoot) shoot("login");
            mStep = Step::Panel;
        }
        return;
    }
    if (mStep == Step::Role) return roleStep(engine);
    const auto& panel = screen->loginView();
    DisplayObject* button =
        panel && panel->stage() ? tour::HeadlessTap::findNamed(panel.get(), LoginPanel::LOGIN_BUTTON) : nullptr;
    runtime::Rectangle bounds = button ? button->getBounds(engine.stage().get()) : runtime::Rectangle();
    // The tap goes to the button's middle on the stage: x 100 and width 80 give 140.
    if (mTap.tapWhenSettled(engine, button && button->visible(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2))
        mStep = Step::Role;
}

void HeadlessLogin::roleStep(engine::core::Engine& engine) {
    // An account without a role gets the starting-hero panel, its hero and name
    // already drawn; one with a role reaches the main screen and needs nothing.
    using GameBase::Login::controller::LoginController;
    using GameBase::Login::view::SelectRoleView;
    // Asked before the button is looked for, so an account with a role ends here untapped and
    // mMadeRole stays false.
    if (LoginController::LoginProgress == LoginController::LOGIN_STAT_MAIN_UI) {
        mStep = Step::Done;
        return;
    }
    const auto& screen = GameBase::Login::view::PlatFormLoginView::instance();
    if (mTap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(screen.get(), SelectRoleView::START_BUTTON)))
        mStep = Step::Done, mMadeRole = true;
}

}  // namespace app
