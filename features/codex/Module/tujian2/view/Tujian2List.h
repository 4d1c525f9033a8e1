/*
 * Fixes the cell size and row count of the chapter list and supplies its cells.
 */
#pragma once
// Tujian2List0
#include "features/codex/Module/tujian2/view/Tujian2ColumnList.h"

namespace Module::tujian2::view {

class Tujian2List : public Tujian2ColumnList {
public:
    static constexpr int32_t CELL_WIDTH = 227;
    static constexpr int32_t CELL_HEIGHT = 52;
    static constexpr int32_t GAP = 5;
    // Fourteen rows of 52 with 13 gaps of 5 take 728 + 65 = 793.
    static constexpr int32_t ROWS = 14;

    explicit Tujian2List(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "Tujian2List"; }

    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::tujian2::view
