/*
 * Sets up a vertically scrolling grid and fills it with gem cells. The constructor fixes the
 * scrolling and page size, initGirdArgs hands the measures to the base list, and the two cell
 * methods unbox a record to make a cell or to refill one.
 */
#include "features/gem/Module/gem/composeView/GemCpList.h"

#include "features/gem/Module/gem/view/GemItem.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::gem::composeView {

GemCpList::GemCpList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    pageSize = PAGE;
}

// The measures are stored before the base method is called, so that it works with them.
void GemCpList::initGirdArgs() {
    _colGap = COL_GAP;
    _rowGap = ROW_GAP;
    _row = ROWS;
    _col = COLUMNS;
    _rowSide = CELL_SIDE;
    _colSide = CELL_SIDE;
    SimpleList::initGirdArgs();
}

GemCpList::DisplayObjectPtr GemCpList::fillCell(const runtime::Value& item) {
    return std::make_shared<view::GemItem>(view::GemList::unbox(item));
}

// A cell of another type is left untouched.
void GemCpList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* gem = dynamic_cast<view::GemItem*>(cell.get())) gem->setInfo(view::GemList::unbox(data));
}

}  // namespace Module::gem::composeView
