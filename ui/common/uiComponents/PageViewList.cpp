/*
 * Sets up a one-by-one grid the size of a page on top of SimpleList, and hands the page objects
 * themselves back as cells, so nothing is created or recycled here.
 */
#include "ui/common/uiComponents/PageViewList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace common::uiComponents {

PageViewList::PageViewList(engine::display::DisplayObject* container, int32_t pageWidth, int32_t pageHeight,
                           int32_t rowGap)
    : SimpleList(container), mPageWidth(pageWidth), mPageHeight(pageHeight), mRowGap(rowGap) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
}

void PageViewList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowGap = mRowGap;
    _colGap = 0;
    _rowSide = mPageHeight;
    _colSide = mPageWidth;
    // The base runs last so that it finds the page's grid values already set.
    SimpleList::initGirdArgs();
}

PageViewList::DisplayObjectPtr PageViewList::fillCell(const runtime::Value& page) {
    // The data value must hold a display object.
    return page.as<engine::display::DisplayObject>();
}

void PageViewList::unfillCell(const DisplayObjectPtr& cell) {
    if (cell) cell->removeFromParent();
}

}  // namespace common::uiComponents
