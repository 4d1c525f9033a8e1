#include "features/codex/Module/tujian2/view/Tujian2ComboList.h"

#include "features/codex/Module/tujian2/view/Tujian2Combo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::tujian2::view {

Tujian2ComboList::Tujian2ComboList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    pageSize = 20;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

void Tujian2ComboList::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    _rowGap = GAP;
    _colGap = GAP;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

Tujian2ComboList::DisplayObjectPtr Tujian2ComboList::fillCell(const runtime::Value& row) {
    return std::make_shared<Tujian2Combo>(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

void Tujian2ComboList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    if (auto* item = dynamic_cast<Tujian2Combo*>(cell.get()))
        item->setInfo(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

}  // namespace Module::tujian2::view
