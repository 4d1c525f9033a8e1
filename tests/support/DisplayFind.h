#pragma once
// Finding what a screen shows, for tests that read pictures' contents: the
// first object of a name below a root, and the built cells of a list class.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "tests/support/LoopWait.h"

namespace testsupport {

// The first object named `name` at or below `root`, depth first; null when none.
inline engine::display::DisplayObject* namedIn(engine::display::DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    for (int32_t i = 0; container && i < container->numChildren(); ++i)
        if (auto* hit = namedIn(container->getChildAt(i), name)) return hit;
    return nullptr;
}

// The cells of class Cell at or below `root` whose layout is built and that hold an entry, depth first.
template <class Cell>
void builtCells(engine::display::DisplayObject* root, std::vector<Cell*>& found) {
    if (auto* cell = dynamic_cast<Cell*>(root); cell && cell->skin() && cell->data()) found.push_back(cell);
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    for (int32_t i = 0; container && i < container->numChildren(); ++i) builtCells(container->getChildAt(i), found);
}

// The built cells below `root` once `count` have come (or the wait ran out),
// turning the engine meanwhile; top to bottom, then left to right.
template <class Cell>
std::vector<Cell*> cellsOnceBuilt(engine::core::Engine& engine, engine::display::DisplayObject* root, size_t count) {
    std::vector<Cell*> found;
    runLoopUntil([&] {
        engine.advanceTime(0.05);
        found.clear();
        builtCells(root, found);
        return found.size() >= count;
    });
    std::stable_sort(found.begin(), found.end(),
                     [](Cell* a, Cell* b) { return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x()); });
    return found;
}

}  // namespace testsupport
