/*
 * Lays the rivals out as a single row of fixed-size cells and connects boxed records to
 * ArenaHeadItem, which is created for a new cell and refilled for a reused one.
 */
#include "features/arena/Module/arena/view/arena/ArenaHeadList.h"

#include "features/arena/Module/arena/view/arena/ArenaHeadItem.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::arena::view::arena {

ArenaHeadList::ArenaHeadList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    // The scroll helper may be absent, and its settings are then skipped.
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
    }
    setIsShowScrollBar(false);
}

void ArenaHeadList::initGirdArgs() {
    _rowGap = 0;
    _colGap = 0;
    _row = 1;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    // The base runs last, after the grid values above are set.
    SimpleList::initGirdArgs();
}

ArenaHeadList::DisplayObjectPtr ArenaHeadList::fillCell(const runtime::Value& record) {
    return std::make_shared<ArenaHeadItem>(unbox(record));
}

void ArenaHeadList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    // A renderer of another class is left unchanged.
    if (auto* item = dynamic_cast<ArenaHeadItem*>(cell.get())) item->update(unbox(record));
}

}  // namespace Module::arena::view::arena
