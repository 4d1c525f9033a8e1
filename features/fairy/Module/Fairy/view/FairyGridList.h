#pragma once
// The fairy pages' grid of fairies nobody wears: two columns of cells 105 by 106
// (rows overlapping by 6), scrolling vertically, paged by twelve. The wear and
// level-up grids differ only in their cells and the rows they show.
#include <cstdint>

#include "features/item/Module/Item/view/ItemGridList.h"

namespace Module::Fairy::view {

class FairyGridList : public Module::Item::view::ItemGridList {
public:
    static constexpr int32_t COLUMNS = 2;
    static constexpr int32_t CELL_WIDTH = 105;
    static constexpr int32_t CELL_HEIGHT = 106;
    static constexpr int32_t ROW_GAP = -6;

protected:
    FairyGridList(engine::display::DisplayObject* container, int32_t rows)
        : ItemGridList(container, {COLUMNS, rows, CELL_WIDTH, CELL_HEIGHT, ROW_GAP}) {}
};

}  // namespace Module::Fairy::view
