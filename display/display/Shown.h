#pragma once
// Shows or hides a part that a layout may lack: views look their parts up by
// name, and a missing one is simply nothing to show.
#include "display/display/DisplayObject.h"

namespace engine::display {

inline void setShown(DisplayObject* object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace engine::display
