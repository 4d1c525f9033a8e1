#include "features/shop/Module/smshop/controller/SmShopCtrl.h"

#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1234.h"

namespace Module::smshop::controller {

SmShopCtrl::SmShopCtrl() {
    using Self = SmShopCtrl;
    mSubs += on(this, &Self::Handler1233);
    mSubs += on(this, &Self::Handler1234);
}

const std::shared_ptr<manager::SmShopMgr>& SmShopCtrl::datManager() {
    if (!_datManager) _datManager = std::make_shared<manager::SmShopMgr>();
    return _datManager;
}

void SmShopCtrl::toGetShopList() { send(std::make_shared<Socket::smshop::CCMD1231>()); }

void SmShopCtrl::toBuyGoods(int32_t sid) {
    auto message = std::make_shared<Socket::smshop::CCMD1232>();
    message->goodId = sid;
    send(message);
}

void SmShopCtrl::toRefreshGoods(int32_t sid, int32_t mode) {
    type = mode;
    auto message = std::make_shared<Socket::smshop::CCMD1232>();
    message->goodId = sid;
    _Socket->sendMessage(CMD_REFRESH, message);
}

void SmShopCtrl::Handler1233(const std::shared_ptr<Socket::smshop::SCMD1233>& msg) {
    auto& model = *datManager();
    model.newSmGoodNum = static_cast<int32_t>(msg->a_smGoods.size());
    if (model.newSmGoodNum == 1) model.setShowVo(msg->a_smGoods.front());
}

void SmShopCtrl::Handler1234(const std::shared_ptr<Socket::smshop::SCMD1234>& msg) {
    // A refresh of the shop list is the shop page's.
    if (type != 0) return;
    datManager()->newSmGoodNum = 1;
    datManager()->refreshSetShowVo(msg);
}

void SmShopCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::smshop::controller
