#pragma once
// The world chat list: rows of 595 x 140 overlapping by 3, three a page; a
// reused row gets its own copy of the line.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::ChatWorld::view {

class ChatWorldList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 140;
    static constexpr int32_t PAGE_SIZE = 3;
    static constexpr int32_t ROW_SPACE = -3;
    static constexpr double X = 28;
    static constexpr double Y = 35;

    ChatWorldList();
    std::string className() const override { return "ChatWorldList"; }

    // The record is a ChatWorldVo.
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::ChatWorld::view
