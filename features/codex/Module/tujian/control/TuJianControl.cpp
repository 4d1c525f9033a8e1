/*
 * Routes the server's codex messages into TuJianProxy and opens the album page when its show event
 * arrives. Nothing is received until registListener() has run; all subscriptions live in mSubs, so
 * clearing that stops every handler at once.
 */
#include "features/codex/Module/tujian/control/TuJianControl.h"

#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/view/TuJian.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/yinglingCmd/SCMD1504.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::tujian::control {

using ::common::Events::GameDispatcher;

TuJianControl::TuJianControl() : _view(view::TuJian::KEY) {}

// Members are destroyed in reverse order, _view before mSubs, so the handlers are dropped here
// first and none can reach a page already gone.
TuJianControl::~TuJianControl() { mSubs.clear(); }

// Listeners go before the singleton is given up, while this object is certainly still alive.
void TuJianControl::disposeStatic() {
    unRegistListener();
    ::common::Singleton<TuJianControl>::endIfCurrent(this);
}

void TuJianControl::registListener() {
    if (mRegistered) return;
    mRegistered = true;
    mSubs += on(this, &TuJianControl::onTuJianListHandle);
    mSubs += on(this, &TuJianControl::onTuJianUpdateHandle);
    mSubs += on(this, &TuJianControl::onGetBaseInfo);
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(view::TuJian::KEY),
                                       runtime::Listener([this] { onShowHandle(); }));
}

void TuJianControl::unRegistListener() {
    mSubs.clear();
    // Resetting the flag lets a later registListener() subscribe again.
    mRegistered = false;
}

void TuJianControl::onTuJianListHandle(const std::shared_ptr<Socket::tujian::SCMD3000>& msg) {
    auto& model = *model::TuJianProxy::instance();
    model.totalCount = msg->a_count.has_value() ? msg->a_count->value : 0;
    std::vector<model::TuJianProxy::Entry> entries(msg->b_list.begin(), msg->b_list.end());
    // Entries already held are kept: addList() skips known ids, so a repeated list only adds what
    // is missing.
    model.addList(entries);
}

void TuJianControl::onTuJianUpdateHandle(const std::shared_ptr<Socket::tujian::SCMD3001>& msg) {
    model::TuJianProxy::instance()->updateItem(msg);
}

void TuJianControl::onGetBaseInfo(const std::shared_ptr<Socket::yinglingCmd::SCMD1504>& msg) {
    GameDispatcher::sendNotify(message::TuJianMessage::tuJianInfoWatch, runtime::Value::box(msg));
}

void TuJianControl::onShowHandle() {
    auto& page = _view.take();
    page.hideMenu();
    page.popView();
    tujian2::controller::Tujian2Ctrl::getInstance()->req_info();
    // Opening the album counts as having seen the new heroes.
    model::TuJianProxy::instance()->clearNewYingLingNum();
}

void TuJianControl::disposeViewResource() { _view.dispose(); }

}  // namespace Module::tujian::control
