/*
 * Lays the friends out as a single column and asks for a player's card when a row is selected.
 * Records become rows through fillCell, or go into an existing row through updateCell. Selecting
 * only sends the request; nothing opens here.
 */
#include "features/social/Module/friend/view/FriendList.h"

#include "display/events/Event.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/friend/view/LianXiRenCellRender.h"

namespace Module::friend_::view {

void FriendList::initGirdArgs() {
    // The base sets its values first, so that those below override them.
    SimpleList::initGirdArgs();
    barGap = BAR_GAP;
    pageSize = PAGE_SIZE;
    _colGap = 0;
    _rowGap = ROW_GAP;
    _row = ROWS;
    _col = 1;
    _rowSide = ROW_HEIGHT;
    _colSide = ROW_WIDTH;
    // Keeps one listener if this runs again; a second would send each request twice.
    if (!mSelect.active())
        mSelect = addEventListener(
            "select", engine::events::EventListener([this](engine::events::Event* e) { onSelectHandler(e->data()); }));
}

FriendList::DisplayObjectPtr FriendList::fillCell(const runtime::Value& record) {
    auto row = std::make_shared<LianXiRenCellRender>();
    row->setData(record);
    return row;
}

void FriendList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    // A cell of another type is left untouched.
    if (auto* row = dynamic_cast<LianXiRenCellRender*>(cell.get())) row->setData(record);
}

void FriendList::onSelectHandler(const runtime::Value& record) {
    // A selection without a record carries no id to ask for.
    if (!record.isMap()) return;
    request::FriendRequest::instance()->requestFriendInfo(record.get("id").toInt());
}

void FriendList::dispose() {
    // The listener captures this, so it is cancelled before the base is torn down.
    mSelect.cancel();
    SimpleList::dispose();
}

}  // namespace Module::friend_::view
