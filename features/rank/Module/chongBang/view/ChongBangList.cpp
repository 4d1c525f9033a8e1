/*
 * Lays the race rows out in a single vertical column and turns each row value into a
 * ChongBangCell, or refills a cell that already exists.
 */
#include "features/rank/Module/chongBang/view/ChongBangList.h"

#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangCell.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::chongBang::view {

void ChongBangList::initGirdArgs() {
    // The base runs first, so the values below win over any it sets.
    SimpleList::initGirdArgs();
    _col = 1;
    _row = 4;
    _colSide = 595;
    _rowSide = 105;
    _rowGap = 10;
    _colGap = 0;
    if (auto* help = scrollHelp()) help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
}

ChongBangList::DisplayObjectPtr ChongBangList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<ChongBangCell>();
    cell->setData(item.as<model::ChongBangVo>());
    return cell;
}

void ChongBangList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) {
    // A cell of another type is left untouched.
    if (auto* row = dynamic_cast<ChongBangCell*>(cell.get())) row->setData(item.as<model::ChongBangVo>());
}

}  // namespace Module::chongBang::view
