#pragma once
// The guild applications page (1131): the applications to join, each with its
// own accept and reject, and accept-all and reject-all over every listed line.
#include <cstdint>
#include <string>
#include <vector>

#include "features/social/GameBase/chat/view/ChatPage.h"

namespace GameBase::chat::view {

class ChatApplyView : public ChatPage {
public:
    static constexpr int32_t KEY = 1131;
    static constexpr const char* LAYOUT = "chat/chat_apply.ui";
    static constexpr int32_t TEXT_ACCEPT_ALL = 1324;
    static constexpr int32_t TEXT_REJECT_ALL = 1325;

    ChatApplyView() : ChatPage(KEY) { setUiRPath(LAYOUT); }
    std::string className() const override { return "ChatApplyView"; }

    void updateList() override;
    // Nothing goes out without a listed line.
    void acceptAll();
    void rejectAll();
    void onActive() override;

    const std::vector<int32_t>& selectList() const { return _selectList; }

protected:
    void onInitView() override;

private:
    bool select();

    std::vector<int32_t> _selectList;
};

}  // namespace GameBase::chat::view
