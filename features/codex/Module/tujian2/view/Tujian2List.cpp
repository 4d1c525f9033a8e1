#include "features/codex/Module/tujian2/view/Tujian2List.h"

#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::tujian2::view {

Tujian2List::Tujian2List(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    pageSize = 20;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

void Tujian2List::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    _rowGap = GAP;
    _colGap = GAP;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

Tujian2List::DisplayObjectPtr Tujian2List::fillCell(const runtime::Value& row) {
    return std::make_shared<Tujian2Item>(row.as<vo::TujianVo>(), false);
}

void Tujian2List::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    if (auto* item = dynamic_cast<Tujian2Item*>(cell.get())) item->setInfo(row.as<vo::TujianVo>());
}

}  // namespace Module::tujian2::view
