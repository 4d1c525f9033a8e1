#pragma once
// The guild help page (tab 1130): the members' calls for help and the player's
// own call-for-help button with its cool-down line, red while calling must
// wait and green once it may, refreshed every 500 ms while the page is shown.
#include <cstdint>
#include <string>

#include "features/social/GameBase/chat/view/ChatPage.h"

namespace engine::text {
class TextField;
}

namespace GameBase::chat::view {

class ChatHelpView : public ChatPage {
public:
    static constexpr int32_t KEY = 1130;
    static constexpr const char* LAYOUT = "chat/chat_help.ui";
    static constexpr int32_t TEXT_CALL = 1326;
    // Raised for the guild's call-for-help pop-up.
    static constexpr const char* SHOW_HJYB = "show_hjyb";
    static constexpr uint32_t WAIT_COLOR = 0xFF0000;
    static constexpr uint32_t READY_COLOR = 0x00FF00;
    static constexpr double REFRESH_MS = 500;

    ChatHelpView() : ChatPage(KEY) { setUiRPath(LAYOUT); }
    ~ChatHelpView() override;
    std::string className() const override { return "ChatHelpView"; }

    void updateList() override;
    void updateTime();
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    engine::text::TextField* timeLine() const { return _time; }
    bool refreshing() const { return mTimer != 0; }

protected:
    void onInitView() override;

private:
    void stopTimer();

    engine::text::TextField* _time = nullptr;
    bool _showTime = false;
    uint32_t mTimer = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::chat::view
