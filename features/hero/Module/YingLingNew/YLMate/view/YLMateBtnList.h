#pragma once
// The line-up windows' list of active bonds: one bond button per bond row.
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::YLMate::view {

class YLMateBtnList : public ::common::uiComponents::LMList::LMList {
public:
    YLMateBtnList() : LMList(167, 69, 7, 0, 1, 1, -8, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "YLMateBtnList"; }

    int32_t mode = 0;
};

}  // namespace Module::YingLingNew::YLMate::view
