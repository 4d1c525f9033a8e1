#pragma once
// The achievements list: rows of 595 x 108, five to a page, one column. Its
// items are boxed ChengJiuRowVo; a touched row claims (ChengJiuControl::claimRow).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::chengjiu::view {

class ChengJiuList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 108;
    static constexpr int32_t PAGE_SIZE = 5;

    ChengJiuList();
    ~ChengJiuList() override;
    std::string className() const override { return "ChengJiuList"; }

    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
    void onSelectHandler(const runtime::Value& row);
    void dispose() override;

private:
    runtime::Subscription mSelect;
};

}  // namespace Module::chengjiu::view
