#pragma once
// The awakening screen's hero strip: the emblem hero strip (one row of five,
// scrolled sideways with easing, no bar, "select" with the touched hero's
// record) with the awakening cells, 101 by 111 and 8 apart.
#include <cstdint>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemMerList.h"

namespace Module::vocationAwake::view::item {

class VocationMerList : public Module::emblem::wear::EmblemMerList {
public:
    static constexpr int32_t CELL_WIDTH = 101 + 8, CELL_HEIGHT = 111 + 8;

    // Build it with SimpleScroller::create<VocationMerList>(container).
    explicit VocationMerList(engine::display::DisplayObject* container = nullptr) : EmblemMerList(container) {}
    std::string className() const override { return "VocationMerList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    // The hero picker's purpose whose pick the cells tick.
    void setSelection(int32_t value) { mode = value; }
};

}  // namespace Module::vocationAwake::view::item
