#pragma once
// The home page's two line-up pages, one at a time, swiped horizontally; the
// pages themselves are the list's data and cells.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::mainpage::view {

class MainMateList : public common::uiComponents::SimpleList {
public:
    explicit MainMateList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "MainMateList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& page) override;
    // The pages belong to the home page: a cell leaving the list is not disposed.
    void unfillCell(const DisplayObjectPtr& cell) override;
};

}  // namespace Module::mainpage::view
