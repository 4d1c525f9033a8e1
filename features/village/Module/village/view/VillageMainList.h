#pragma once
// The village main window's pager: its page views are both the data and the
// cells, one page in view, side by side; the window moves it.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::village::view {

class VillageMainList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t PAGE_WIDTH = 640;
    static constexpr int32_t PAGE_HEIGHT = 850;

    explicit VillageMainList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "VillageMainList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& page) override;
    // The pages belong to the window: a page leaving the pager is not disposed.
    void unfillCell(const DisplayObjectPtr& cell) override;
};

}  // namespace Module::village::view
