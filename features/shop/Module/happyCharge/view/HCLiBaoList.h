#pragma once
// The gift-pack strip of the cumulative pages: one HCLibaoCell (106 by 150,
// 2 apart) per open tier, five in sight, scrolled sideways (no scroll bar, the
// scroller's default).
// Its items are ChargeCfgVo rows; "select" carries the chosen row, and each
// cell follows it to show or hide its selection frame.
#include <string>
#include <unordered_map>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::happyCharge::view {

class HCLiBaoList : public ::common::uiComponents::SimpleList {
public:
    static constexpr const char* SELECT = "select";
    static constexpr int32_t CELL_WIDTH = 106, CELL_HEIGHT = 150, GAP = 2, COLUMNS = 5;

    explicit HCLiBaoList(engine::display::DisplayObject* container = nullptr);
    ~HCLiBaoList() override;
    std::string className() const override { return "HCLiBaoList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    void unfillCell(const DisplayObjectPtr& cell) override;

private:
    std::unordered_map<const engine::display::DisplayObject*, runtime::Subscription> mSelects;
};

}  // namespace Module::happyCharge::view
