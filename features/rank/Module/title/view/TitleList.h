#pragma once
// The holder list of the titles pop-up: six rows of 597 x 95 in view, one
// column, no gaps; one TitleItem per holder row.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::title::view {

class TitleList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t BAR_GAP = 10;
    static constexpr int32_t ROWS = 6;
    static constexpr int32_t ROW_HEIGHT = 95;
    static constexpr int32_t ROW_WIDTH = 597;

    explicit TitleList(engine::display::DisplayObject* container = nullptr) : SimpleList(container) {}
    std::string className() const override { return "TitleList"; }

    void initGirdArgs() override;
    // The record is a holder row (SCMD4803Info).
    DisplayObjectPtr fillCell(const runtime::Value& holder) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& holder) override;

protected:
    void created() override;
};

}  // namespace Module::title::view
