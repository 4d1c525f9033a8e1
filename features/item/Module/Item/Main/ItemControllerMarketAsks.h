#pragma once
// What the item controller hands the market: the purchase states (message
// 1210) and the item of a trade (message 1213). Unanswered: dropped.
#include <memory>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace Socket::itemCmd {
class SCMD1210Info;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Item::Main {

struct ItemControllerMarketAsks {
    static constexpr const char* NAME = "ItemControllerMarketAsks";
    virtual ~ItemControllerMarketAsks() = default;

    virtual void marketStates(const std::vector<std::shared_ptr<Socket::itemCmd::SCMD1210Info>>& /*list*/) {
        ::common::Seams::unanswered(NAME, "marketStates");
    }
    virtual void tradeItemInfo(const std::shared_ptr<Record::ItemBase>& /*item*/) {
        ::common::Seams::unanswered(NAME, "tradeItemInfo");
    }
};

}  // namespace Module::Item::Main
