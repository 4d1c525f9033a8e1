/*
 * Makes and refills the chapter cells, each a Tujian2Item filled from one chapter row.
 */
#include "features/codex/Module/tujian2/view/Tujian2List.h"

#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"

namespace Module::tujian2::view {

Tujian2List::Tujian2List(engine::display::DisplayObject* container)
    : Tujian2ColumnList(container, {.cellWidth = CELL_WIDTH, .cellHeight = CELL_HEIGHT, .gap = GAP, .rows = ROWS}) {}

Tujian2List::DisplayObjectPtr Tujian2List::fillCell(const runtime::Value& row) {
    // False picks the plain cell form; the window builds the header form itself for the open
    // chapter.
    return std::make_shared<Tujian2Item>(row.as<vo::TujianVo>(), false);
}

void Tujian2List::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    if (auto* item = dynamic_cast<Tujian2Item*>(cell.get())) item->setInfo(row.as<vo::TujianVo>());
}

}  // namespace Module::tujian2::view
