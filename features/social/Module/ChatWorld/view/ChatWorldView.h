#pragma once
// The world chat page (tab 102 of the social area): everybody's recent lines,
// newest at the bottom, refreshed at most once per 800 ms (changes meanwhile are
// shown together at its end), and the line field. While active it listens to
// the history's changes and the server knows the page is open.
#include <cstdint>
#include <memory>
#include <string>

#include "features/social/GameBase/chat/view/ChatInput.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::ChatWorld::view {

class ChatWorldList;

class ChatWorldView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 102;
    static constexpr const char* LAYOUT = "chat/chat_main.ui";
    static constexpr int32_t TEXT_HINT = 784;
    static constexpr int32_t TEXT_SEND = 723;
    static constexpr double REFRESH_MS = 800;

    ChatWorldView();
    ~ChatWorldView() override;
    std::string className() const override { return "ChatWorldView"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    void updateView();
    void setCanUpdate();
    void sendTxt();

    const std::shared_ptr<ChatWorldList>& list() const { return _itemList; }
    const GameBase::chat::view::ChatInput& input() const { return mInput; }
    bool listening() const { return mWorldChange.active(); }
    // List refreshes so far (each gives the list a new data provider).
    int64_t refreshes() const { return mRefreshes; }

protected:
    void onInitView() override;

private:
    void listen();
    void stopTimer();

    std::shared_ptr<ChatWorldList> _itemList;
    GameBase::chat::view::ChatInput mInput;
    bool _canUpdate = true;
    bool _needUpdate = false;
    uint32_t mTimer = 0;
    int64_t mRefreshes = 0;
    runtime::Subscription mWorldChange;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::ChatWorld::view
