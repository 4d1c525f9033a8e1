#pragma once
// What the three guild chat pages share: the chat line list at (28, 40) of the
// skin, filled with the lines of one kind (oldest at the top), refilled on
// "CHAT_LIST_CHANGE" while the page is out of the pool.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace GameBase::chat::view {

class ChatList;

class ChatPage : public Main::view::ContentView {
public:
    ~ChatPage() override;

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    // Refills the list from the chat store.
    virtual void updateList() = 0;

    const std::shared_ptr<ChatList>& list() const { return _itemList; }

protected:
    // The layout is set by the page's own constructor: a layout the loader holds is
    // built at once, and built from here it would miss the page's own onInitView.
    explicit ChatPage(int32_t key);
    // Makes the list once and puts it into the skin.
    void makeList();
    // Gives the list the lines of `type`, oldest first; false without a list.
    bool fillList(int32_t type);

    std::shared_ptr<ChatList> _itemList;
    runtime::Subscription mListChange;
};

}  // namespace GameBase::chat::view
