/*
 * Lays the bonds out as a vertically scrolling, single-column list whose cells are YingLingCombo
 * rows. A new cell receives its bond through the constructor, while an existing one is given
 * another through setInfo.
 */
#include "features/codex/Module/yingLingShare/view/YingLingComboList.h"

#include "features/codex/Module/yingLingShare/view/YingLingCombo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::yingLingShare::view {

YingLingComboList::YingLingComboList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

// The sizes are set before the base method runs, so that it finds this list's values.
void YingLingComboList::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    _rowSide = ROW_HEIGHT;
    _colSide = COLUMN_WIDTH;
    SimpleList::initGirdArgs();
}

YingLingComboList::DisplayObjectPtr YingLingComboList::fillCell(const runtime::Value& row) {
    return std::make_shared<YingLingCombo>(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

void YingLingComboList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    // A cell of another class is left untouched.
    if (auto* item = dynamic_cast<YingLingCombo*>(cell.get()))
        item->setInfo(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

}  // namespace Module::yingLingShare::view
