#pragma once
// The head panel's list of pictures: cells of 90 x 90, five to a row, 9 apart.
// An entry is {resid, texturePath}; a tap raises "select" with it.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::setting::view {

class HeadList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_SIDE = 90;
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t PAGE_SIZE = 15;
    static constexpr int32_t GAP = 9;

    HeadList();
    std::string className() const override { return "HeadList"; }

    DisplayObjectPtr fillCell(const runtime::Value& entry) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& entry) override;
};

}  // namespace Module::setting::view
