#pragma once
// The fairies' hero strip, also the treasure washing page's: one scrolling row
// of EmblemMer cells 104 by 110, 4 apart, five visible and paged by five, that
// marks the heroes picked for the picker purpose `mode` and raises "select"
// with the touched hero's record. The cells ask the strip for `mode` through
// PickModeList.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/emblem/Module/emblem/wear/PickModeList.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Fairy::view::wear {

class FairyMercList : public ::common::uiComponents::SimpleList, public Module::emblem::wear::PickModeList {
public:
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t CELL_WIDTH = 104;
    static constexpr int32_t CELL_HEIGHT = 110;
    static constexpr int32_t COLUMN_GAP = 4;

    // Build it with SimpleScroller::create<FairyMercList>(nullptr).
    explicit FairyMercList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "FairyMercList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    int32_t pickMode() const override { return mode; }

    // The hero picker's purpose whose pick the cells mark.
    int32_t mode = 0;
};

}  // namespace Module::Fairy::view::wear
