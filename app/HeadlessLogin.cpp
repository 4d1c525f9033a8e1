#include "app/HeadlessLogin.h"

#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"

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
    const auto& panel = screen->loginView();
    DisplayObject* button = panel && panel->stage() ? findNamed(panel.get(), LoginPanel::LOGIN_BUTTON) : nullptr;
    runtime::Rectangle bounds = button ? button->getBounds(engine.stage().get()) : runtime::Rectangle();
    if (tapWhenSettled(engine, button && button->visible(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2))
        mStep = Step::Done;
}

}  // namespace app
