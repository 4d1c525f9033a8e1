/*
 * Fixes the cell size and row count of the bond list and supplies its cells.
 */
#pragma once
// Tujian2ComboList0
#include "features/codex/Module/tujian2/view/Tujian2ColumnList.h"

namespace Module::tujian2::view {

class Tujian2ComboList : public Tujian2ColumnList {
public:
    static constexpr int32_t CELL_WIDTH = 275;
    static constexpr int32_t CELL_HEIGHT = 60;
    static constexpr int32_t GAP = 5;
    // Three rows of 60 with two gaps of 5 take 190. The window also compares the bond count with
    // this to decide on a scroll bar.
    static constexpr int32_t ROWS = 3;

    explicit Tujian2ComboList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "Tujian2ComboList"; }

    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::tujian2::view
