#pragma once
// Partial: the main screen makes it at start; the shop page completes it.
// The mystery shop's controller. So far it carries the requests of the dungeon
// result's offer and the pushed goods (1233) with their refresh answer (1234).
#include <cstdint>
#include <memory>
#include <string>

#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::smshop {
class SCMD1233;
class SCMD1234;
}  // namespace Socket::smshop

namespace Module::smshop::manager {
class SmShopMgr;
}

namespace Module::smshop::controller {

class SmShopCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SmShopCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_LIST = Socket::smshop::CCMD1231::CMD;
    static constexpr int32_t CMD_BUY = 1232;
    static constexpr int32_t CMD_PUSHED = Socket::smshop::SCMD1233::CMD;
    static constexpr int32_t CMD_REFRESH = 1234;

    SmShopCtrl();

    // The model, made on first use.
    const std::shared_ptr<manager::SmShopMgr>& datManager();

    void toGetShopList();
    void toBuyGoods(int32_t sid);
    // Mode 0: the pushed good of the dungeon result; any other: a good of the list.
    void toRefreshGoods(int32_t sid, int32_t mode);
    // The mode of the last refresh request, which reads the next answer.
    int32_t type = 0;

    void Handler1233(const std::shared_ptr<Socket::smshop::SCMD1233>& msg);
    void Handler1234(const std::shared_ptr<Socket::smshop::SCMD1234>& msg);

    std::string className() const override { return "SmShopCtrl"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<SmShopCtrl>::endIfCurrent(this); }

private:
    std::shared_ptr<manager::SmShopMgr> _datManager;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::smshop::controller
