#pragma once
// The details window's pager: its page views are both the data and the cells,
// one page in view, side by side.
#include <string>

#include "ui/common/uiComponents/PageViewList.h"

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoList : public ::common::uiComponents::PageViewList {
public:
    static constexpr int32_t PAGE_WIDTH = 640;
    static constexpr int32_t PAGE_HEIGHT = 865;
    static constexpr int32_t ROW_GAP = 5;

    explicit YLZiliaoList(engine::display::DisplayObject* container = nullptr)
        : PageViewList(container, PAGE_WIDTH, PAGE_HEIGHT, ROW_GAP) {}
    std::string className() const override { return "YLZiliaoList"; }
};

}  // namespace Module::YingLingNew::Ziliao::view
