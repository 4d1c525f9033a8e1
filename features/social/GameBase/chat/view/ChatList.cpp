/*
 * Turns chat records into rows and reads applicants back out of the same records. fillCell makes a
 * row for a record, and updateCell puts another record into an existing row. applicants goes by
 * the data provider and not by the rows, so it also covers lines scrolled out of view.
 */
#include "features/social/GameBase/chat/view/ChatList.h"

#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatTxtItem.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace GameBase::chat::view {

// With a spacing of -3, each row starts 137 below the one before.
ChatList::ChatList(int32_t) : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

ChatList::DisplayObjectPtr ChatList::fillCell(const runtime::Value& record) {
    return std::make_shared<ChatTxtItem>(record.as<model::ChatVo>());
}

void ChatList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    if (auto* row = dynamic_cast<ChatTxtItem*>(cell.get())) row->setChatVo(record.as<model::ChatVo>());
}

namespace {

// An application line carries its applicant as a one-element list: the list
// read as a number is its only element.
int32_t applicantOf(const runtime::Value& param) {
    // [42] and a plain 42 both give 42; an empty list or [4, 5] gives 0.
    if (param.isArray()) {
        const auto& list = *param.getArray();
        return list.size() == 1 ? list.front().toInt() : 0;
    }
    return param.toInt();
}

}  // namespace

std::vector<int32_t> ChatList::applicants() const {
    std::vector<int32_t> ids;
    const auto& provider = DataProvider();
    if (!provider || !provider->data()) return ids;
    // A record that yields no ChatVo is skipped.
    for (const auto& record : *provider->data())
        if (auto line = record.as<model::ChatVo>()) ids.push_back(applicantOf(line->param));
    return ids;
}

}  // namespace GameBase::chat::view
