/*
 * Makes and refills the hero cells of the open chapter, each a Tujian2NameItem.
 */
#include "features/codex/Module/tujian2/view/Tujian2NameList.h"

#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"

namespace Module::tujian2::view {

Tujian2NameList::Tujian2NameList(engine::display::DisplayObject* container)
    : Tujian2ColumnList(container, {.cellWidth = CELL_WIDTH, .cellHeight = CELL_HEIGHT, .gap = GAP, .rows = ROWS}) {}

Tujian2NameList::DisplayObjectPtr Tujian2NameList::fillCell(const runtime::Value& row) {
    return std::make_shared<Tujian2NameItem>(row.as<vo::TujianVo>());
}

void Tujian2NameList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    // Refilling also moves the selection mark, since setInfo compares the row with the model's
    // shown config; the window relies on this after a choice.
    if (auto* item = dynamic_cast<Tujian2NameItem*>(cell.get())) item->setInfo(row.as<vo::TujianVo>());
}

}  // namespace Module::tujian2::view
