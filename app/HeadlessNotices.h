#pragma once
// Closes, in a headless run, the entry notices the main screen opens at every
// login: once the panel's confirm button has settled it is tapped, as a player
// would after reading. The main screen's picture and the tour wait meanwhile.
// The panel shows on the tips layer; the layer is searched again only after
// something was added to it or removed from it, so a frame without a change
// walks nothing and allocates nothing.
#include <cstdint>
#include <memory>

#include "mainscreen/Tour/HeadlessTap.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::core {
class Engine;
}
namespace engine::display {
class DisplayObject;
}

namespace app {

class HeadlessNotices {
public:
    // Called after every frame once the game is logged in; true while a notice panel is up.
    bool afterFrame(engine::core::Engine& engine);
    // Searches of the tips layer so far (tests).
    uint32_t searches() const { return mSearches; }

private:
    tour::HeadlessTap mTap;
    const engine::display::DisplayObject* mLayer = nullptr;  // the tips layer listened to
    runtime::Subscriptions mListening;
    bool mChanged = true;
    std::weak_ptr<engine::display::DisplayObject> mPanel;
    uint32_t mSearches = 0;
};

}  // namespace app
