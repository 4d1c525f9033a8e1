#pragma once
// The stamina page's rows: three of 570 x 129 in view. Its entries are the rows' ids.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::subView {

class TLList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 570;
    static constexpr int32_t ITEM_HEIGHT = 129;
    static constexpr int32_t PAGE_SIZE = 3;

    TLList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "TLList"; }

    DisplayObjectPtr fillCell(const runtime::Value& id) override;
    void updateCell(const DisplayObjectPtr& item, const runtime::Value& id) override;
};

}  // namespace Module::Welfare::subView
