#pragma once
// The reward pop-up's list: one column of 530 x 110 rows, four in view.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::InviteSystem::View {

class LingQuList : public common::uiComponents::SimpleList {
public:
    explicit LingQuList(engine::display::DisplayObject* list = nullptr);
    std::string className() const override { return "LingQuList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override;
};

}  // namespace Module::InviteSystem::View
