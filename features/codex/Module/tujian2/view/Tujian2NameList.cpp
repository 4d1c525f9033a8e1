#include "features/codex/Module/tujian2/view/Tujian2NameList.h"

#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::tujian2::view {

Tujian2NameList::Tujian2NameList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 10;
    pageSize = 20;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
}

void Tujian2NameList::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    _rowGap = GAP;
    _colGap = GAP;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

Tujian2NameList::DisplayObjectPtr Tujian2NameList::fillCell(const runtime::Value& row) {
    return std::make_shared<Tujian2NameItem>(row.as<vo::TujianVo>());
}

void Tujian2NameList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    if (auto* item = dynamic_cast<Tujian2NameItem*>(cell.get())) item->setInfo(row.as<vo::TujianVo>());
}

}  // namespace Module::tujian2::view
