/*
 * Links the goods request, its reply and the market page. toGetMarketCfgList sends the request,
 * handler1243 stores the reply in MarketMgr and announces it, and showView takes the page from the
 * pool and opens it. The constructor makes the subscriptions that lead to the last two.
 */
#include "features/market/Module/market/controller/MarketCtrl.h"

#include "features/item/Module/Item/ItemEvent.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "features/market/Module/market/view/MarketView.h"
#include "net/Socket/itemCmd/CCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/SysController.h"

namespace Module::market::controller {

using ::common::Events::GameDispatcher;

MarketCtrl::MarketCtrl() : _view(PAGE_KEY) {
    mSubs += on(this, &MarketCtrl::handler1243);
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(PAGE_KEY),
                                       runtime::Listener(this, &MarketCtrl::showView));
}

MarketCtrl::~MarketCtrl() = default;

void MarketCtrl::disposeViewResource() { _view.dispose(); }

void MarketCtrl::toGetMarketCfgList() { send(std::make_shared<Socket::itemCmd::CCMD1243>()); }

void MarketCtrl::handler1243(const std::shared_ptr<Socket::itemCmd::SCMD1243>& message) {
    // Stored before the notify, because listeners such as MarketView rebuild their rows from
    // MarketMgr and would otherwise read the former list.
    manager::MarketMgr::getInstance()->setMarkrtCfgs(message);
    GameDispatcher::sendNotify(Module::Item::ItemEvent::MARKET_CHANGE);
}

void MarketCtrl::showView() {
    auto& page = _view.take();
    Module::sysTips::SysController::getInstance().setTypeValue(NEW_MARKER_TYPE, 0);
    page.popView();
}

}  // namespace Module::market::controller
