#pragma once
// The home page's grid of feature buttons: four to a row, scrolling vertically.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::mainpage::view {

class MainBtnList : public common::uiComponents::SimpleList {
public:
    explicit MainBtnList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "MainBtnList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::mainpage::view
