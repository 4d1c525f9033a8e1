/*
 * Adds the tip to a container, gives it its layout and wires its two buttons.
 */
#include "login/GameBase/Login/view/MobileTip.h"

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Login::view {

void MobileTip::addToStage(engine::display::DisplayObjectContainer* container) {
    if (!container) return;
    // shared_from_this needs a tip already owned by a shared_ptr; on one that is not, it throws.
    container->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    setUiRPath(LAYOUT);
}

void MobileTip::removeFromStage() {
    // Goes further than the cancel button, which hides the tip without disposing it.
    removeFromParent();
    dispose();
}

void MobileTip::onInitView() {
    bindTouchEvent("okBtn", TouchFunction([](engine::events::TouchEvent*) { runtime::trace("touch -> okBtn"); }),
                   "cancelBtn", TouchFunction([this](engine::events::TouchEvent*) {
                       runtime::trace("touch -> cancelBtn");
                       hide();
                   }));
}

}  // namespace GameBase::Login::view
