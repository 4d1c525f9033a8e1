#include "app/HeadlessNotices.h"

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"

namespace app {

bool HeadlessNotices::afterFrame(engine::core::Engine& engine) {
    if (!engine.stage()) return false;
    auto* panel = tour::HeadlessTap::find(engine.stage().get(), [](engine::display::DisplayObject& object) {
        return dynamic_cast<GameBase::Login::view::EnterNoticePanel*>(&object) != nullptr;
    });
    if (!panel) return false;
    mTap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(panel, "_btnConfirm"));
    return true;
}

}  // namespace app
