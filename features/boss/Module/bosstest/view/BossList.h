#pragma once
// The trial's boss list: one BossCellRender per boss record.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::bosstest::view {

class BossList : public ::common::uiComponents::LMList::LMList {
public:
    BossList() : LMList(595, 116, 4, 0, 1, 1, 5, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "BossList"; }
};

}  // namespace Module::bosstest::view
