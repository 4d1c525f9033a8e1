/*
 * Fixes the row size and carries goods through the list's untyped cell data: box wraps the shared
 * pointer in a Value, and unbox takes it out again for fillCell and updateCell.
 */
#pragma once
// The market's goods list: one row a good, four to a page.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::itemCmd {
class SCMD1243Info;
}

namespace Module::market::view {

class MarketList : public ::common::uiComponents::LMList::LMList {
public:
    using Good = std::shared_ptr<Socket::itemCmd::SCMD1243Info>;
    static constexpr int32_t ITEM_WIDTH = 575, ITEM_HEIGHT = 129, PAGE = 4;

    MarketList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "MarketList"; }

    static runtime::Value box(const Good& good) { return runtime::Value::box(good); }
    // Data that holds no Good gives null, which a row accepts: MarketItem::setInfo then returns
    // before it touches a widget.
    static Good unbox(const runtime::Value& data) {
        const Good* good = data.unbox<Good>();
        return good ? *good : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::market::view
