#pragma once
// The guild chat lines' list: rows of 595 x 140 overlapping by 3, three a page.
// Also the application list of the guild members page.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace GameBase::chat::view {

class ChatList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 140;
    static constexpr int32_t PAGE_SIZE = 3;
    static constexpr int32_t ROW_SPACE = -3;
    static constexpr double X = 28;
    static constexpr double Y = 40;

    explicit ChatList(int32_t unused = 0);
    std::string className() const override { return "ChatList"; }

    // The record is a ChatVo.
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
    // The applicants' account ids of the lines listed, in list order.
    std::vector<int32_t> applicants() const;
};

}  // namespace GameBase::chat::view
