#pragma once
// The item picker's grid of sellable bag items: five columns, four rows a page.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Trade::view {

class TradeTabList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLS = 5, ROWS = 4, ROW_SIDE = 95, COL_SIDE = 99, GAP = 5, PAGE = 20, BAR_GAP = 10;

    // Build it with SimpleScroller::create<TradeTabList>(holder).
    explicit TradeTabList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "TradeTabList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

protected:
    void created() override;
};

}  // namespace Module::Trade::view
