/*
 * Sets up a horizontal pager with a grid of one row and one column. The data entries are the page
 * views themselves: fillCell hands an entry back as its own cell, and unfillCell takes it off its
 * parent without disposing it.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::uiComponents::help::ScrollPanelHelp;

YLZiliaoList::YLZiliaoList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
}

void YLZiliaoList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowGap = 5;
    _colGap = 0;
    _rowSide = PAGE_HEIGHT;
    _colSide = PAGE_WIDTH;
    SimpleList::initGirdArgs();
}

YLZiliaoList::DisplayObjectPtr YLZiliaoList::fillCell(const runtime::Value& page) {
    return page.as<engine::display::DisplayObject>();
}

void YLZiliaoList::unfillCell(const DisplayObjectPtr& cell) {
    // An empty cell pointer is skipped.
    if (cell) cell->removeFromParent();
}

}  // namespace Module::YingLingNew::Ziliao::view
