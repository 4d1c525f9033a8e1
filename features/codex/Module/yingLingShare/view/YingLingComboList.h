#pragma once
// The share card's bonds: five rows of 80 in one column 320 wide.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::yingLingShare::view {

class YingLingComboList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS = 5, ROW_HEIGHT = 80, COLUMN_WIDTH = 320;

    explicit YingLingComboList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "YingLingComboList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::yingLingShare::view
