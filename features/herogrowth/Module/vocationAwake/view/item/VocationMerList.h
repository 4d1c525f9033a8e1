#pragma once
// The awakening screen's hero strip: one row of five, scrolled sideways with
// easing and no bar; "select" carries the touched hero's record.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::vocationAwake::view::item {

class VocationMerList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t CELL_WIDTH = 101 + 8, CELL_HEIGHT = 111 + 8;

    // Build it with SimpleScroller::create<VocationMerList>(container).
    explicit VocationMerList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VocationMerList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    void setSelection(int32_t value) { _selection = value; }

private:
    int32_t _selection = 1;
};

}  // namespace Module::vocationAwake::view::item
