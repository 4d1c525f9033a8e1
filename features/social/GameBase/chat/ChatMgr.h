#pragma once
// The guild chat lines the guild model delivers, the three unread counters of
// the chat, help and application views, and the social area's badges they drive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace GameBase::chat {

namespace model {
class ChatVo;
}

class ChatMgr {
    VELMORA_SINGLETON(ChatMgr, Shared, getInstance, Account)
public:
    using Line = std::shared_ptr<model::ChatVo>;
    using Lines = std::vector<Line>;

    static constexpr const char* CHAT_LIST_CHANGE = "CHAT_LIST_CHANGE";
    // The social content area and the tabs whose badges the counters fill.
    static constexpr int32_t SOCIAL_AREA = 4;
    static constexpr int32_t TAB_GUILD_CHAT = 21;
    static constexpr int32_t TAB_GUILD_HELP = 1130;

    ChatMgr();

    // Makes sure the chat views' controller exists.
    void startModule();

    const Lines& chatList() const { return _chatList; }
    // Raises "CHAT_LIST_CHANGE" and "MAINPAGE_NEW_CHANGE".
    void setChatList(Lines lines);

    // The lines of one kind, newest first (a new list).
    Lines getListByType(int32_t type) const;
    int32_t getListNumByType(int32_t type) const;

    int32_t unreadNumNormal() const { return _unreadNumNormal; }
    void setUnreadNumNormal(int32_t value);
    int32_t unreadNumHelp() const { return _unreadNumHelp; }
    void setUnreadNumHelp(int32_t value);
    int32_t unreadNumApply() const { return _unreadNumApply; }
    void setUnreadNumApply(int32_t value) { _unreadNumApply = value; }

    // Whether anything waits (friend gifts too); when nothing does, hides the
    // social area's marker.
    bool checkUnRead();

private:
    void tabBadge(int32_t key, int32_t count);

    Lines _chatList;
    int32_t _unreadNumNormal = 0;
    int32_t _unreadNumApply = 0;
    int32_t _unreadNumHelp = 0;
};

}  // namespace GameBase::chat
