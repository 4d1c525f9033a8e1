/*
 * Lays the talent panels out as a horizontal strip with a grid of one cell. The panels themselves
 * are the cells, so fillCell() hands its item straight back and unfillCell() only detaches it.
 */
#include "features/skill/Module/skill/view/talent/item/TalentList.h"

#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::skill::view::talent::item {

using ::common::uiComponents::help::ScrollPanelHelp;

TalentList::TalentList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ScrollPanelHelp::HORIZONTAL;
    }
}

void TalentList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowGap = 0;
    _colGap = 40;
    _rowSide = 340;
    _colSide = 620;
    // Comes last so that the base method finds the values set above.
    SimpleList::initGirdArgs();
}

TalentList::DisplayObjectPtr TalentList::fillCell(const runtime::Value& item) {
    return item.as<engine::display::DisplayObject>();
}

void TalentList::unfillCell(const DisplayObjectPtr& cell) {
    if (cell) cell->removeFromParent();
}

}  // namespace Module::skill::view::talent::item
