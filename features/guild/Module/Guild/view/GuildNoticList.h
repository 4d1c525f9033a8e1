/*
 * Declares a list that draws a donation notice as one line of text, building a row for a new cell
 * and rewriting it in place for a reused one.
 */
#pragma once
// The donation notices: one coloured line a notice, "<name> 增加了 <devote> 贡献度".
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace engine::display {
class DisplayObject;
}

namespace Module::Guild::view {

class GuildNoticList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 280;
    static constexpr int32_t ITEM_HEIGHT = 40;
    static constexpr int32_t PAGE_SIZE = 5;
    static constexpr int32_t FONT_SIZE = 25;
    static constexpr double LINE_GAP = 3;
    static constexpr uint32_t NAME_COLOR = 0xFBCD00;
    static constexpr uint32_t DEVOTE_COLOR = 0x0CDE01;
    static constexpr const char* ADDED = "增加了";
    static constexpr const char* DEVOTE = "贡献度";

    // The constructor ignores its argument; the list is sized from the constants above.
    explicit GuildNoticList(engine::display::DisplayObject* unused = nullptr);
    std::string className() const override { return "GuildNoticList"; }

    // The record is an SCMD1155Info.
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    // Rewrites the given row and returns nothing, so the font size stays as fillCell set it.
    void updateCell(const DisplayObjectPtr& row, const runtime::Value& record) override;
};

}  // namespace Module::Guild::view
