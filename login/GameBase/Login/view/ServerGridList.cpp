/*
 * Shows the server records as a grid of cells and turns a selected cell into a notification that
 * carries its record. SelectServerPanel listens for it, applies the address and closes, so the
 * grid itself writes no more than the account's server id, and does that before notifying.
 */
#include "login/GameBase/Login/view/ServerGridList.h"

#include "core/Config/AccountInfo.h"
#include "display/events/Event.h"
#include "login/GameBase/Login/view/LoginCellRender.h"
#include "login/GameBase/Login/view/SelectServerPanel.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::Login::view {

ServerGridList::ServerGridList(engine::display::DisplayObject* placeholder) : SimpleList(placeholder) {
    barGap = BAR_GAP;
    if (auto* help = scrollHelp()) help->setIsTween(true);
}

void ServerGridList::initGirdArgs() {
    SimpleList::initGirdArgs();
    // Two columns by three rows give the page of 6; a row is 220 + 3 + 220 = 443 wide.
    _col = 2;
    _row = 3;
    pageSize = 6;
    _colSide = 220;
    _rowSide = 55;
    _colGap = 3;
    _rowGap = 25;
    mSelect = addEventListener(engine::events::Event::SELECT,
                               engine::events::EventListener(this, &ServerGridList::onSelectHandler));
}

ServerGridList::DisplayObjectPtr ServerGridList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<LoginCellRender>();
    cell->setData(item);
    return cell;
}

// Refills an existing cell with another record instead of building a new one.
void ServerGridList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* render = dynamic_cast<LoginCellRender*>(cell.get())) render->setData(data);
}

void ServerGridList::onSelectHandler(engine::events::Event* event) {
    runtime::Value record = event->data();
    if (record.isNullish()) return;
    if (!SelectServerPanel::isBlocked(record)) Config::AccountInfo::serverId = record.get("id").toInt();
    common::Events::GameDispatcher::sendNotify(SelectServerPanel::SELECT_SERVER_ID, record);
}

}  // namespace GameBase::Login::view
