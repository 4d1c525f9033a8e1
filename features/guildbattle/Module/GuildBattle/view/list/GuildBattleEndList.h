#pragma once
// A result list of the guild battle: one column of 390 x 27 rows, five in view,
// scrolling vertically.
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::GuildBattle::view::list {

class GuildBattleEndList : public ::common::uiComponents::SimpleList {
public:
    GuildBattleEndList();
    std::string className() const override { return "GuildBattleEndList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override;
};

}  // namespace Module::GuildBattle::view::list
