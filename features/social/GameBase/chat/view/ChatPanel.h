#pragma once
// The guild chat page (tab 21): the members' lines, newest at the bottom, and
// the line field with its send button.
#include <cstdint>
#include <string>

#include "features/social/GameBase/chat/view/ChatInput.h"
#include "features/social/GameBase/chat/view/ChatPage.h"

namespace GameBase::chat::view {

class ChatPanel : public ChatPage {
public:
    static constexpr int32_t KEY = 21;
    static constexpr const char* LAYOUT = "chat/chat_main.ui";
    static constexpr int32_t TEXT_HINT = 1156;
    static constexpr int32_t TEXT_SEND = 723;

    ChatPanel() : ChatPage(KEY) { setUiRPath(LAYOUT); }
    std::string className() const override { return "ChatPanel"; }

    void updateList() override { updateView(); }
    void updateView();
    // Posts the field's line (or a phrase), then asks for the lines again.
    void sendTxt();
    void onActive() override;
    void dispose() override;

    const ChatInput& input() const { return mInput; }

protected:
    void onInitView() override;

private:
    ChatInput mInput;
};

}  // namespace GameBase::chat::view
