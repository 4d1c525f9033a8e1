#pragma once
// The wear page's grid of fairies nobody wears: FairyItem cells, four rows
// visible; each cell takes the list's `mode`.
#include <cstdint>
#include <string>

#include "features/fairy/Module/Fairy/view/FairyGridList.h"

namespace Module::Fairy::view::wear {

class FairyWearList : public FairyGridList {
public:
    static constexpr int32_t ROWS = 4;

    // Build it with SimpleScroller::create<FairyWearList>(placeholder).
    explicit FairyWearList(engine::display::DisplayObject* container = nullptr) : FairyGridList(container, ROWS) {}
    std::string className() const override { return "FairyWearList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    // The screen number the cells mark their chosen fairy under.
    int32_t mode = 0;
};

}  // namespace Module::Fairy::view::wear
