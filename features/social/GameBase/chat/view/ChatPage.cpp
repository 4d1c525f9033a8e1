/*
 * Ties a page's list to the chat store while the page is in use. The page makes the list through
 * makeList, and its updateList picks the kind of line for fillList. Taking the page from the pool
 * subscribes and fills; putting it back ends the subscription.
 */
#include "features/social/GameBase/chat/view/ChatPage.h"

#include <algorithm>

#include "display/display/Sprite.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace GameBase::chat::view {

using ::common::Events::GameDispatcher;

ChatPage::ChatPage(int32_t key) {
    setKey(key);
    hasReturnBtn = true;
}

// The listener captures this, so it must not outlive the page.
ChatPage::~ChatPage() { mListChange.cancel(); }

void ChatPage::makeList() {
    if (_itemList || !skin()) return;
    _itemList = std::make_shared<ChatList>();
    _itemList->setX(ChatList::X);
    _itemList->setY(ChatList::Y);
    skin()->addChild(_itemList);
}

bool ChatPage::fillList(int32_t type) {
    if (!_itemList) return false;
    // A copy, so reversing it and moving its lines out leaves the store's own order alone.
    auto lines = ChatMgr::getInstance()->getListByType(type);
    std::reverse(lines.begin(), lines.end());
    auto data = std::make_shared<runtime::Array>();
    data->reserve(lines.size());
    for (auto& line : lines) data->push_back(runtime::Value(std::move(line)));
    _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(data)));
    return true;
}

void ChatPage::OnGetFromPool() {
    mListChange.cancel();
    mListChange = GameDispatcher::addNotify(ChatMgr::CHAT_LIST_CHANGE, runtime::Listener([this] { updateList(); }));
    // Changes made while the page lay in the pool were not heard, so it catches up here.
    updateList();
    ContentView::OnGetFromPool();
}

void ChatPage::OnPutIntoPool() {
    mListChange.cancel();
    ContentView::OnPutIntoPool();
}

void ChatPage::dispose() {
    mListChange.cancel();
    // The move empties _itemList first, so a later fillList returns false instead of reaching a
    // disposed list.
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

}  // namespace GameBase::chat::view
