#pragma once
// The wearing screen's grid of unworn emblems: three columns of EmblemItem cells
// 106 by 99, three rows visible, scrolling vertically, paged by twelve; each
// cell takes the list's `mode`.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::emblem::wear {

class EmblemList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 3;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t CELL_WIDTH = 106;
    static constexpr int32_t CELL_HEIGHT = 99;
    static constexpr int32_t PAGE = 12;

    // Build it with SimpleScroller::create<EmblemList>(placeholder).
    explicit EmblemList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "EmblemList"; }

    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    // The list's rows: item records boxed into values, and back (null for another value).
    static runtime::Value row(const Item& item);
    static Item itemOf(const runtime::Value& row);

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    // The screen number the cells mark their chosen emblem under.
    int32_t mode = 0;
};

}  // namespace Module::emblem::wear
