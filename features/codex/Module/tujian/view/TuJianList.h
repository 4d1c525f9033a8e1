#pragma once
// The older album's group list: rows 582 by 120, four a page, one column.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::tujian::view {

class TuJianList : public ::common::uiComponents::LMList::LMList {
public:
    TuJianList() : LMList(582, 120, 4, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "TuJianList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::tujian::view
