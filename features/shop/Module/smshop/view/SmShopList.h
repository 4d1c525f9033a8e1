#pragma once
// The mystery shop's goods list: one row a good, three to a page.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::smshop::vo {
class SmShopVO;
}

namespace Module::smshop::view {

class SmShopList : public ::common::uiComponents::LMList::LMList {
public:
    using Good = std::shared_ptr<vo::SmShopVO>;
    static constexpr int32_t ITEM_WIDTH = 575, ITEM_HEIGHT = 129, PAGE = 3, ROW_GAP = 2;

    SmShopList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE, 0, 1, 1, ROW_GAP, 0) {}
    std::string className() const override { return "SmShopList"; }

    static runtime::Value box(const Good& good) { return runtime::Value::box(good); }
    static Good unbox(const runtime::Value& data) {
        const Good* good = data.unbox<Good>();
        return good ? *good : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    // A row taken off the list stops counting down.
    void unfillCell(const DisplayObjectPtr& renderer) override;
    // Stops the countdowns of the rows shown (the page goes into the pool).
    void stopCountdowns();
};

}  // namespace Module::smshop::view
