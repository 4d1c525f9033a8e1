#pragma once
// The mystery shop's model: the list of goods sorted by slot, the good pushed
// after a fight (and how many were pushed), and a cache of records by goods id
// so a good that comes back keeps its item definition.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/MVCBase/MGManager.h"

namespace Socket::smshop {
class SCMD1231GoodsInfo;
class SCMD1233Info;
class SCMD1234;
}  // namespace Socket::smshop

namespace Module::smshop::vo {
class SmShopVO;
}

namespace Module::smshop::manager {

class SmShopMgr : public MVCBase::MGManager {
public:
    using Good = std::shared_ptr<vo::SmShopVO>;
    using Row = std::shared_ptr<Socket::smshop::SCMD1231GoodsInfo>;
    // Raised on the bus when the pushed good was replaced.
    static constexpr const char* REFRESH_SMSHOP = "REFRESH_SMSHOP";

    // Goods the server pushed after the last fight; the result pop-up sets it back to 0.
    int32_t newSmGoodNum = 0;

    // The list, sorted by slot (the array itself).
    const std::vector<Good>& goods() const { return _goods; }
    // A new list from 1231 rows; raises the icon and list events.
    void setGoods(const std::vector<Row>& rows);
    // One good replaced in place by a refresh answer (the list is not sorted
    // again); the events are raised whether or not a good matched.
    void refreshGoods(const std::shared_ptr<Socket::smshop::SCMD1234>& msg);

    const Good& showVo() const { return _showVo; }
    // A pushed row becomes the pushed good; null clears it. No event.
    void setShowVo(const std::shared_ptr<Socket::smshop::SCMD1233Info>& row);
    // The pushed good replaced by a refresh answer (null clears it); raises REFRESH_SMSHOP.
    void refreshSetShowVo(const std::shared_ptr<Socket::smshop::SCMD1234>& msg);

    // The list order: by slot; equal slots keep their message order.
    static bool sortFun(const Good& a, const Good& b);

    void dispose() override;
    std::string className() const override { return "SmShopMgr"; }

private:
    // The cached record of `id` cloned (or a new one), to be filled and cached again.
    Good recordFor(int32_t id);
    Good fromRow(const Socket::smshop::SCMD1231GoodsInfo& row);
    Good fromRow(const Socket::smshop::SCMD1233Info& row);
    Good fromReply(const Socket::smshop::SCMD1234& msg);
    void listChanged();

    std::vector<Good> _goods;
    Good _showVo;
    std::unordered_map<int32_t, Good> _shopItemsDec;
};

}  // namespace Module::smshop::manager
