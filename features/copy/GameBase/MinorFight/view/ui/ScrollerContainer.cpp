/*
 * Adapts the list base to a single fixed cell that shows a display object handed in as data.
 */
#include "features/copy/GameBase/MinorFight/view/ui/ScrollerContainer.h"

#include "display/display/DisplayObjectContainer.h"

namespace GameBase::MinorFight::view::ui {

ScrollerContainer::ScrollerContainer(engine::display::DisplayObjectContainer*)
    : LMList(CELL_SIZE, CELL_SIZE, 1, 0, 1, 1, 0, 0) {}

// Data that holds no display object gives a null cell.
ScrollerContainer::DisplayObjectPtr ScrollerContainer::fillCell(const runtime::Value& data) {
    return data.as<engine::display::DisplayObject>();
}

}  // namespace GameBase::MinorFight::view::ui
