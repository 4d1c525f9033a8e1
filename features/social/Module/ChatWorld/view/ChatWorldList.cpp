/*
 * Builds and refreshes the chat rows for the list base class, turning each record into a
 * ChatWorldItem.
 */
#include "features/social/Module/ChatWorld/view/ChatWorldList.h"

#include "features/social/Module/ChatWorld/view/ChatWorldItem.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"

namespace Module::ChatWorld::view {

ChatWorldList::ChatWorldList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

ChatWorldList::DisplayObjectPtr ChatWorldList::fillCell(const runtime::Value& record) {
    return std::make_shared<ChatWorldItem>(record.as<vo::ChatWorldVo>());
}

void ChatWorldList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    auto* row = dynamic_cast<ChatWorldItem*>(cell.get());
    auto line = record.as<vo::ChatWorldVo>();
    // Copies the line because ChatWorldCtrl::handler4400 refills stored lines in place; the copy
    // keeps the row on the content it was given.
    if (row && line) row->setChatVo(std::make_shared<vo::ChatWorldVo>(*line));
}

}  // namespace Module::ChatWorld::view
