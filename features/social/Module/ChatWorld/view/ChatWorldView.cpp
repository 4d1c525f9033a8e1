/*
 * Shows the history in a list and passes typed text to the controller. A change event reaches
 * updateView, which rebuilds the whole list from ChatWorldMgr or, while the refresh gate is
 * closed, only notes that a redraw is due. The pool and activation hooks start and end the
 * subscription and reset the gate.
 */
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldList.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldInstance.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::ChatWorld::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::ChatWorldCtrl;
using manager::ChatWorldMgr;

ChatWorldView::ChatWorldView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

ChatWorldView::~ChatWorldView() {
    stopTimer();
    mWorldChange.cancel();
}

void ChatWorldView::onInitView() {
    mInput.build(t("_N_label_type"), skin().get(), LanguageConfig::Get(TEXT_HINT));
    bindTouchEvent("_N_cusbtn_enter", [this] { sendTxt(); });
    setText("_N_cusbtn_enter", LanguageConfig::Get(TEXT_SEND));
    if (!_itemList) {
        _itemList = std::make_shared<ChatWorldList>();
        _itemList->setX(ChatWorldList::X);
        _itemList->setY(ChatWorldList::Y);
        skin()->addChild(_itemList);
    }
}

void ChatWorldView::sendTxt() {
    mInput.send([](const std::string& text) { ChatWorldCtrl::getInstance()->send_chat(text); });
}

void ChatWorldView::listen() {
    // OnGetFromPool and onActive can both run for one showing; cancelling the old subscription
    // keeps it to one updateView call per event.
    mWorldChange.cancel();
    mWorldChange = GameDispatcher::addNotify(vo::ChatWorldInstance::CHAT_WORLD_CHANGE,
                                             runtime::Listener(this, &ChatWorldView::updateView));
}

// With changes at 0, 300 and 500 ms, the first draws at once and closes the gate, the others set
// _needUpdate, and the timer at 800 ms draws them together and closes the gate for another 800 ms.
void ChatWorldView::updateView() {
    if (!_canUpdate) {
        _needUpdate = true;
        return;
    }
    if (_itemList) {
        const auto& history = ChatWorldMgr::getInstance()->chatarr();
        auto data = std::make_shared<runtime::Array>();
        data->reserve(history.size());
        for (const auto& line : history) data->push_back(runtime::Value(line));
        _itemList->IsResetScrollPos = false;
        _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(data)));
        _itemList->MoveToBottom();
        _itemList->setVisible(true);
        ++mRefreshes;
    }
    _canUpdate = false;
    _needUpdate = false;
    // onActive can open the gate while a timer is still running; without this stop, that older
    // timer would end the new waiting period early.
    stopTimer();
    mTimer = runtime::setTimeout(mSubs.bind([this] {
        // Zeroed first because this timer has already fired, and the updateView that may follow
        // calls stopTimer.
        mTimer = 0;
        setCanUpdate();
    }),
                                 REFRESH_MS);
}

void ChatWorldView::setCanUpdate() {
    _canUpdate = true;
    if (_needUpdate) updateView();
}

void ChatWorldView::stopTimer() {
    if (mTimer) runtime::clearTimeout(mTimer);
    mTimer = 0;
}

void ChatWorldView::OnGetFromPool() {
    if (_itemList) _itemList->AddListener();
    listen();
    updateView();
    ContentView::OnGetFromPool();
}

void ChatWorldView::onActive() {
    // Also after a deactivation that did not pool the page.
    listen();
    if (!skin()) return;
    ChatWorldCtrl::getInstance()->req_chats();
    ChatWorldMgr::getInstance()->setIsOpen(true);
    // Opens the gate so that the requested history is drawn on arrival instead of waiting for an
    // earlier refresh period to run out.
    _canUpdate = true;
    _needUpdate = false;
}

void ChatWorldView::onDeactive() {
    mWorldChange.cancel();
    ChatWorldMgr::getInstance()->setIsOpen(false);
    ContentView::onDeactive();
}

void ChatWorldView::OnPutIntoPool() {
    if (_itemList) _itemList->RemoveListener();
    mWorldChange.cancel();
    stopTimer();
    // The page enters the pool with its gate open, so the updateView in OnGetFromPool draws at
    // once.
    _canUpdate = true;
    _needUpdate = false;
    ContentView::OnPutIntoPool();
}

void ChatWorldView::dispose() {
    mWorldChange.cancel();
    stopTimer();
    mSubs.clear();
    mInput.dispose();
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::ChatWorld::view
