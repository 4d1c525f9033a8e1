/*
 * Opens the summoning pages on window events and passes the summoning messages on to
 * YLZhaoHuanManager, which stores them and raises the change events. Three pages live in
 * PooledPage holders, while the exchange page is fetched, watched and returned to the pool by
 * hand. Event and message listeners share mSubs, so clearing it cuts the controller off from both
 * at once.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"

#include "core/GameBase/Log/controller/Log.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/ZhaoHuanChangeAsks.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::YingLingNew::ZhaoHuan::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using model::YLZhaoHuanManager;

YLZhaoHuanController::YLZhaoHuanController() {
    auto listen = [this](int32_t key, void (YLZhaoHuanController::*handler)()) {
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(key),
                                           runtime::Listener([this, handler] { (this->*handler)(); }));
    };
    listen(PopKey::YINGLING_ZHAOHUAN, &YLZhaoHuanController::showView);
    listen(PopKey::YINGLING_ZHAOHUAN_FREE, &YLZhaoHuanController::showViewFree);
    listen(PopKey::YINGLING_ZH_RESULT, &YLZhaoHuanController::OpenZHResultView);
    listen(PopKey::YINGLING_ZH_CHANGE, &YLZhaoHuanController::OpenChangeView);
    mSubs += on(this, &YLZhaoHuanController::handler1514);
    mSubs += on(this, &YLZhaoHuanController::handler1526);
    mSubs += on(this, &YLZhaoHuanController::handler1527);
    mSubs += on(this, &YLZhaoHuanController::handler1528);
}

// The close listener captures this controller, and the exchange page may outlive it in other
// hands.
YLZhaoHuanController::~YLZhaoHuanController() { mChangeClosed.cancel(); }

void YLZhaoHuanController::endSingleton() {
    // The listeners go with the instance: a controller made again would
    // otherwise open every page twice.
    mSubs.clear();
    disposeViewResource();
    // disposeViewResource leaves the free summon page alone, so both full teardowns, this one and
    // disposeStatic, must dispose it themselves.
    _ZhaoHuanFreeView.dispose();
    dispose();
}

void YLZhaoHuanController::disposeViewResource() {
    _ZhaoHuanView.dispose();
    _ZHResultView.dispose();
    // Cancelled before the page is disposed, so a split event raised on the way out cannot send
    // the page back to the pool.
    mChangeClosed.cancel();
    if (auto page = std::move(_ZhChangeView)) page->dispose();
    _ZhChangeView.reset();
}

void YLZhaoHuanController::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    _ZhaoHuanFreeView.dispose();
    ::common::Singleton<YLZhaoHuanController>::endIfCurrent(this);
}

void YLZhaoHuanController::InitServerData() {
    // Both are bare requests; the answers arrive later in handler1526 and handler1527.
    send(CMD_SUMMON_WAITS);
    send(CMD_SUMMON_LUCK);
}

void YLZhaoHuanController::showView() { _ZhaoHuanView.show(); }

void YLZhaoHuanController::showViewFree() {
    // The page opens before its list is asked for. It first shows what the manager already has,
    // and the answer in handler1528 raises the list's change event.
    _ZhaoHuanFreeView.show();
    send(CMD_FREE_LIST);
}

void YLZhaoHuanController::OpenZHResultView() {
    // The page on show redraws itself from the new result.
    if (isShowResult) return;
    _ZHResultView.show();
}

void YLZhaoHuanController::OpenChangeView() {
    // A page already held is reused as it is. Otherwise the pool is tried first and a new page is
    // asked for only when the pool has none; if that gives nothing either, the call ends without a
    // page and the next one tries again.
    if (!_ZhChangeView) {
        auto page = GameBase::Main::model::ViewPool::GetInstance().GetView(CHANGE_KEY);
        if (!page) page = ::common::Seams::Seam<ZhaoHuanChangeAsks>::ask().changeView(CHANGE_TYPE, CHANGE_KEY);
        if (!page) return;
        _ZhChangeView = page;
        // Called for a new page as well as a pooled one, to pair with OnPutIntoPool when it
        // closes.
        page->OnGetFromPool();
        mChangeClosed = page->addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                               engine::events::EventListener([this] { OnChangeViewClosed(); }));
    }
    _ZhChangeView->popView();
}

void YLZhaoHuanController::OnChangeViewClosed() {
    // The event marks the end of a split, whichever way it went. Only the SPLIT_BACK state means
    // the page has closed; after another one it stays held.
    if (!_ZhChangeView || _ZhChangeView->splitStatus() != GameBase::WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
    mChangeClosed.cancel();
    // The local pointer keeps the page alive while the member is already empty, so an open request
    // from here on goes through the pool again.
    auto page = std::move(_ZhChangeView);
    _ZhChangeView.reset();
    page->OnPutIntoPool();
    GameBase::Main::model::ViewPool::GetInstance().PushView(page);
}

void YLZhaoHuanController::handler1514(const std::shared_ptr<Socket::yinglingCmd::SCMD1514>& message) {
    GameBase::Log::controller::Log::Add(LOG_RESULT, 1);
    // Stored before the notification goes out, so a result page opened by it finds the new result
    // and not the last one.
    YLZhaoHuanManager::getInstance()->setZHResultCmd(message);
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_ZH_RESULT);
}

void YLZhaoHuanController::handler1526(const std::shared_ptr<Socket::yinglingCmd::SCMD1526>& message) {
    YLZhaoHuanManager::getInstance()->SetRemainTime(message);
}

void YLZhaoHuanController::handler1527(const std::shared_ptr<Socket::yinglingCmd::SCMD1527>& message) {
    // A field the frame did not carry becomes 0 through bits().
    YLZhaoHuanManager::getInstance()->SetLucky(model::SummonKinds::bits(message->a_Current),
                                               model::SummonKinds::bits(message->b_Max));
}

void YLZhaoHuanController::handler1528(const std::shared_ptr<Socket::yinglingCmd::SCMD1528>& message) {
    YLZhaoHuanManager::getInstance()->setZhaoHuanFreeList(message);
}

}  // namespace Module::YingLingNew::ZhaoHuan::controller
