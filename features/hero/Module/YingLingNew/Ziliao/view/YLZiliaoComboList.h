#pragma once
// The bond page's list: one bond cell per bond row, two in view, scrolled
// vertically.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoComboList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t CELL_WIDTH = 586;
    static constexpr int32_t CELL_HEIGHT = 356;

    explicit YLZiliaoComboList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "YLZiliaoComboList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::YingLingNew::Ziliao::view
