/*
 * Links the cave's windows to the server. Requests go out as commands; answers 5200 and 5201 are
 * stored in CaveMgr and then announced through GameDispatcher, so views read the manager and not
 * the message. Notices (5206) share one reused tip with a timer, and revive offers (5207) become
 * an alert whose OK sends the revive command. The windows are toggled by dispatcher notifications.
 */
#include "features/cave/Module/cave/controller/CaveCtrl.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/view/CaveTips.h"
#include "features/cave/Module/cave/view/CaveView.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::cave::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using GameBase::LayerMgr::LayerMgr;
using GameBase::WindowMgr::model::PopKey;
using manager::CaveMgr;
using Module::sysTips::tips::WarnTip;
using vo::CaveInstance;

// Dispatcher and socket handlers share mSubs, so one clear cuts them all. The view and tips
// windows are not made here but on first showing.
CaveCtrl::CaveCtrl() : _enterView(PopKey::UI_CAVE_ENTER) {
    mSubs += GameDispatcher::addNotify(CaveInstance::SHOW_CAVE_VIEW, runtime::Listener([this] { showView(); }));
    mSubs +=
        GameDispatcher::addNotify(CaveInstance::SHOW_CAVE_TIPS_VIEW, runtime::Listener([this] { showTipsView(); }));
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_CAVE_ENTER,
                                       runtime::Listener([this] { showEnterView(); }));
    mSubs += on(this, &CaveCtrl::handle5200);
    mSubs += on(this, &CaveCtrl::handle5201);
    mSubs += on(this, &CaveCtrl::handle5206);
    mSubs += on(this, &CaveCtrl::handle5207);
}

// The timeout is held by its handle, so it has to be cancelled separately from the subscriptions.
CaveCtrl::~CaveCtrl() {
    if (_noticeTimer) runtime::clearTimeout(_noticeTimer);
}

// mAlerts is a group of its own, for the close handlers of revive alerts; it is cleared here along
// with the message handlers.
void CaveCtrl::dispose() {
    mSubs.clear();
    mAlerts.clear();
    disposeViewResource();
}

// Drops the windows but keeps the subscriptions, so a later notification can build the view and
// tips windows anew. The notice tip is only taken off its layer and kept for reuse.
void CaveCtrl::disposeViewResource() {
    if (_view) _view->dispose();
    _view.reset();
    if (_Tipsview) _Tipsview->dispose();
    _Tipsview.reset();
    _enterView.dispose();
    if (_noticeTimer) runtime::clearTimeout(_noticeTimer);
    _noticeTimer = 0;
    removeTips();
}

void CaveCtrl::reqCaveInfo() { send(CMD_CAVE_STATE); }

// Both numbers travel as Int16, so they must fit in 16 bits.
void CaveCtrl::clickBlock(int32_t id, int32_t lv) {
    auto cmd = std::make_shared<Socket::caveCmd::CCMD5202>();
    cmd->a_id = Socket::Int16(id);
    cmd->b_lv = Socket::Int16(lv);
    send(cmd);
}

void CaveCtrl::reset() { send(CMD_RESET); }

void CaveCtrl::dropWeapon(int32_t id) { _Socket->sendMessage(CMD_DROP_WEAPON, Socket::Int16(id)); }

void CaveCtrl::reqBuyLiveTips() { send(CMD_REVIVE_PRICE); }

void CaveCtrl::use_live() { send(CMD_REVIVE); }

// A toggle: the same notification opens and closes the window, and the command is sent both times.
void CaveCtrl::showView() {
    if (!_view) _view = std::make_shared<view::CaveView>();
    send(CMD_TOGGLE_VIEW);
    _view->setIsPop(!_view->isPop());
}

void CaveCtrl::showTipsView() {
    if (!_Tipsview) _Tipsview = std::make_shared<view::CaveTips>();
    _Tipsview->setIsPop(!_Tipsview->isPop());
}

void CaveCtrl::showEnterView() { _enterView.show(); }

// Stored first, announced second: a listener that reads CaveMgr during the notification must find
// the new state. handle5201 keeps the same order.
void CaveCtrl::handle5200(const std::shared_ptr<Socket::caveCmd::SCMD5200>& msg) {
    CaveMgr::getInstance()->setCaveInfo(*msg);
    GameDispatcher::sendNotify(CaveInstance::CAVE_BLOCK_CHANGE);
}

void CaveCtrl::handle5201(const std::shared_ptr<Socket::caveCmd::SCMD5201>& msg) {
    CaveMgr::getInstance()->setBlockInfo(msg->a_list);
    GameDispatcher::sendNotify(CaveInstance::CAVE_GRID_CHANGE);
}

// Gives the tip only while it is on the tips layer, otherwise null. The pointer is borrowed; this
// controller keeps ownership.
WarnTip* CaveCtrl::shownNotice() const {
    auto& tips = LayerMgr::TipsLayer;
    return _tipsView && tips && tips->contains(_tipsView.get()) ? _tipsView.get() : nullptr;
}

void CaveCtrl::removeTips() {
    auto& tips = LayerMgr::TipsLayer;
    if (_tipsView && tips && tips->contains(_tipsView.get())) tips->removeChild(_tipsView.get(), false);
}

// A missing type counts as -1 and a missing text as empty. A move notice is also kept in CaveMgr
// and announced before the tip is touched, so that part happens even without a tips layer.
void CaveCtrl::handle5206(const std::shared_ptr<Socket::caveCmd::SCMD5206>& msg) {
    const int32_t type = msg->a_type ? msg->a_type->value : -1;
    const std::string text = msg->b_des.value_or("");
    if (type == NOTICE_MOVE) {
        CaveMgr::getInstance()->_tips = text;
        GameDispatcher::sendNotify(CaveInstance::CAVE_SHOW_MOVE_TIPS);
    }
    removeTips();
    if (!_tipsView) _tipsView = std::make_shared<WarnTip>();
    _tipsView->setData(runtime::Value(text));
    // The colour is a field, so a notice of any other type keeps the colour of the one before.
    if (type == NOTICE_MOVE) mNoticeColor = YELLOW;
    if (type == NOTICE_BAD) mNoticeColor = RED;
    if (type == NOTICE_GOOD) mNoticeColor = GREEN;
    // Set again for every notice: the tip's text would otherwise take its keyword colour.
    _tipsView->setColorValue(mNoticeColor);
    _tipsView->setClick(false);
    auto& tips = LayerMgr::TipsLayer;
    if (!tips) return GameBase::Log::controller::SLOG::WARN("cave notice without a tips layer: " + text);
    tips->addChild(_tipsView);
    // Each notice stays its own full time; a newer one restarts the count.
    if (_noticeTimer) runtime::clearTimeout(_noticeTimer);
    _noticeTimer = runtime::setTimeout(mSubs.bind([this] {
        // The handle is spent once the timer fires; zero keeps later code from cancelling it
        // again.
        _noticeTimer = 0;
        removeTips();
    }),
                                       NOTICE_MS);
}

// The cost picks the answer: missing or negative shows a warning and no alert, 0 offers a revive
// with the heart text, and 50 puts "50" between the two halves of the buying text.
void CaveCtrl::handle5207(const std::shared_ptr<Socket::caveCmd::SCMD5207>& msg) {
    const int32_t cost = msg->a_cost ? msg->a_cost->value : -1;
    if (cost < 0) {
        ::common::uiComponents::manager::TipsManager::show(WarnTip::NAME, runtime::Value(std::string(REVIVE_NONE)),
                                                           true, -1, -1);
        return;
    }
    const std::string text =
        cost > 0 ? std::string(REVIVE_BUY_HEAD) + std::to_string(cost) + REVIVE_BUY_TAIL : std::string(REVIVE_HEART);
    Alert::show(text, Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { reviveClosed(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT);
}

// Only OK sends the revive command; Cancel, or a close without an event, sends nothing.
void CaveCtrl::reviveClosed(CloseEvent* event) {
    if (event && event->detail == Alert::OK) use_live();
}

}  // namespace Module::cave::controller
