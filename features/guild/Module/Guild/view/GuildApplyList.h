/*
 * Declares a single-column list whose records are guild search entries and whose cells are
 * GuildApplyItem rows.
 */
#pragma once
// The apply page's guild list: one row of 595 x 112 a guild, 4 apart.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Guild::view {

class GuildApplyList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROW_HEIGHT = 112;
    static constexpr int32_t ROW_WIDTH = 595;
    static constexpr int32_t ROW_GAP = 4;
    // Three rows with the two gaps between them take 3 * 112 + 2 * 4 = 344 in height.
    static constexpr int32_t ROWS = 3;

    // The container is only passed on to the base list.
    explicit GuildApplyList(engine::display::DisplayObject* container = nullptr) : SimpleList(container) {}
    std::string className() const override { return "GuildApplyList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::Guild::view
