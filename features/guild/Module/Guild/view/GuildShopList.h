#pragma once
// The guild shop's goods list: cells of 595 x 115, 9 apart; a new list of
// goods keeps the scroll position.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Guild::view {

class GuildShopList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 115;
    static constexpr int32_t PAGE_SIZE = 3;
    static constexpr int32_t ROW_SPACE = 9;

    explicit GuildShopList(engine::display::DisplayObject* unused = nullptr);
    std::string className() const override { return "GuildShopList"; }

    // The record is an SCMD1151Info.
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::Guild::view
