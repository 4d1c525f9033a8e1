#pragma once
// The guild chat, chat applications and chat help controller: opens the three
// pages (tabs 21 and 1130 of the social area, and 1131) from the page pool or
// new, shows a held one again, and pools each once it has flown out. It also
// answers whether the player has a guild.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::chat::view {
class ChatApplyView;
class ChatHelpView;
class ChatPanel;
}  // namespace GameBase::chat::view

namespace GameBase::chat::control {

class ChatViewCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(ChatViewCtr, Shared, getInstance, Account)
public:
    static constexpr int32_t TEXT_NO_GUILD = 1161;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    ChatViewCtr();
    ~ChatViewCtr() override;

    std::string className() const override { return "ChatViewCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChatViewCtr>::endIfCurrent(this); }
    void dispose() override;
    void disposeViewResource() override;
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    // The three pages, null while not taken out of the page pool.
    const std::shared_ptr<view::ChatPanel>& chatPanel() const;
    const std::shared_ptr<view::ChatHelpView>& chatHelp() const;
    const std::shared_ptr<view::ChatApplyView>& chatApply() const;

    void showChatHandler();
    void showChatHelp();
    void showChatApply();

    // Whether the player belongs to a guild; without one and with `showTip`, an
    // alert offers the joining page first.
    bool checkGuildExist(bool showTip = true);

private:
    struct Pages;
    std::unique_ptr<Pages> mPages;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::chat::control
