#pragma once
// The panel's hero strip: a horizontal list of EquipMer cells, five in view.
// Cells tick the heroes picked for the list's purpose (1 unless set).
#include <cstdint>
#include <string>

#include "features/hero/Module/YingLingNew/common/HeroStripList.h"

namespace Module::Equip::view {

class EquipMerList : public YingLingNew::common::HeroStripList {
public:
    static constexpr int32_t CELL_WIDTH = 101, CELL_HEIGHT = 111, GAP = 8;

    // Build it with SimpleScroller::create<EquipMerList>(placeholder).
    explicit EquipMerList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "EquipMerList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    // For cells made afterwards.
    void setSelection(int32_t value) { _selection = value; }

private:
    int32_t _selection = 1;
};

}  // namespace Module::Equip::view
