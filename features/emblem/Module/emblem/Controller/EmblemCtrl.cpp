/*
 * Connects the event bus, the emblem pages and the server. Constructing the controller subscribes
 * it at once, and each window event then leads to one show method that opens its pooled page or,
 * for the tip, a pop-up kept here. Requests go out through the do_ methods, and the one answer
 * handled here, 1222, is passed back to the bus as a plain success flag. All subscriptions live in
 * mSubs, so clearing it cuts the controller off from both bus and server messages.
 */
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"

#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/advance/EmblemAdvanceView.h"
#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"
#include "features/emblem/Module/emblem/trans/EmblemTransView.h"
#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "net/Socket/itemCmd/CCMD1222.h"
#include "net/Socket/itemCmd/CCMD1224.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::emblem::Controller {

using ::common::Events::GameDispatcher;

EmblemCtrl::EmblemCtrl() { addEventListeners(); }

EmblemCtrl::~EmblemCtrl() = default;

void EmblemCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EMBLEM), runtime::Listener([this] { showView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EMBLEM_STRONG),
                                       runtime::Listener([this] { showStrongView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EMBLEM_ADVANCE),
                                       runtime::Listener([this] { showAdvanceView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EMBLEM_TRANS),
                                       runtime::Listener([this] { showTransView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_EMBLEM_UPSTAR),
                                       runtime::Listener([this] { showUpstarView(); }));
    // The only window event here whose payload is used, so its listener takes the event itself and
    // hands on its data.
    mSubs += GameDispatcher::addNotify(
        PopKey::showEvent(PopKey::UI_EMBLEM_STRONG_POP),
        runtime::Listener([this](::common::Events::ParamEvent* e) { showEmblemPopView(e->data()); }));
    mSubs += on(this, &EmblemCtrl::handle1222);
}

void EmblemCtrl::showView() { _wearView.show(); }
void EmblemCtrl::showStrongView() { _strongView.show(); }
void EmblemCtrl::showAdvanceView() { _advanceView.show(); }
void EmblemCtrl::showTransView() { _transView.show(); }
void EmblemCtrl::showUpstarView() { _upstarView.show(); }

// The pop-up is made on the first call, before the payload is checked, and reused afterwards.
void EmblemCtrl::showEmblemPopView(const runtime::Value& data) {
    if (!_emblemPop) _emblemPop = std::make_shared<strong::EmblemPopupView>();
    // A sender without the record asks for nothing a tip could show.
    if (!data.isMap()) return;
    // The count goes first and the tier second: {level: 3, num: 6} becomes showTip(6, 3).
    _emblemPop->showTip(data.get("num").toInt(), data.get("level").toInt());
}

// Sent by command number with the id as the whole body, unlike the two requests below, which fill
// a message object.
void EmblemCtrl::do_qh(int32_t id) { _Socket->sendMessage(CMD_QH, MVCBase::MessageBody(id)); }

// protect and buy are narrowed to 8 bits for the message, so only small flag-like values survive
// unchanged.
void EmblemCtrl::do_advance(int32_t id, int32_t protect, int32_t buy) {
    auto msg = std::make_shared<Socket::itemCmd::CCMD1222>();
    msg->a_id = id;
    msg->b_protect = Socket::Int8(protect);
    msg->c_buy = Socket::Int8(buy);
    send(msg);
}

void EmblemCtrl::do_upstar(int32_t id, int32_t buy) {
    auto msg = std::make_shared<Socket::itemCmd::CCMD1224>();
    msg->a_id = id;
    msg->b_buy = Socket::Int8(buy);
    send(msg);
}

// A missing is_success counts as failure, as does any value but 1. The event is sent either way,
// so listeners also hear of a failed advance.
void EmblemCtrl::handle1222(const std::shared_ptr<Socket::itemCmd::SCMD1222>& message) {
    const bool success = message->is_success.has_value() && message->is_success->value == 1;
    GameDispatcher::sendNotify(EmblemInstance::EMBLEM_ITEM_ADVANCE_RESULT, runtime::Value(success));
}

// Releases the five pooled pages only; the tip is released in dispose.
void EmblemCtrl::disposeViewResource() {
    _wearView.dispose();
    _strongView.dispose();
    _advanceView.dispose();
    _transView.dispose();
    _upstarView.dispose();
}

void EmblemCtrl::dispose() {
    // Subscriptions go first, so that no event can reach the controller and make the pop-up again
    // while it is being released.
    mSubs.clear();
    if (_emblemPop) _emblemPop->dispose();
    _emblemPop.reset();
    MGController::dispose();
}

}  // namespace Module::emblem::Controller
