/*
 * Sends requests 1549 and 1550, stores what their answers say and tells the page to redraw if it
 * is open. The page reads the stored ids and count back from here, so the handlers update the
 * fields before they call updateViewInfo. The page is held weakly and is skipped while closed, but
 * the data is stored either way.
 */
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeScreen.h"
#include "features/herogrowth/Module/yingLingExchange/view/YLExchangeView.h"
#include "net/Socket/ylexchange/CCMD1549.h"
#include "net/Socket/ylexchange/CCMD1550.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::yingLingExchange::controller {

namespace msg = Socket::ylexchange;

namespace {

// An absent field reads as 0, which the handlers treat as "no hero" or "not OK".
template <class N>
int32_t valueOf(const N& field) {
    return field ? static_cast<int32_t>(field->value) : 0;
}

}  // namespace

YLExchangeConroller::YLExchangeConroller() {
    using Self = YLExchangeConroller;
    mSubs += on(this, &Self::handle1549);
    mSubs += on(this, &Self::handle1550);
    mShow += ::common::Events::GameDispatcher::addNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(GameBase::WindowMgr::model::PopKey::YL_EXCHANGE),
        runtime::Listener(this, &Self::showView));
}

void YLExchangeConroller::showView() { _view.show(); }

void YLExchangeConroller::OnViewClosed() { _view.onClosed(); }

void YLExchangeConroller::disposeViewResource() { _view.dispose(); }

// Defined here because the header only forward-declares YLExchangeView, which the page holder
// needs complete.
YLExchangeConroller::~YLExchangeConroller() = default;

void YLExchangeConroller::disposeStatic() {
    mSubs.clear();
    mShow.clear();
    ::common::Singleton<YLExchangeConroller>::endIfCurrent(this);
}

void YLExchangeConroller::dispose() {
    leftFreeTime = 0;
    _currentFreshId = 0;
    _getMerId = 0;
}

void YLExchangeConroller::toFresh(int32_t type) {
    auto message = std::make_shared<msg::CCMD1549>();
    message->a_type = Socket::Int8(type);
    // Remembered until the answer, because the handler does not look at the request type and needs
    // this to tell a refresh from a query.
    if (type == TYPE_REFRESH) _isNowFresh = true;
    send(message);
}

void YLExchangeConroller::toExchange(const std::vector<Socket::MercId>& merIds) {
    auto message = std::make_shared<msg::CCMD1550>();
    message->a_merCfgId = Socket::Int32(_currentFreshId);
    message->b_merIds.clear();
    for (Socket::MercId id : merIds) message->b_merIds.push_back(static_cast<int>(id));
    send(message);
}

std::shared_ptr<YLExchangeScreen> YLExchangeConroller::openScreen() const {
    // The weak pointer alone is not enough: a pooled page can still be alive, so _isOpen decides
    // whether it hears answers.
    return _isOpen ? _screen.lock() : nullptr;
}

void YLExchangeConroller::handle1549(const std::shared_ptr<msg::SCMD1549>& message) {
    if (!message || valueOf(message->a_type) != ANSWER_OK) return;
    _currentFreshId = valueOf(message->b_merId);
    // In spite of its name this counts against the allowance: with 3 allowed and 1 here, the page
    // shows 2 left.
    leftFreeTime = valueOf(message->c_freeTime);
    if (auto screen = openScreen()) {
        const bool refreshed = _isNowFresh;
        _isNowFresh = false;
        screen->updateViewInfo(false, refreshed);
    }
}

void YLExchangeConroller::handle1550(const std::shared_ptr<msg::SCMD1550>& message) {
    if (!message || valueOf(message->a_type) != ANSWER_OK || valueOf(message->b_merId) == 0) return;
    _currentFreshId = 0;
    // The given heroes are gone, so the picks are emptied before the open check and a closed page
    // does not come back with them.
    YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(PICK_GIVEN, {});
    auto screen = openScreen();
    if (!screen) return;
    // This id names one owned hero, unlike the table id in 1549, hence the lookup. The step
    // through uint32_t keeps a negative field from being sign-extended if MercId is wider.
    const auto id = static_cast<Socket::MercId>(static_cast<uint32_t>(valueOf(message->b_merId)));
    if (auto hero = YingLingNew::Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(id)) {
        _getMerId = hero->mercCfgId;
        screen->updateViewInfo(true, false);
    }
}

}  // namespace Module::yingLingExchange::controller
