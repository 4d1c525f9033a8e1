#include "features/village/Module/village/view/VillageMainView.h"

#include <memory>

#include "display/display/Quad.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::village::view {

VillageMainView::VillageMainView() : PopContainer(1, 0, 0) {
    setKey(GameBase::WindowMgr::model::PopKey::VILLAGE_MAIN);
    // The window hides the home page and has nothing of its own yet: a tap
    // anywhere closes it, so the player is never left on an empty screen.
    auto cover = std::make_shared<engine::display::Quad>(DEFAULT_WIDTH, DEFAULT_HEIGHT, 0x000000);
    addChild(cover);
    mTouch += cover->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([this, target = cover.get()](engine::events::Event* e) {
            auto* touch = static_cast<engine::events::TouchEvent*>(e);
            if (touch->getTouch(target, engine::events::TouchPhase::ENDED)) setIsPop(false);
        }));
}

}  // namespace Module::village::view
