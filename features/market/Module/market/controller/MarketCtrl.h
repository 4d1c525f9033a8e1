#pragma once
// The market controller: asks for the goods list (1243), keeps its reply in
// the model, and opens the market page (key 63) from the content-page pool.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::itemCmd {
class SCMD1243;
}
namespace Module::market::view {
class MarketView;
}

namespace Module::market::controller {

class MarketCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MarketCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t PAGE_KEY = 63;
    // The server-kept value that lights the menu's new-content marker.
    static constexpr int32_t NEW_MARKER_TYPE = 2;

    MarketCtrl();
    ~MarketCtrl() override;

    std::string className() const override { return "MarketCtrl"; }
    void dispose() override { mSubs.clear(); }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<MarketCtrl>::endIfCurrent(this); }

    // Asks for the market's goods table.
    void toGetMarketCfgList();
    void handler1243(const std::shared_ptr<Socket::itemCmd::SCMD1243>& message);
    void showView();
    const std::shared_ptr<view::MarketView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::MarketView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::market::controller
