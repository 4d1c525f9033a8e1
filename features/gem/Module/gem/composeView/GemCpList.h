#pragma once
// The composition page's gem grid: GemItem cells 100 by 100 in rows of five,
// two rows visible, scrolling vertically and made ten at a time. Its items
// are boxed ItemBase records (GemList::box).
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::gem::composeView {

class GemCpList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t ROWS = 2;
    static constexpr int32_t CELL_SIDE = 100;
    static constexpr int32_t ROW_GAP = 1;
    static constexpr int32_t COL_GAP = 3;
    static constexpr int32_t PAGE = 10;

    // Build it with SimpleScroller::create<GemCpList>(nullptr).
    explicit GemCpList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "GemCpList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::gem::composeView
