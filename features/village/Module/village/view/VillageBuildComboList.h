#pragma once
// The grid page's strip of the combos in force: one row of five cells,
// scrolled sideways with snapping; a tap on a cell raises "select" with its combo.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::village::view {

class VillageBuildComboList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t CELL_WIDTH = 113, CELL_HEIGHT = 66, COLUMNS = 5;

    explicit VillageBuildComboList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VillageBuildComboList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override;
};

}  // namespace Module::village::view
