#pragma once
// The fairy pages' grid of fairies nobody wears: two columns of cells 105 by 106
// (rows overlapping by 6), scrolling vertically, paged by twelve. The wear and
// level-up grids differ only in their cells and the rows they show.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Fairy::view {

class FairyGridList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 2;
    static constexpr int32_t CELL_WIDTH = 105;
    static constexpr int32_t CELL_HEIGHT = 106;
    static constexpr int32_t ROW_GAP = -6;
    static constexpr int32_t PAGE = 12;

    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    // The list's rows: item records boxed into values, and back (null for another value).
    static runtime::Value row(const Item& item);
    static Item itemOf(const runtime::Value& row);

    // Lists `items` in their order; a record listed before keeps its row, so a
    // refresh re-fills the cells instead of making new ones.
    void show(const std::vector<Item>& items);

    void initGirdArgs() override;

protected:
    FairyGridList(engine::display::DisplayObject* container, int32_t rows);

private:
    int32_t mRows;
    // The row of each record listed now.
    std::map<const Module::Item::Record::ItemBase*, runtime::Value> mRowOf;
};

}  // namespace Module::Fairy::view
