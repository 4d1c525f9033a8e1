#pragma once
// The friends page's list: one row of 595 x 116 a player, four a page, 5
// apart. A tap on a row (not on its buttons) asks for that player's card.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::friend_::view {

class FriendList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t BAR_GAP = 10;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROWS = 4;
    static constexpr int32_t ROW_GAP = 5;
    static constexpr int32_t ROW_HEIGHT = 116;
    static constexpr int32_t ROW_WIDTH = 595;

    explicit FriendList(engine::display::DisplayObject* container = nullptr) : SimpleList(container) {}
    std::string className() const override { return "FriendList"; }

    void initGirdArgs() override;
    // The record is a row object (FriendView::getObj).
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
    void onSelectHandler(const runtime::Value& record);
    void dispose() override;

private:
    runtime::Subscription mSelect;
};

}  // namespace Module::friend_::view
