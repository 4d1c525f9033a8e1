#pragma once
// The talent tree's two-page strip: the attribute panel, then the skill panel,
// one in view; the panels are the list's data and cells.
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::skill::view::talent::item {

class TalentList : public ::common::uiComponents::SimpleList {
public:
    explicit TalentList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "TalentList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    // The panels belong to the page: a cell leaving the list is not disposed.
    void unfillCell(const DisplayObjectPtr& cell) override;
};

}  // namespace Module::skill::view::talent::item
