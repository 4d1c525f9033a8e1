#pragma once
// The village main window's pager: its page views are both the data and the
// cells, one page in view, side by side; the window's tabs move it.
#include <string>

#include "ui/common/uiComponents/PageViewList.h"

namespace Module::village::view {

class VillageMainList : public ::common::uiComponents::PageViewList {
public:
    static constexpr int32_t PAGE_WIDTH = 640;
    static constexpr int32_t PAGE_HEIGHT = 850;
    static constexpr int32_t ROW_GAP = 5;

    explicit VillageMainList(engine::display::DisplayObject* container = nullptr)
        : PageViewList(container, PAGE_WIDTH, PAGE_HEIGHT, ROW_GAP) {}
    std::string className() const override { return "VillageMainList"; }
};

}  // namespace Module::village::view
