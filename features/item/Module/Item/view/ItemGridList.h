#pragma once
// A wearing page's grid of items: cells of one size in a few columns, scrolling
// vertically, paged by twelve. Its rows are item records boxed into values; the
// emblem and fairy grids differ only in their cells and sizes.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Item::view {

class ItemGridList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t PAGE = 12;

    using Item = std::shared_ptr<Record::ItemBase>;
    // The list's rows: item records boxed into values, and back (null for another value).
    static runtime::Value row(const Item& item);
    static Item itemOf(const runtime::Value& row);

    // Lists `items` in their order; a record listed before keeps its row, so a
    // refresh re-fills the cells instead of making new ones.
    void show(const std::vector<Item>& items);

    void initGirdArgs() override;

protected:
    struct Grid {
        int32_t columns, rows, cellWidth, cellHeight, rowGap;
    };
    ItemGridList(engine::display::DisplayObject* container, Grid grid);

private:
    Grid mGrid;
    // The row of each record listed now.
    std::map<const Record::ItemBase*, runtime::Value> mRowOf;
};

}  // namespace Module::Item::view
