/*
 * Lays the packs out as one sideways row of five and passes the list's own SELECT event on to each
 * cell. A cell's listener is kept in mSelectListeners under the cell's address, from fillCell
 * until unfillCell, dispose or the destructor drops it.
 */
#include "mainscreen/GameBase/vip/view/VipLiBaoList.h"

#include "display/events/Event.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoCell.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::vip::view {

VipLiBaoList::VipLiBaoList(engine::display::DisplayObject* container) : SimpleList(container) {
    if (scrollHelp()) scrollHelp()->direction = common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
    setIsShowScrollBar(false);
}

VipLiBaoList::~VipLiBaoList() { mSelectListeners.clear(); }

void VipLiBaoList::initGirdArgs() {
    _col = 5;
    _row = 1;
    _colSide = 106;
    _rowSide = 160;
    _colGap = 2;
    SimpleList::initGirdArgs();
}

VipLiBaoList::DisplayObjectPtr VipLiBaoList::fillCell(const runtime::Value& row) {
    auto cell = std::make_shared<VipLiBaoCell>();
    cell->setVipLevelVo(row.as<model::VipLevelVo>());
    // The list holds the listener, so a shared pointer in it would keep the cell alive for as long
    // as the subscription lasts.
    std::weak_ptr<VipLiBaoCell> weak = cell;
    mSelectListeners[cell.get()] = addEventListener(
        engine::events::Event::SELECT, engine::events::EventListener([weak](engine::events::Event* event) {
            if (auto alive = weak.lock()) alive->onCellSelected(event);
        }));
    return cell;
}

void VipLiBaoList::unfillCell(const DisplayObjectPtr& cell) {
    // The key is a bare address, so the entry goes while the cell still exists.
    mSelectListeners.erase(cell.get());
    SimpleList::unfillCell(cell);
}

void VipLiBaoList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) {
    // The SELECT listener stays as it is: it belongs to the cell, which compares against its
    // current row.
    if (auto* pack = dynamic_cast<VipLiBaoCell*>(cell.get())) pack->setVipLevelVo(row.as<model::VipLevelVo>());
}

void VipLiBaoList::dispose() {
    mSelectListeners.clear();
    SimpleList::dispose();
}

}  // namespace GameBase::vip::view
