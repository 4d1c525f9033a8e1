#pragma once
// The recharge tiers, one cell per row of the recharge table: all of them, or
// only the double tiers while the first-recharge offer runs. Channel 58 asks
// its SDK to get its data ready first; channel 17 has lower cells.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::module {
class WelfareChargeVo;
}

namespace Module::Welfare::subView {

class CZList : public ::common::uiComponents::LMList::LMList {
public:
    using Rows = std::vector<std::shared_ptr<module::WelfareChargeVo>>;
    static constexpr int32_t ITEM_WIDTH = 566;
    static constexpr int32_t ITEM_HEIGHT = 122;
    static constexpr int32_t ITEM_HEIGHT_ZOLT = 110;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROW_SPACE = 5;
    static constexpr int32_t PREPARING_CHANNEL = 58;
    static constexpr int32_t ZOLT_CHANNEL = 17;
    static constexpr const char* PRE_GETTING_DATA = "preGettingData";

    explicit CZList(engine::display::DisplayObject* parent = nullptr);
    std::string className() const override { return "CZList"; }

    // The tiers the list shows: during the offer only those with `is_double` 1, in table order.
    static Rows shownRows(const Rows& rows, bool firstCharge);

    DisplayObjectPtr fillCell(const runtime::Value& row) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& row) override;
};

}  // namespace Module::Welfare::subView
