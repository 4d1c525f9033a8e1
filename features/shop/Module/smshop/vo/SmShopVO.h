#pragma once
// One mystery-shop good: the offer slot, the item sold, prices and the end of
// the offer (server seconds).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::smshop::vo {

class SmShopVO : public runtime::Object {
public:
    int32_t sid = 0;
    int32_t id = 0;
    // The item definition id of what is sold.
    int32_t goodsId = 0;
    int32_t price = 0;
    std::string name;
    std::string desc;
    int32_t priority = 0;
    int32_t old_price = 0;
    int32_t lastTimes = 0;
    int32_t num = 1;

    // The item definition of goodsId, never null: an item the tables lack gets an
    // empty definition with that id (logged).
    std::shared_ptr<Module::Item::Record::ItemCfg> itemCfg();
    void setItemCfg(std::shared_ptr<Module::Item::Record::ItemCfg> value) { _itemCfg = std::move(value); }

    // A new record with what a good keeps when it comes back (its cached
    // definition included); the slot and the end of the offer are not copied.
    std::shared_ptr<SmShopVO> clone() const;

    std::string className() const override { return "SmShopVO"; }

private:
    std::shared_ptr<Module::Item::Record::ItemCfg> _itemCfg;
};

}  // namespace Module::smshop::vo
