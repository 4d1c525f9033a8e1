/*
 * Turns the achievement messages into model changes, tips and banners, and carries a touched row
 * through to its claim. Messages 2900 to 2902 go into the ChengJiuProxy, after which the welfare
 * badges are recounted; 2903 changes just the current count and raises an event. A claim spans two
 * calls: claimRow keeps the row in the proxy's currentSelected and sends the request, and
 * onGetItemHandle compares the reply with that row to tell a success. The page is held in _view
 * from its opening until its closing split has ended, then goes to the view pool. Handlers run
 * once registListener has been called.
 */
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"

#include "core/Config/LanguageConfig.h"
#include "features/rewards/Module/chengjiu/ChengJiu.h"
#include "features/rewards/Module/chengjiu/message/ChengJiuMessage.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"
#include "features/rewards/Module/common/WireValue.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chengjiu/SCMD2903.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/Module/sysTips/tips/Banners.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::chengjiu::control {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::manager::TipsManager;
using Config::LanguageConfig;
using model::ChengJiuProxy;
using rewards::wireInt;

namespace {

void warn(const std::string& text) { TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text)); }

}  // namespace

ChengJiuControl::ChengJiuControl() = default;

void ChengJiuControl::dispose() {
    mClosed.cancel();
    mSubs.clear();
    // With the flag down, registListener can subscribe again after a dispose; left up, it would
    // return at once and no message would arrive.
    mRegistered = false;
    MGController::dispose();
}

void ChengJiuControl::registListener() {
    if (mRegistered) return;
    mRegistered = true;
    mSubs += on(this, &ChengJiuControl::onInitHandle);
    mSubs += on(this, &ChengJiuControl::onUpdateHandle);
    mSubs += on(this, &ChengJiuControl::onGetItemHandle);
    mSubs += on(this, &ChengJiuControl::onUpdateChengJiu);
    mSubs += GameDispatcher::addNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(GameBase::WindowMgr::model::PopKey::ACHIEVEMENT_MAIN_PANEL),
        runtime::Listener(this, &ChengJiuControl::onShowHandle));
}

void ChengJiuControl::onShowHandle() {
    // The block runs just when no page is held, so opening a page that is already held adds no
    // second close listener.
    if (!_view) {
        auto pooled = GameBase::Main::model::ViewPool::GetInstance().GetView(
            ChengJiu::KEY,
            [](const GameBase::Main::view::ContentView& v) { return dynamic_cast<const ChengJiu*>(&v); });
        _view = std::dynamic_pointer_cast<ChengJiu>(pooled);
        // The pool may have no page, or the cast may give null; a new one is made then, and it
        // goes through OnGetFromPool like a pooled one.
        if (!_view) _view = std::make_shared<ChengJiu>();
        _view->OnGetFromPool();
        mClosed = _view->addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                          engine::events::EventListener([this] { OnChengJiuClosed(); }));
    }
    _view->popView();
    request::ChengJiuRequest::instance()->requestInitData();
}

void ChengJiuControl::OnChengJiuClosed() {
    // A completed split is not always a closing one: unless the status is SPLIT_BACK the page
    // stays held and the listener stays on.
    if (!_view || _view->splitStatus() != GameBase::WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
    mClosed.cancel();
    // The local pointer keeps the page alive while _view is already empty, so the next opening
    // looks in the pool instead of using a page that has been put away.
    auto page = std::move(_view);
    _view.reset();
    page->OnPutIntoPool();
    GameBase::Main::model::ViewPool::GetInstance().PushView(page);
}

void ChengJiuControl::disposeViewResource() {
    mClosed.cancel();
    if (auto page = std::move(_view)) page->dispose();
    _view.reset();
}

void ChengJiuControl::recount() { Module::Welfare::module::WelfareManager::getInstance()->refreshHDTips(); }

void ChengJiuControl::onInitHandle(const std::shared_ptr<Socket::chengjiu::SCMD2900>& m) {
    auto proxy = ChengJiuProxy::instance();
    // Both counts are set before addList, which raises the list event, so a listener reading the
    // model finds counts and records of the same message.
    proxy->totalCount = wireInt(m->a_totalCount);
    proxy->currCount = wireInt(m->b_currCount);
    proxy->addList(m->c_list);
    recount();
}

void ChengJiuControl::onUpdateHandle(const std::shared_ptr<Socket::chengjiu::SCMD2901>& m) {
    auto proxy = ChengJiuProxy::instance();
    proxy->currCount = wireInt(m->a_currCount);
    proxy->updateList(m->b_list);
    recount();
    showNowGetChengjiu(m->b_list);
}

// Handles a record that may or may not answer a claim. The success tip needs a kept row with the
// same id that has moved on. With id 5 and star 2 kept, a reply with index 3 is a success, while
// index 2 with state 0 is not and leaves the selection in place.
void ChengJiuControl::onGetItemHandle(const std::shared_ptr<Socket::chengjiu::SCMD2902>& m) {
    auto proxy = ChengJiuProxy::instance();
    // A reference into the proxy, so the reset below clears the model's own selection. The level
    // claimed has to be looked up before that.
    auto& selected = proxy->currentSelected;
    // A last level has no next one: it comes back at its own index, finished.
    const bool movedOn = selected && wireInt(m->a_id) == selected->id &&
                         (wireInt(m->b_index) == selected->star + 1 ||
                          (wireInt(m->b_index) == selected->star && wireInt(m->e_state) == 1 && selected->state == 0));
    if (movedOn) {
        const auto level = proxy->getConstVo(model::vo::ConstVo::uidOf(selected->id, selected->star));
        // Without the level's row the tip has no amount to show, but the claim went through.
        warn(LanguageConfig::Get(TEXT_CLAIMED) + (level ? std::to_string(level->stone) : std::string()) +
             LanguageConfig::Get(TEXT_CLAIMED_END));
        selected.reset();
    }
    proxy->updateItem(m);
    recount();
    showNowGetChengjiu({m});
}

void ChengJiuControl::onUpdateChengJiu(const std::shared_ptr<Socket::chengjiu::SCMD2903>& m) {
    // Stored ahead of the event, which has no payload: listeners read the count from the model.
    ChengJiuProxy::instance()->currCount = wireInt(m->a_currCount);
    GameDispatcher::sendNotify(message::ChengJiuMessage::chengJiuUpdateCount);
}

void ChengJiuControl::showNowGetChengjiu(const std::vector<std::shared_ptr<Socket::chengjiu::SCMD2902>>& records) {
    auto proxy = ChengJiuProxy::instance();
    for (const auto& r : records) {
        if (!r) continue;
        const auto level = proxy->getConstVo(model::vo::ConstVo::uidOf(wireInt(r->a_id), wireInt(r->b_index)));
        // The banner needs exact equality: 100 of 100 shows it, 130 of 100 does not. A record
        // whose level has no table row is skipped, as there is no description or amount to show.
        if (!level || wireInt(r->c_currNum) != wireInt(r->d_totalNum)) continue;
        auto& tip = Module::sysTips::tips::ChengjiuTip::getInstance();
        tip.vo = Module::sysTips::tips::ChengjiuTip::Record{level->des, level->stone};
        tip.showTip();
    }
}

void ChengJiuControl::claimRow(const model::vo::ChengJiuRowVo& row) {
    // Tested before onBtn because a finished row has onBtn false as well and would otherwise get
    // the not-reached text.
    if (row.state == 1) {
        warn(LanguageConfig::Get(TEXT_FINISHED));
        return;
    }
    // A row in progress is not sent: an unchanged record echoed back would
    // pass for the claim's success.
    if (!row.onBtn) {
        warn(LanguageConfig::Get(TEXT_NOT_REACHED));
        return;
    }
    // Kept before the request goes out, since the reply is recognised by this row. For a claimable
    // row star equals the level's own index, which is what the reply is compared with.
    ChengJiuProxy::instance()->currentSelected = row;
    request::ChengJiuRequest::instance()->requestGetItem(row.id);
}

}  // namespace Module::chengjiu::control
