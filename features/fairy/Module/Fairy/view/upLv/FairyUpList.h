#pragma once
// The level-up page's grid of fairies nobody wears: FairyUpItem cells, three
// rows visible.
#include <cstdint>
#include <string>

#include "features/fairy/Module/Fairy/view/FairyGridList.h"

namespace Module::Fairy::view::upLv {

class FairyUpList : public FairyGridList {
public:
    static constexpr int32_t ROWS = 3;

    // Build it with SimpleScroller::create<FairyUpList>(placeholder).
    explicit FairyUpList(engine::display::DisplayObject* container = nullptr) : FairyGridList(container, ROWS) {}
    std::string className() const override { return "FairyUpList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::Fairy::view::upLv
