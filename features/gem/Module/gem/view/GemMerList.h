#pragma once
// The inlay page's horizontal hero strip: one row of five GemMer cells 101 by
// 116 with gaps of 8, paged by five, raising "select" with the touched hero.
#include <cstdint>
#include <string>

#include "features/hero/Module/YingLingNew/common/HeroStripList.h"

namespace Module::gem::view {

class GemMerList : public YingLingNew::common::HeroStripList {
public:
    static constexpr int32_t CELL_WIDTH = 101;
    static constexpr int32_t CELL_HEIGHT = 116;
    static constexpr int32_t GAP = 8;

    // Build it with SimpleScroller::create<GemMerList>(nullptr).
    explicit GemMerList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "GemMerList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::gem::view
