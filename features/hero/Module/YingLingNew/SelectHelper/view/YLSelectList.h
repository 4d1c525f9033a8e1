#pragma once
// The picker's virtualised hero list: one YLSelectItem per hero record.
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::SelectHelper::view {

class YLSelectList : public ::common::uiComponents::LMList::LMList {
public:
    YLSelectList() : LMList(595, 115, 4, 0, 1, 1, 2, 2) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "YLSelectList"; }
};

}  // namespace Module::YingLingNew::SelectHelper::view
