/*
 * Feeds a sideways strip of combo cells: this code supplies the grid's numbers, creates a cell for
 * an entry and refills a cell that already exists. An entry arrives as a boxed shared pointer,
 * which infoOf unpacks for both paths.
 */
#include "features/village/Module/village/view/VillageBuildComboList.h"

#include <memory>

#include "features/village/Module/village/view/VillageBuildComboItem.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::village::view {

namespace {

// A value that does not hold this pointer type gives a null info instead of failing.
VillageBuildComboItem::Info infoOf(const runtime::Value& item) {
    const auto* boxed = item.unbox<VillageBuildComboItem::Info>();
    return boxed ? *boxed : nullptr;
}

}  // namespace

VillageBuildComboList::VillageBuildComboList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    pageSize = COLUMNS;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
}

void VillageBuildComboList::initGirdArgs() {
    _row = 1;
    _col = COLUMNS;
    _rowGap = 0;
    _colGap = 0;
    // The row side is the height and the column side the width: five columns of 113 without gaps
    // span 565.
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

VillageBuildComboList::DisplayObjectPtr VillageBuildComboList::fillCell(const runtime::Value& item) {
    return std::make_shared<VillageBuildComboItem>(infoOf(item));
}

void VillageBuildComboList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) {
    if (auto* combo = dynamic_cast<VillageBuildComboItem*>(cell.get())) combo->setInfo(infoOf(item));
}

}  // namespace Module::village::view
