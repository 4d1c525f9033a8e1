#pragma once
// The level-up page's grid of fairies nobody wears: two columns of FairyUpItem
// cells 105 by 106 (rows overlapping by 6), three rows visible, scrolling
// vertically, paged by twelve.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Fairy::view::upLv {

class FairyUpList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 2;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t CELL_WIDTH = 105;
    static constexpr int32_t CELL_HEIGHT = 106;
    static constexpr int32_t ROW_GAP = -6;
    static constexpr int32_t PAGE = 12;

    // Build it with SimpleScroller::create<FairyUpList>(placeholder).
    explicit FairyUpList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "FairyUpList"; }

    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    // The list's rows: item records boxed into values, and back (null for another value).
    static runtime::Value row(const Item& item);
    static Item itemOf(const runtime::Value& row);

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::Fairy::view::upLv
