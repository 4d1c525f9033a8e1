/*
 * Fixes the cell size and row count of the hero list and supplies its cells.
 */
#pragma once
// Tujian2NameList0
#include "features/codex/Module/tujian2/view/Tujian2ColumnList.h"

namespace Module::tujian2::view {

class Tujian2NameList : public Tujian2ColumnList {
public:
    static constexpr int32_t CELL_WIDTH = 219;
    static constexpr int32_t CELL_HEIGHT = 50;
    static constexpr int32_t GAP = 0;
    // Fifteen rows of 50 without gaps take 750.
    static constexpr int32_t ROWS = 15;

    explicit Tujian2NameList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "Tujian2NameList"; }

    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::tujian2::view
