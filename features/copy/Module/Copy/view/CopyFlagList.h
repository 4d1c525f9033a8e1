#pragma once
// The flag page's strip of area pages, one page (640 x 570) at a time, swiped
// sideways; items are area references.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Copy::view {

class CopyFlagList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t PAGE_WIDTH = 640;
    static constexpr int32_t PAGE_HEIGHT = 570;

    explicit CopyFlagList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "CopyFlagList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::Copy::view
