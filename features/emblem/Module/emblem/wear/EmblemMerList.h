#pragma once
// The emblem screens' horizontal hero strip: one row of five EmblemMer cells
// 104 by 110, paged by five, raising "select" with the touched hero's record.
// The hero advancement and transfer screens and the fairies' strip reuse it.
#include <cstdint>
#include <string>

#include "features/emblem/Module/emblem/wear/PickModeList.h"
#include "features/hero/Module/YingLingNew/common/HeroStripList.h"

namespace Module::emblem::wear {

class EmblemMerList : public YingLingNew::common::HeroStripList, public PickModeList {
public:
    static constexpr int32_t CELL_WIDTH = 104;
    static constexpr int32_t CELL_HEIGHT = 110;

    // Build it with SimpleScroller::create<EmblemMerList>(placeholder).
    explicit EmblemMerList(engine::display::DisplayObject* container = nullptr) : EmblemMerList(container, 0) {}
    std::string className() const override { return "EmblemMerList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    int32_t pickMode() const override { return mode; }

    // The hero picker's purpose whose pick the cells mark; set by the list's users.
    int32_t mode = 0;
    // The cells' layout: the emblem screens' (EmblemMer::LAYOUT) or, by default,
    // the advancement strip's plainer one.
    const char* cellLayoutPath = nullptr;

protected:
    EmblemMerList(engine::display::DisplayObject* container, int32_t columnGap)
        : HeroStripList(container, CELL_WIDTH, CELL_HEIGHT, 0, columnGap) {}
    virtual const char* cellLayout() const;
};

}  // namespace Module::emblem::wear
