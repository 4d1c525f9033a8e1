/*
 * Makes and refills the bond cells, unwrapping each row value to a bond for a Tujian2Combo.
 */
#include "features/codex/Module/tujian2/view/Tujian2ComboList.h"

#include "features/codex/Module/tujian2/view/Tujian2Combo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"

namespace Module::tujian2::view {

Tujian2ComboList::Tujian2ComboList(engine::display::DisplayObject* container)
    : Tujian2ColumnList(container, {.cellWidth = CELL_WIDTH, .cellHeight = CELL_HEIGHT, .gap = GAP, .rows = ROWS}) {}

Tujian2ComboList::DisplayObjectPtr Tujian2ComboList::fillCell(const runtime::Value& row) {
    return std::make_shared<Tujian2Combo>(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

void Tujian2ComboList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    // A reused cell rebuilds its whole line here, which also matters for an unchanged bond, since
    // the line depends on the hero shown.
    if (auto* item = dynamic_cast<Tujian2Combo*>(cell.get()))
        item->setInfo(row.as<YingLingNew::Start::model::vo::MercComboVo>());
}

}  // namespace Module::tujian2::view
