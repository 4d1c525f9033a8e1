/*
 * Shows ready-made line-up pages as the cells of a horizontal one-by-one grid, so the list neither
 * builds nor disposes of them.
 */
#include "mainscreen/Module/mainpage/view/MainMateList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::mainpage::view {

using common::uiComponents::help::ScrollPanelHelp;

MainMateList::MainMateList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ScrollPanelHelp::HORIZONTAL;
    }
}

void MainMateList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowGap = 0;
    _colGap = 40;
    _rowSide = 187;
    _colSide = 580;
    SimpleList::initGirdArgs();
}

// The record already holds the page object, so the cell is that same object and not a new one.
MainMateList::DisplayObjectPtr MainMateList::fillCell(const runtime::Value& page) {
    return page.as<engine::display::DisplayObject>();
}

void MainMateList::unfillCell(const DisplayObjectPtr& cell) {
    // Detaching is enough, and the same page can be put back by a later fillCell.
    if (cell) cell->removeFromParent();
}

}  // namespace Module::mainpage::view
