#pragma once
// The rows of the expedition award window, one mine record each, four to a
// page, scrolled vertically with snapping and a scroll bar.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::village::view {

class VillageDunAwardList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS = 4, ROW_GAP = 5, COLUMN_GAP = 10, BAR_GAP = 35;

    explicit VillageDunAwardList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VillageDunAwardList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

protected:
    void created() override;
};

}  // namespace Module::village::view
