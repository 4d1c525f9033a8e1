/*
 * Gives the scrolling list base its grid measures and its bond cells. fillCell builds a cell
 * around a row, and updateCell passes another row to a cell that already exists, so a cell must be
 * able to redraw itself fully from setInfo.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboList.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboItem.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::uiComponents::help::ScrollPanelHelp;
using Start::model::vo::MercComboVo;

YLZiliaoComboList::YLZiliaoComboList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

// The measures are set before the base version is called, so it runs with these values.
void YLZiliaoComboList::initGirdArgs() {
    _row = 2;
    _col = 1;
    _rowGap = 30;
    _colGap = 0;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

YLZiliaoComboList::DisplayObjectPtr YLZiliaoComboList::fillCell(const runtime::Value& row) {
    return std::make_shared<YLZiliaoComboItem>(row.as<MercComboVo>());
}

void YLZiliaoComboList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    // A cell of another type fails the cast and is left as it is.
    if (auto* item = dynamic_cast<YLZiliaoComboItem*>(cell.get())) item->setInfo(row.as<MercComboVo>());
}

}  // namespace Module::YingLingNew::Ziliao::view
