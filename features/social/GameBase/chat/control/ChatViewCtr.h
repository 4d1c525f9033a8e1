#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild chat, chat applications and chat help controller. Its pages are not
// built yet (none is on screen); it answers whether the player has a guild.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace engine::display {
class DisplayObject;
}

namespace GameBase::chat::control {

class ChatViewCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(ChatViewCtr, Shared, getInstance, Account)
public:
    static constexpr int32_t TEXT_NO_GUILD = 1161;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    ChatViewCtr();

    std::string className() const override { return "ChatViewCtr"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChatViewCtr>::endIfCurrent(this); }
    void dispose() override;

    // The three pages, none while not taken out of the page pool.
    engine::display::DisplayObject* chatPanel() const { return nullptr; }
    engine::display::DisplayObject* chatHelp() const { return nullptr; }
    engine::display::DisplayObject* chatApply() const { return nullptr; }

    // Whether the player belongs to a guild; without one and with `showTip`, an
    // alert offers the joining page first.
    bool checkGuildExist(bool showTip = true);

private:
    runtime::Subscriptions mAlerts;
};

}  // namespace GameBase::chat::control
