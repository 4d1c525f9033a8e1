#pragma once
// The goal-reward rows of the SW page: three rows of 582 x 115 in view, 5 apart.
// Its entries are the rows' ids.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::subView {

class SWList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 582;
    static constexpr int32_t ITEM_HEIGHT = 115;
    static constexpr int32_t PAGE_SIZE = 3;
    static constexpr int32_t GAP = 5;

    SWList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, GAP, GAP) {}
    std::string className() const override { return "SWList"; }

    DisplayObjectPtr fillCell(const runtime::Value& id) override;
    void updateCell(const DisplayObjectPtr& item, const runtime::Value& id) override;
};

}  // namespace Module::Welfare::subView
