#pragma once
// The reward list of the JL page: award rows of 582 x 115, four to a page.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::subView {

class JLList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 582;
    static constexpr int32_t ITEM_HEIGHT = 115;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROW_SPACE = 5;

    JLList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}
    std::string className() const override { return "JLList"; }

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& row, const runtime::Value& item) override;
};

}  // namespace Module::Welfare::subView
