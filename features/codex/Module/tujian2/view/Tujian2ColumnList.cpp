/*
 * Turns a fixed grid description into the settings of a one-column SimpleList.
 */
#include "features/codex/Module/tujian2/view/Tujian2ColumnList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::tujian2::view {

Tujian2ColumnList::Tujian2ColumnList(engine::display::DisplayObject* container, Grid grid)
    : SimpleList(container), _grid(grid) {
    barGap = 10;
    pageSize = 20;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

void Tujian2ColumnList::initGirdArgs() {
    // The grid fields are filled before the base method runs, so that it starts from this list's
    // sizes; the single gap serves both directions.
    _row = _grid.rows;
    _col = 1;
    _rowGap = _grid.gap;
    _colGap = _grid.gap;
    _rowSide = _grid.cellHeight;
    _colSide = _grid.cellWidth;
    SimpleList::initGirdArgs();
}

}  // namespace Module::tujian2::view
