/*
 * Links the fairy pages, the server and FairyMgr. Window events bring up pooled pages, while
 * server replies are written into FairyMgr, whose setters then announce the change on the bus.
 * Requests only send and return; a draw position or draw result arrives later through its handler.
 * The subscriptions made in the constructor last until dispose clears them.
 */
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"

#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewView.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Fairy::controller {

using ::common::Events::GameDispatcher;
using manager::FairyInstance;
using manager::FairyMgr;

// The exchange page needs its own factory because its constructor takes an exchange type and a
// window key; the other four pages are set up with their key alone.
FairyCtrl::FairyCtrl()
    : _changeView(PopKey::UI_FAIRY_CHANGE, [] {
          return std::make_shared<view::change::FairyChangeView>(FairyInstance::FAIRY_CHANEG_TYPE_FAIRY,
                                                                 PopKey::UI_FAIRY_CHANGE);
      }) {
    addEventListeners();
}

FairyCtrl::~FairyCtrl() = default;

void FairyCtrl::addEventListeners() {
    mSubs += on(this, &FairyCtrl::handle4500);
    mSubs += on(this, &FairyCtrl::handle4501);
    mSubs +=
        GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_FAIRY_GET), runtime::Listener([this] { showView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_FAIRY_WEAR),
                                       runtime::Listener([this] { showWearView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_FAIRY_CHANGE),
                                       runtime::Listener([this] { showChangeView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_FAIRY_UPLV),
                                       runtime::Listener([this] { showUpView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_FAIRY_PREVIEW),
                                       runtime::Listener([this] { showPreviewView(); }));
}

// Sends the bare command number without a message object; the position comes back through
// handle4500.
void FairyCtrl::get_fairy_info() { _Socket->sendMessage(CMD_POS); }

void FairyCtrl::run(int32_t type, int32_t times) {
    auto msg = std::make_shared<Socket::fairyCmd::CCMD4501>();
    // Both values are narrowed to 8 bits, so they must fit; the draw counts of 1 and 12 do.
    msg->a_type = Socket::Int8(type);
    msg->b_times = Socket::Int8(times);
    send(msg);
}

void FairyCtrl::eat(int32_t id, const std::vector<int32_t>& list) {
    auto msg = std::make_shared<Socket::fairyCmd::CCMD4502>();
    msg->a_id = id;
    msg->b_list.assign(list.begin(), list.end());
    send(msg);
}

void FairyCtrl::showPreview(const std::shared_ptr<Item::Record::ItemBase>& item) {
    if (!item) return;
    // The item is stored before the notice goes out, so a page opened by that notice finds it in
    // the manager.
    FairyMgr::getInstance()->_previewItem = item;
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_PREVIEW), runtime::Value(PopKey::UI_FAIRY_PREVIEW));
}

void FairyCtrl::showView() { _view.show(); }
void FairyCtrl::showWearView() { _wearView.show(); }
void FairyCtrl::showChangeView() { _changeView.show(); }
void FairyCtrl::showUpView() { _upView.show(); }
void FairyCtrl::showPreviewView() { _previewView.show(); }

void FairyCtrl::handle4500(const std::shared_ptr<Socket::fairyCmd::SCMD4500>& msg) {
    // A reply without a position counts as position 0.
    FairyMgr::getInstance()->setEndPos(msg->a_pos ? msg->a_pos->value : 0);
}

void FairyCtrl::handle4501(const std::shared_ptr<Socket::fairyCmd::SCMD4501>& msg) {
    // The new list replaces the earlier results, and storing it sends the change event.
    FairyMgr::getInstance()->setResultArr(msg->a_list);
}

// Releases the five pages but leaves the subscriptions, which dispose clears; endSingleton calls
// both, pages first.
void FairyCtrl::disposeViewResource() {
    _view.dispose();
    _wearView.dispose();
    _changeView.dispose();
    _upView.dispose();
    _previewView.dispose();
}

void FairyCtrl::dispose() {
    // The controller's own listeners go before the base class is torn down, so no event reaches a
    // handler half way through.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Fairy::controller
