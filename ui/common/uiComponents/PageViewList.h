#pragma once
// A window's pager: its page views are both the data and the cells, one page
// in view, side by side, moved with a tween. The pages belong to the window:
// a page leaving the pager is taken off, not disposed.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace common::uiComponents {

class PageViewList : public SimpleList {
public:
    PageViewList(engine::display::DisplayObject* container, int32_t pageWidth, int32_t pageHeight, int32_t rowGap);
    std::string className() const override { return "PageViewList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& page) override;
    void unfillCell(const DisplayObjectPtr& cell) override;

private:
    int32_t mPageWidth, mPageHeight, mRowGap;
};

}  // namespace common::uiComponents
