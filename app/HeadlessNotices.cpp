/*
 * Watches the tips layer for a notice panel and has its confirm button tapped. The listeners only
 * raise a flag; the next frame searches the layer and keeps the result weakly, and later frames
 * work from that until the flag rises again.
 */
#include "app/HeadlessNotices.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"

namespace app {

bool HeadlessNotices::afterFrame(engine::core::Engine& engine) {
    using engine::display::DisplayObject;
    const std::shared_ptr<engine::display::Sprite>& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (!engine.stage() || !layer) return false;
    // The flag is raised by hand after a switch of layers, since whatever the new layer holds
    // already was added unheard.
    if (layer.get() != mLayer) {
        // "added" and "removed" bubble from any object below the layer up to it.
        mListening.clear();
        mLayer = layer.get();
        auto changed = engine::events::EventListener([this] { mChanged = true; });
        mListening += layer->addEventListener(engine::events::Event::ADDED, changed);
        mListening += layer->addEventListener(engine::events::Event::REMOVED, changed);
        mChanged = true;
    }
    if (mChanged) {
        mChanged = false;
        ++mSearches;
        DisplayObject* found = tour::HeadlessTap::find(layer.get(), [](DisplayObject& object) {
            return dynamic_cast<GameBase::Login::view::EnterNoticePanel*>(&object) != nullptr;
        });
        mPanel = found ? std::static_pointer_cast<DisplayObject>(found->shared_from_this()) : nullptr;
    }
    std::shared_ptr<DisplayObject> panel = mPanel.lock();
    // A panel destroyed or taken off the stage ends the wait without a new search.
    if (!panel || !panel->stage()) return false;
    mTap.tapWhenSettled(engine, tour::HeadlessTap::findNamed(panel.get(), "_btnConfirm"));
    return true;
}

}  // namespace app
