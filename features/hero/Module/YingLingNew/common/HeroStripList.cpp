/*
 * Sets up a one-row horizontal strip: the constructor keeps the cell metrics and the scroll
 * behaviour, and initGirdArgs later hands those metrics to the grid fields it shares with
 * SimpleList.
 */
#include "features/hero/Module/YingLingNew/common/HeroStripList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::YingLingNew::common {

HeroStripList::HeroStripList(engine::display::DisplayObject* container, int32_t cellWidth, int32_t cellHeight,
                             int32_t rowGap, int32_t columnGap)
    : SimpleList(container),
      mCellWidth(cellWidth),
      mCellHeight(cellHeight),
      mRowGap(rowGap),
      mColumnGap(columnGap) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    // One page is one full row, so paging moves by whole groups of five cells.
    pageSize = COLUMNS;
}

void HeroStripList::initGirdArgs() {
    // The fields are filled before the base step runs, so that it works with this strip's grid. A
    // row's side is the cell height and a column's side the cell width.
    _row = 1;
    _col = COLUMNS;
    _rowGap = mRowGap;
    _colGap = mColumnGap;
    _rowSide = mCellHeight;
    _colSide = mCellWidth;
    SimpleList::initGirdArgs();
}

}  // namespace Module::YingLingNew::common
