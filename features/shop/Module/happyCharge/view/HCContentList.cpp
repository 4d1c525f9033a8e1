/*
 * Turns each data entry into an HCContentCell: fillCell makes a new cell, and updateCell gives an
 * existing one another entry through the same setInfo, so both paths draw alike.
 */
#include "features/shop/Module/happyCharge/view/HCContentList.h"

#include "features/shop/Module/happyCharge/view/HCContentCell.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"

namespace Module::happyCharge::view {

HCContentList::DisplayObjectPtr HCContentList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<HCContentCell>();
    cell->setInfo(data.as<Socket::itemCmd::SCMD1299Info>());
    return cell;
}

void HCContentList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<HCContentCell*>(renderer.get()))
        cell->setInfo(data.as<Socket::itemCmd::SCMD1299Info>());
}

}  // namespace Module::happyCharge::view
