#pragma once
// The transfer screen's hero list: the emblem hero strip's cells in the transfer
// layout (career and the mark of its purpose's pick) and paging (five a page),
// four in view, 104 by 105.
#include <cstdint>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemMerList.h"

namespace Module::YingLingNew::YLDeliver::view {

class YLDeliverList : public Module::emblem::wear::EmblemMerList {
public:
    static constexpr int32_t COLUMNS = 4;
    static constexpr int32_t CELL_HEIGHT = 105;

    // Build it with SimpleScroller::create<YLDeliverList>(placeholder).
    explicit YLDeliverList(engine::display::DisplayObject* container = nullptr) : EmblemMerList(container) {}
    std::string className() const override { return "YLDeliverList"; }

    void initGirdArgs() override;

protected:
    const char* cellLayout() const override;
};

}  // namespace Module::YingLingNew::YLDeliver::view
