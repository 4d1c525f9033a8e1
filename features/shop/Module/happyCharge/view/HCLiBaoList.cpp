/*
 * Lays out the pack cells in one sideways row and relays the list's own "select" event to them.
 * Each cell gets its own subscription, stored in mSelects under the cell's address from fillCell
 * until unfillCell.
 */
#include "features/shop/Module/happyCharge/view/HCLiBaoList.h"

#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::happyCharge::view {

HCLiBaoList::HCLiBaoList(engine::display::DisplayObject* container) : SimpleList(container) {
    if (auto* help = scrollHelp()) help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
}

HCLiBaoList::~HCLiBaoList() { mSelects.clear(); }

void HCLiBaoList::initGirdArgs() {
    _colSide = CELL_WIDTH;
    _rowSide = CELL_HEIGHT;
    _colGap = GAP;
    _col = COLUMNS;
    _row = 1;
    // The base call comes last, after the sizes it inherits are set. Five cells and four gaps span
    // 5 * 106 + 4 * 2 = 538.
    SimpleList::initGirdArgs();
}

HCLiBaoList::DisplayObjectPtr HCLiBaoList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<HCLibaoCell>();
    cell->setInfo(data.as<model::ChargeCfgVo>());
    // The listener holds the cell weakly, so the subscription neither keeps a dropped cell alive
    // nor calls into a destroyed one.
    std::weak_ptr<HCLibaoCell> weak = cell;
    mSelects[cell.get()] = addEventListener(
        SELECT, engine::events::EventListener([weak](engine::events::Event*, const runtime::Value& payload) {
            if (auto c = weak.lock()) c->onCellSelected(payload);
        }));
    return cell;
}

void HCLiBaoList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* c = dynamic_cast<HCLibaoCell*>(cell.get())) c->setInfo(data.as<model::ChargeCfgVo>());
}

void HCLiBaoList::unfillCell(const DisplayObjectPtr& cell) {
    mSelects.erase(cell.get());
    SimpleList::unfillCell(cell);
}

}  // namespace Module::happyCharge::view
