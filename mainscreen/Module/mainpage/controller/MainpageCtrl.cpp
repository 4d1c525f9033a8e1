/*
 * Connects bus events and server messages to the home page and the line-up pop-up, both of which
 * are built on first use. The constructor subscribes the handlers, and mSubs holds those
 * subscriptions until dispose clears them. Notices that arrive before the page exists are dropped,
 * not queued. A line-up number from the server goes into MainpageMrg, and UPDATE_ZHENGRONG then
 * tells listeners to read it there.
 */
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"

#include "mainscreen/Module/mainpage/controller/MainpageBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/view/MainpageView.h"
#include "mainscreen/Module/mainpage/view/ZhengRongSelectView.h"
#include "net/Socket/title/SCMD4801.h"
#include "net/Socket/yinglingCmd/CCMD1562.h"
#include "net/Socket/yinglingCmd/CCMD1563.h"
#include "net/Socket/yinglingCmd/SCMD1562.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::mainpage::controller {

using common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

namespace {
// Returned by reference so that callers can fill or empty the slot itself.
std::shared_ptr<MainpageCtrl>& controllerSlot() {
    static std::shared_ptr<MainpageCtrl> instance;
    return instance;
}
}  // namespace

std::shared_ptr<MainpageCtrl> MainpageCtrl::getInstance() {
    auto& instance = controllerSlot();
    if (!instance) instance = std::make_shared<MainpageCtrl>();
    return instance;
}

void MainpageCtrl::resetInstance() {
    auto& instance = controllerSlot();
    if (!instance) return;
    instance->disposeViewResource();
    instance->dispose();
    instance.reset();
}

MainpageCtrl::MainpageCtrl() {
    // The slot is still empty while getInstance() runs make_shared, so the shared controller
    // subscribes here. For the same reason nothing called from this constructor may use
    // getInstance(): it would start building another controller.
    if (!controllerSlot()) addEventListeners();
}

MainpageCtrl::~MainpageCtrl() = default;

void MainpageCtrl::addEventListeners() {
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::UI_MAIN_PAGE),
                                       runtime::Listener(this, &MainpageCtrl::showView));
    mSubs += GameDispatcher::addNotify(MAINPAGE_NEW_TIP_STATUS_CHANGE,
                                       runtime::Listener(this, &MainpageCtrl::onNewTipStatusChange));
    mSubs +=
        GameDispatcher::addNotify(ZHENG_RONG_SELCT, runtime::Listener(this, &MainpageCtrl::showZhengRongSelectView));
    mSubs += on<Socket::title::SCMD4801>(this, &MainpageCtrl::handle4801);
    mSubs += on(this, &MainpageCtrl::handler1562);
}

void MainpageCtrl::showView(runtime::Event*) {
    if (!_view) _view = std::make_shared<view::MainpageView>();
    // Runs on every showing, not just the first, and before the page pops up.
    common::Seams::Seam<MainpageBattleAsks>::ask().setBattleFree();
    _view->popView();
}

void MainpageCtrl::onNewTipStatusChange(runtime::Event* event) {
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    // The cast gives null for a missing event or another event type, so both end here along with
    // an empty payload or a page not built yet.
    if (!param || param->param.isNull() || param->param.isUndefined() || !_view) return;
    _view->setNewTip(param->param.get("type").toString(), param->param.get("show").toBoolean());
}

void MainpageCtrl::handle4801() {
    if (_view) _view->setTitleBoxVisble();
}

void MainpageCtrl::showZhengRongSelectView(runtime::Event*) {
    if (!_yLZhongRongSelectView) _yLZhongRongSelectView = std::make_shared<view::ZhengRongSelectView>();
    // Flips the current state, so the same event both opens and closes the pop-up.
    _yLZhongRongSelectView->setIsPop(!_yLZhongRongSelectView->isPop());
}

void MainpageCtrl::toGetZhengRong() { send(std::make_shared<Socket::yinglingCmd::CCMD1562>()); }

// The id travels as a signed byte and must lie within -128 to 127. currentZhengrong is not changed
// here; handler1562 writes it when a 1562 message arrives.
void MainpageCtrl::toSelectZhengRong(int32_t id) {
    auto message = std::make_shared<Socket::yinglingCmd::CCMD1563>();
    message->a_zhengrongId = Socket::Int8(static_cast<int8_t>(id));
    send(message);
}

void MainpageCtrl::handler1562(const std::shared_ptr<Socket::yinglingCmd::SCMD1562>& message) {
    // A message without an id stores 0, not the model's initial 1. The store comes before the
    // event because the event carries no number.
    MainpageMrg::getInstance()->currentZhengrong = message->a_zhengrongId.isNull() ? 0 : message->a_zhengrongId->value;
    GameDispatcher::sendNotify(UPDATE_ZHENGRONG);
}

// Leaves the slot filled: after this alone, getInstance() still returns this controller, now
// without subscriptions.
void MainpageCtrl::dispose() { mSubs.clear(); }

void MainpageCtrl::disposeViewResource() {
    if (!_view) return;
    _view->dispose();
    _view.reset();
}

void MainpageCtrl::disposeStatic() {
    auto& instance = controllerSlot();
    if (!instance) return;
    instance->dispose();
    // May release the last reference to the object this method runs on, so no member may be
    // touched after it.
    instance.reset();
}

}  // namespace Module::mainpage::controller
