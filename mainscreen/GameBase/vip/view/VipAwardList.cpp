/*
 * Lays the awards out in one column of three visible rows and turns each award record into a
 * VipAwardCell. A cell that is reused gets its new record through the same updateView call as a
 * fresh one.
 */
#include "mainscreen/GameBase/vip/view/VipAwardList.h"

#include "mainscreen/GameBase/vip/view/VipAwardCell.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"

namespace GameBase::vip::view {

void VipAwardList::initGirdArgs() {
    _col = 1;
    _row = 3;
    _colSide = 566;
    _rowSide = 200;
    _colGap = 0;
    _rowGap = 3;
    SimpleList::initGirdArgs();
}

VipAwardList::DisplayObjectPtr VipAwardList::fillCell(const runtime::Value& award) {
    auto cell = std::make_shared<VipAwardCell>();
    cell->updateView(award.as<Socket::vipCmd::SCMDVIPAWARD>());
    return cell;
}

void VipAwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& award) {
    // A cell of any other type is left as it is.
    if (auto* pack = dynamic_cast<VipAwardCell*>(cell.get())) pack->updateView(award.as<Socket::vipCmd::SCMDVIPAWARD>());
}

}  // namespace GameBase::vip::view
