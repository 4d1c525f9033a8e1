/*
 * Sets up a sideways, tweened pager without a scroll bar, whose grid is a single page-sized cell.
 * The page views handed in as data serve as the cells themselves, so fillCell creates nothing.
 */
#include "features/village/Module/village/view/VillageMainList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::village::view {

using ::common::uiComponents::help::ScrollPanelHelp;

VillageMainList::VillageMainList(engine::display::DisplayObject* container) : SimpleList(container) {
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
}

void VillageMainList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowGap = 5;
    _colGap = 0;
    _rowSide = PAGE_HEIGHT;
    _colSide = PAGE_WIDTH;
    SimpleList::initGirdArgs();
}

VillageMainList::DisplayObjectPtr VillageMainList::fillCell(const runtime::Value& page) {
    return page.as<engine::display::DisplayObject>();
}

void VillageMainList::unfillCell(const DisplayObjectPtr& cell) {
    // The page is only detached, not disposed, because the window still holds it in its own
    // members.
    if (cell) cell->removeFromParent();
}

}  // namespace Module::village::view
