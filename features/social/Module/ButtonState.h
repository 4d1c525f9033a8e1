/*
 * Sets and reads the enabled state through a plain display object pointer. The two ButtonBase
 * instantiations are unrelated types, so each needs its own cast.
 */
#pragma once
// The enabled state of a layout's push button, whichever base it was built on.
#include "display/display/ButtonBase.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"

namespace Module::social {

// Null or an object of neither type is left alone.
inline void setButtonEnabled(engine::display::DisplayObject* object, bool enabled) {
    if (auto* b = dynamic_cast<engine::display::ButtonBase<engine::display::DisplayObjectContainer>*>(object))
        b->setEnabled(enabled);
    else if (auto* s = dynamic_cast<engine::display::ButtonBase<engine::display::Sprite>*>(object))
        s->setEnabled(enabled);
}

inline bool buttonEnabled(const engine::display::DisplayObject* object) {
    if (auto* b = dynamic_cast<const engine::display::ButtonBase<engine::display::DisplayObjectContainer>*>(object))
        return b->enabled();
    if (auto* s = dynamic_cast<const engine::display::ButtonBase<engine::display::Sprite>*>(object))
        return s->enabled();
    // Null and non-buttons read as disabled, so false does not prove that a button is there.
    return false;
}

}  // namespace Module::social
