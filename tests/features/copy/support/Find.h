#pragma once
// A named descendant of a display object, searched depth first; null when none.
#include <string>

#include "display/display/DisplayObjectContainer.h"

namespace copytest {

template <class T = engine::display::DisplayObject>
T* findNamed(engine::display::DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name)
        if (auto* hit = dynamic_cast<T*>(root)) return hit;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->numChildren(); ++i)
        if (auto* hit = findNamed<T>(container->getChildAt(i), name)) return hit;
    return nullptr;
}

}  // namespace copytest
