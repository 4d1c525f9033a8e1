#pragma once
// The mystery shop's controller: the list (1231), buying (1232), the goods
// pushed after a fight (1233), refreshing one good (1234) and the shop page
// (key 323) from the content-page pool.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::smshop {
class SCMD1231;
class SCMD1233;
class SCMD1234;
}  // namespace Socket::smshop

namespace Module::smshop::manager {
class SmShopMgr;
}
namespace Module::smshop::view {
class SmShopView;
}
namespace GameBase::Main::model {
template <class Page>
class PooledPage;
}

namespace Module::smshop::controller {

class SmShopCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(SmShopCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_LIST = Socket::smshop::CCMD1231::CMD;
    static constexpr int32_t CMD_BUY = 1232;
    static constexpr int32_t CMD_PUSHED = Socket::smshop::SCMD1233::CMD;
    static constexpr int32_t CMD_REFRESH = 1234;
    static constexpr int32_t PAGE_KEY = 323;
    // Refresh modes: the pushed good of the dungeon result, a good of the list.
    static constexpr int32_t MODE_PUSHED = 0, MODE_LIST = 1;

    SmShopCtrl();
    ~SmShopCtrl() override;

    // The model, made on first use.
    const std::shared_ptr<manager::SmShopMgr>& datManager();
    void setDatManager(std::shared_ptr<manager::SmShopMgr> value) { _datManager = std::move(value); }

    void toGetShopList();
    void toBuyGoods(int32_t sid);
    // Mode 0: the pushed good of the dungeon result; any other: a good of the list.
    void toRefreshGoods(int32_t sid, int32_t mode);
    // The mode of the last refresh request: what an answer no request of its
    // slot is waiting for is read with.
    int32_t type = 0;

    void Handler1231(const std::shared_ptr<Socket::smshop::SCMD1231>& msg);
    void Handler1233(const std::shared_ptr<Socket::smshop::SCMD1233>& msg);
    void Handler1234(const std::shared_ptr<Socket::smshop::SCMD1234>& msg);

    // Opens the shop page (taken from the pool, or made).
    void showView();
    // The open page, or null.
    std::shared_ptr<view::SmShopView> page() const;

    std::string className() const override { return "SmShopCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

private:
    std::shared_ptr<manager::SmShopMgr> _datManager;
    std::unique_ptr<GameBase::Main::model::PooledPage<view::SmShopView>> mPage;
    // The mode of each refresh in flight, by the slot it asked for: two screens
    // may refresh at once and each answer names its old slot.
    std::map<int32_t, int32_t> mPendingModes;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::smshop::controller
