/*
 * A grid of one row and one column whose cell is a whole area page, so scrolling moves from area
 * to area; a new cell gets its own CopyFlagView and a reused one is handed the next area.
 */
#include "features/copy/Module/Copy/view/CopyFlagList.h"

#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "features/copy/Module/Copy/view/CopyFlagView.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Copy::view {

using ::common::uiComponents::help::ScrollPanelHelp;

CopyFlagList::CopyFlagList(engine::display::DisplayObject* container) : SimpleList(container) {
    if (auto* help = scrollHelp()) {
        help->correctFull = false;
        help->setIsTween(true);
        help->direction = ScrollPanelHelp::HORIZONTAL;
    }
    autoShowScollBar = false;
    barGap = 10;
}

// The page size and the zero gaps are in place before the base method runs.
void CopyFlagList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _colSide = PAGE_WIDTH;
    _rowSide = PAGE_HEIGHT;
    _rowGap = 0;
    _colGap = 0;
    pageSize = 1;
    SimpleList::initGirdArgs();
}

CopyFlagList::DisplayObjectPtr CopyFlagList::fillCell(const runtime::Value& data) {
    return std::make_shared<CopyFlagView>(data.as<::Module::Copy::Entry::model::AreaVo>());
}

void CopyFlagList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    // An empty cell, or one that is not an area page, is passed over.
    if (auto* page = dynamic_cast<CopyFlagView*>(cell.get()))
        page->areaVo(data.as<::Module::Copy::Entry::model::AreaVo>());
}

}  // namespace Module::Copy::view
