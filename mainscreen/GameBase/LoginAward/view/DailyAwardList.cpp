/*
 * Lays the list out as one column of three rows and turns boxed DWItemVo records into row views,
 * building them in fillCell and refreshing them in updateCell.
 */
#include "mainscreen/GameBase/LoginAward/view/DailyAwardList.h"

#include "mainscreen/GameBase/LoginAward/view/DailyawardItemView.h"

namespace GameBase::LoginAward::view {

void DailyAwardList::initGirdArgs() {
    // The sizes go in before the base call, so it already sees them.
    _colSide = 830;
    _rowSide = 115;
    _rowGap = 10;
    _row = 3;
    _col = 1;
    SimpleList::initGirdArgs();
}

DailyAwardList::DisplayObjectPtr DailyAwardList::fillCell(const runtime::Value& record) {
    const auto* day = record.unbox<model::DWItemVo>();
    return std::make_shared<DailyawardItemView>(day ? *day : model::DWItemVo{});
}

void DailyAwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    auto* row = dynamic_cast<DailyawardItemView*>(cell.get());
    if (const auto* day = record.unbox<model::DWItemVo>(); row && day) row->update(*day);
}

}  // namespace GameBase::LoginAward::view
