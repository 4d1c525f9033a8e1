#include "app/HeadlessLogin.h"

#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "login/GameBase/Login/view/SelectRoleView.h"

namespace app {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

DisplayObject* findNamed(DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    auto* container = dynamic_cast<DisplayObjectContainer*>(root);
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->numChildren(); ++i)
        if (DisplayObject* found = findNamed(container->getChildAt(i), name)) return found;
    return nullptr;
}

}  // namespace

bool HeadlessLogin::tapWhenSettled(engine::core::Engine& engine, bool targetShown, double x, double y) {
    auto* touches = engine.touchProcessor();
    if (!touches) return false;
    if (mPressed) {
        touches->enqueue(0, engine::events::TouchPhase::ENDED, mX, mY);
        mPressed = false;
        mSettled = 0;
        return true;
    }
    if (!targetShown) {
        mSettled = 0;
        return false;
    }
    if (++mSettled < SETTLE_FRAMES) return false;
    mX = x, mY = y;
    touches->enqueue(0, engine::events::TouchPhase::BEGAN, mX, mY);
    mPressed = true;
    return false;
}

void HeadlessLogin::afterFrame(engine::core::Engine& engine) {
    using GameBase::Login::view::LoginPanel;
    using GameBase::Login::view::PlatFormLoginView;
    if (mStep == Step::Done || !PlatFormLoginView::exists() || !engine.stage()) return;
    const auto& screen = PlatFormLoginView::instance();
    if (mStep == Step::Screen) {
        const auto& tip = screen->tip();
        bool shown = screen->isPop() && tip && tip->stage() && tip->visible();
        if (tapWhenSettled(engine, shown, engine.stage()->stageWidth() / 2.0, engine.stage()->stageHeight() / 2.0))
            mStep = Step::Panel;
        return;
    }
    if (mStep == Step::Role) return roleStep(engine);
    const auto& panel = screen->loginView();
    DisplayObject* button = panel && panel->stage() ? findNamed(panel.get(), LoginPanel::LOGIN_BUTTON) : nullptr;
    runtime::Rectangle bounds = button ? button->getBounds(engine.stage().get()) : runtime::Rectangle();
    if (tapWhenSettled(engine, button && button->visible(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2))
        mStep = Step::Role;
}

void HeadlessLogin::roleStep(engine::core::Engine& engine) {
    // An account without a role gets the starting-hero panel, its hero and name
    // already drawn; one with a role reaches the main screen and needs nothing.
    using GameBase::Login::controller::LoginController;
    using GameBase::Login::view::SelectRoleView;
    if (LoginController::LoginProgress == LoginController::LOGIN_STAT_MAIN_UI) {
        mStep = Step::Done;
        return;
    }
    const auto& screen = GameBase::Login::view::PlatFormLoginView::instance();
    DisplayObject* start = findNamed(screen.get(), SelectRoleView::START_BUTTON);
    const bool ready = start && start->stage() && start->visible() && start->touchable();
    runtime::Rectangle bounds = ready ? start->getBounds(engine.stage().get()) : runtime::Rectangle();
    if (tapWhenSettled(engine, ready, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2)) mStep = Step::Done;
}

}  // namespace app
