#pragma once
// The wearing screen's grid of unworn emblems: three columns of EmblemItem cells
// 106 by 99, three rows visible, scrolling vertically, paged by twelve; each
// cell takes the list's `mode`.
#include <cstdint>
#include <string>

#include "features/item/Module/Item/view/ItemGridList.h"

namespace Module::emblem::wear {

class EmblemList : public Module::Item::view::ItemGridList {
public:
    static constexpr int32_t COLUMNS = 3;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t CELL_WIDTH = 106;
    static constexpr int32_t CELL_HEIGHT = 99;

    // Build it with SimpleScroller::create<EmblemList>(placeholder).
    explicit EmblemList(engine::display::DisplayObject* container = nullptr)
        : ItemGridList(container, {COLUMNS, ROWS, CELL_WIDTH, CELL_HEIGHT, 0}) {}
    std::string className() const override { return "EmblemList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    // The screen number the cells mark their chosen emblem under.
    int32_t mode = 0;
};

}  // namespace Module::emblem::wear
