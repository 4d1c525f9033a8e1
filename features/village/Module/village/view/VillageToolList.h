#pragma once
// The tool page's tools, two to a row, one cell per row of the tool table; a tap
// raises "select" with the tool row.
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::village::vo {
class VillageToolCfg;
}

namespace Module::village::view {

class VillageToolList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS = 5, COLUMNS = 2, PAGE_SIZE = 12;

    explicit VillageToolList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VillageToolList"; }

    static std::shared_ptr<vo::VillageToolCfg> toolOf(const runtime::Value& data);
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

protected:
    // Vertical, snapping to rows, with its scroll bar.
    void created() override;
};

}  // namespace Module::village::view
