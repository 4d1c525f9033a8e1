#pragma once
// The contents of the selected gift pack: HCContentCell renderers 262 by 115,
// two columns, four to a page, over the entries of message 1298.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::happyCharge::view {

class HCContentList : public ::common::uiComponents::LMList::LMList {
public:
    HCContentList() : LMList(262, 115, 4, 0, 2, 1, 0, 0) {}
    std::string className() const override { return "HCContentList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::happyCharge::view
