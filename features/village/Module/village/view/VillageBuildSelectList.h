#pragma once
// The rows of the building choice: one building kind (its level-1 row) per row.
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::village::view {

class VillageBuildSelectList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ROW_WIDTH = 530, ROW_HEIGHT = 121, PAGE_SIZE = 5, GAP = 2;

    VillageBuildSelectList();
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "VillageBuildSelectList"; }
};

}  // namespace Module::village::view
