#pragma once
// The details window's pager: its page views are both the data and the cells,
// one page in view, side by side.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t PAGE_WIDTH = 640;
    static constexpr int32_t PAGE_HEIGHT = 865;

    explicit YLZiliaoList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "YLZiliaoList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& page) override;
    // The pages belong to the window: a page leaving the list is not disposed.
    void unfillCell(const DisplayObjectPtr& cell) override;
};

}  // namespace Module::YingLingNew::Ziliao::view
