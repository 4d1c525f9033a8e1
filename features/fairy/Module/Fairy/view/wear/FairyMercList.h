#pragma once
// The fairies' hero strip, also the treasure washing page's: the emblem
// screens' strip of EmblemMer cells in their emblem layout, 4 apart, that
// marks the heroes picked for the picker purpose `mode`.
#include <cstdint>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemMerList.h"

namespace Module::Fairy::view::wear {

class FairyMercList : public Module::emblem::wear::EmblemMerList {
public:
    static constexpr int32_t COLUMN_GAP = 4;

    // Build it with SimpleScroller::create<FairyMercList>(nullptr).
    explicit FairyMercList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "FairyMercList"; }
};

}  // namespace Module::Fairy::view::wear
