/*
 * Links the shop's messages, its model and its page. Requests carry just a slot number; the
 * answers go into the model, whose bus events tell the screens to redraw. Refresh answers can
 * belong to the list or to the pushed good, so the mode of each request is remembered by slot
 * until its answer arrives.
 */
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"

#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/view/SmShopView.h"
#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::smshop::controller {

SmShopCtrl::SmShopCtrl() {
    using Self = SmShopCtrl;
    mSubs += ::common::Events::GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(PAGE_KEY),
                                                         runtime::Listener([this] { showView(); }));
    // The handlers are registered before the list is requested at the end, so the first answer
    // already finds its receiver.
    mSubs += on(this, &Self::Handler1231);
    mSubs += on(this, &Self::Handler1233);
    mSubs += on(this, &Self::Handler1234);
    toGetShopList();
}

SmShopCtrl::~SmShopCtrl() = default;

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
    // A second refresh of the same slot before the answer overwrites the mode noted here.
    mPendingModes[sid] = mode;
    auto message = std::make_shared<Socket::smshop::CCMD1232>();
    message->goodId = sid;
    // A refresh reuses the body of the buy request; only the command number passed here tells the
    // two apart.
    _Socket->sendMessage(CMD_REFRESH, message);
}

void SmShopCtrl::Handler1231(const std::shared_ptr<Socket::smshop::SCMD1231>& msg) {
    if (!msg) return;
    datManager()->setGoods(msg->goods);
}

void SmShopCtrl::Handler1233(const std::shared_ptr<Socket::smshop::SCMD1233>& msg) {
    if (!msg) return;
    auto& model = *datManager();
    int32_t count = 0;
    std::shared_ptr<Socket::smshop::SCMD1233Info> first;
    // A body cut short leaves the message's template row, never read: no good.
    for (const auto& row : msg->a_smGoods) {
        if (!row || !row->a_sid.has_value()) continue;
        if (!first) first = row;
        ++count;
    }
    // The count is stored even when it is 0 or above 1, but the pushed good is replaced only when
    // exactly one usable row came. Otherwise the previous one stays.
    model.newSmGoodNum = count;
    if (count == 1) model.setShowVo(first);
}

void SmShopCtrl::Handler1234(const std::shared_ptr<Socket::smshop::SCMD1234>& msg) {
    if (!msg) return;
    // Example: slot 5 is refreshed with mode 0, then slot 8 with mode 1, so type is 1. An answer
    // naming old slot 5 still finds 0 in the map and goes to the pushed good.
    int32_t mode = type;
    if (msg->a_oldsid.has_value()) {
        const auto it = mPendingModes.find(msg->a_oldsid->value);
        if (it != mPendingModes.end()) {
            mode = it->second;
            mPendingModes.erase(it);
        }
    }
    if (mode != MODE_PUSHED) {
        datManager()->refreshGoods(msg);
        return;
    }
    // The count is set first, because refreshSetShowVo raises its event at once and listeners may
    // read both.
    datManager()->newSmGoodNum = 1;
    datManager()->refreshSetShowVo(msg);
}

void SmShopCtrl::showView() {
    if (!mPage) mPage = std::make_unique<GameBase::Main::model::PooledPage<view::SmShopView>>(PAGE_KEY);
    mPage->show();
}

std::shared_ptr<view::SmShopView> SmShopCtrl::page() const { return mPage ? mPage->page() : nullptr; }

void SmShopCtrl::disposeViewResource() {
    if (mPage) mPage->dispose();
}

void SmShopCtrl::dispose() {
    // Subscriptions go first, so no message or open event can bring the page back during teardown.
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

void SmShopCtrl::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<SmShopCtrl>::endIfCurrent(this);
}

}  // namespace Module::smshop::controller
