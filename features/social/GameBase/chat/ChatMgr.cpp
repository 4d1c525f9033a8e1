/*
 * Stores the guild chat lines and the unread counters and announces changes through the
 * dispatcher. A delivered list replaces the held one whole, and the queries by kind filter it
 * afresh on each call. The chat and help counters push their tab badges as they are set, while
 * checkUnRead() weighs the three counters together with friend gifts.
 */
#include "features/social/GameBase/chat/ChatMgr.h"

#include <algorithm>
#include <utility>

#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace GameBase::chat {

using ::common::Events::GameDispatcher;
using Main::event::MainStatusEvent;

ChatMgr::ChatMgr() = default;

void ChatMgr::startModule() { control::ChatViewCtr::getInstance(); }

void ChatMgr::setChatList(Lines lines) {
    // The list is stored before either notice goes out, so a listener that reads chatList() finds
    // the new lines.
    _chatList = std::move(lines);
    GameDispatcher::sendNotify(CHAT_LIST_CHANGE);
    GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_NEW_CHANGE);
}

ChatMgr::Lines ChatMgr::getListByType(int32_t type) const {
    Lines lines;
    for (const auto& line : _chatList)
        if (line && line->type == type) lines.push_back(line);
    // Lines with equal times keep their delivered order: times 5, 9, 9 come out as 9, 9, 5 with
    // the two nines unswapped.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a->time > b->time; });
    return lines;
}

// Skips null lines just as getListByType() does, so the count matches that list's size without
// building it.
int32_t ChatMgr::getListNumByType(int32_t type) const {
    return static_cast<int32_t>(
        std::count_if(_chatList.begin(), _chatList.end(), [type](const Line& l) { return l && l->type == type; }));
}

void ChatMgr::tabBadge(int32_t key, int32_t count) {
    GameDispatcher::sendNotify(
        MainStatusEvent::MAIN_TAB_MSG_CHANGE,
        runtime::Value::object(
            {{"type", runtime::Value(SOCIAL_AREA)}, {"key", runtime::Value(key)}, {"msgNum", runtime::Value(count)}}));
}

void ChatMgr::setUnreadNumNormal(int32_t value) {
    _unreadNumNormal = value;
    tabBadge(TAB_GUILD_CHAT, value);
}

void ChatMgr::setUnreadNumHelp(int32_t value) {
    _unreadNumHelp = value;
    tabBadge(TAB_GUILD_HELP, value);
}

// Only the hiding is sent from here; a true result raises no notice, so the caller acts on it.
bool ChatMgr::checkUnRead() {
    if (_unreadNumHelp != 0 || _unreadNumApply != 0 || _unreadNumNormal != 0) return true;
    if (Module::friend_::model::FriendProxy::instance()->checkLingqu() > 0) return true;
    GameDispatcher::sendNotify(
        MainStatusEvent::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(SOCIAL_AREA)}, {"show", runtime::Value(false)}}));
    return false;
}

}  // namespace GameBase::chat
