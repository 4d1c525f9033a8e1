#pragma once
// The heroes of the expedition crew choice, one hero config id per row; a tap
// raises "select" with the id.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::village::view {

class VillageDunChooseList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t PAGE_SIZE = 5;

    VillageDunChooseList();
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "VillageDunChooseList"; }
};

}  // namespace Module::village::view
