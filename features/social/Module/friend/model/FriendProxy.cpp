/*
 * Holds relations and search hits as shared records and edits them in place, so whoever kept a
 * pointer from a lookup sees the change too. The handlers of server updates write first and notify
 * afterwards, so a listener that reads the model gets the new state. Updates by role id send their
 * notice even when no record matches. Loading the list and changing what can be collected also
 * recount the friends badge before the list notice.
 */
#include "features/social/Module/friend/model/FriendProxy.h"

#include <algorithm>
#include <utility>

#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/Module/WireFields.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::friend_::model {

using Module::social::num;
using ::common::Events::GameDispatcher;
using GameBase::Main::event::MainStatusEvent;

namespace {

// Serves both lists, as both record types carry a_roleId. Null entries are skipped because search
// results are stored unfiltered; among duplicates the first wins. The returned pointer shares the
// stored record, which is how the update methods edit it.
template <class P>
P firstWithId(const std::vector<P>& items, int32_t roleId) {
    for (const auto& item : items)
        if (item && num(item->a_roleId) == roleId) return item;
    return nullptr;
}

}  // namespace

FriendProxy::FriendProxy() = default;
FriendProxy::~FriendProxy() = default;

void FriendProxy::dispose() {
    _list.clear();
    _searchDict.clear();
}

void FriendProxy::updateList(const Socket::friendCmd::SCMD1800& msg) {
    _list.clear();
    // Nulls are dropped here because getTypeList, delFriend and checkLingqu read the entries
    // without a check.
    for (const auto& vo : msg.a_list)
        if (vo) _list.push_back(vo);
    updateCanGetLingQuMark();
    GameDispatcher::sendNotify(FriendMessage::updateFriendList);
}

void FriendProxy::addFriend(Vo vo) {
    if (!vo) return;
    // The id is read before the move below, which leaves vo null.
    const int32_t roleId = num(vo->a_roleId);
    _list.push_back(std::move(vo));
    GameDispatcher::sendNotify(FriendMessage::addFriend, runtime::Value(roleId));
}

FriendProxy::Vo FriendProxy::getFriendVo(int32_t roleId) const { return firstWithId(_list, roleId); }

// The state must match exactly: FRIEND_TYPE_ALL is no wildcard here and finds only records whose
// state is 0.
std::vector<FriendProxy::Vo> FriendProxy::getTypeList(int32_t state) const {
    std::vector<Vo> out;
    for (const auto& vo : _list)
        if (num(vo->h_state) == state) out.push_back(vo);
    return out;
}

// The record stays in the list with state 2, so getTypeList(1) and checkLingqu pass over it from
// now on.
void FriendProxy::moveToBlack(int32_t roleId) {
    if (auto vo = getFriendVo(roleId)) vo->h_state = Socket::Int8(FriendType::FRIEND_TYPE_BLACK);
    GameDispatcher::sendNotify(FriendMessage::moveToBlack, runtime::Value(roleId));
}

void FriendProxy::delFriend(int32_t roleId) {
    std::erase_if(_list, [roleId](const Vo& vo) { return num(vo->a_roleId) == roleId; });
    GameDispatcher::sendNotify(FriendMessage::delFriend, runtime::Value(roleId));
}

void FriendProxy::updateJiaoHu(const Socket::friendCmd::SCMD1806& msg) {
    const int32_t roleId = num(msg.a_roleId);
    if (auto vo = getFriendVo(roleId)) vo->f_jiaohuTimes = Socket::Int32(num(msg.b_count));
    GameDispatcher::sendNotify(FriendMessage::updateJiaoHu, runtime::Value(roleId));
}

// Touches only the players named in the message; other relations keep their state, and ids that
// are no relation are ignored. The recount and the notice come once, after the loop.
void FriendProxy::updatePowerStatusList(const Socket::friendCmd::SCMD1809& msg) {
    for (const auto& status : msg.a_list) {
        if (!status) continue;
        if (auto vo = getFriendVo(num(status->a_roleId))) vo->j_lingQuState = Socket::Int8(num(status->b_getStatus));
    }
    updateCanGetLingQuMark();
    GameDispatcher::sendNotify(FriendMessage::updateFriendList);
}

// A player can be in both lists as two separate records, so both are marked. The notice carries
// the id inside an object, not as a bare number like the other id notices.
void FriendProxy::updataGaveTiLiState(int32_t roleId) {
    if (auto vo = getFriendVo(roleId)) vo->i_zengSongState = Socket::Int8(1);
    if (auto hit = getSearchInfo(roleId)) hit->g_zengSong = Socket::Int8(1);
    GameDispatcher::sendNotify(FriendMessage::gaveTiLi, runtime::Value::object({{"id", runtime::Value(roleId)}}));
}

// The state is cleared before the recount, so this friend no longer counts: with three gifts
// waiting, collecting one announces a msgNum of 2.
void FriendProxy::updateGetTiliState(int32_t roleId) {
    if (auto vo = getFriendVo(roleId)) vo->j_lingQuState = Socket::Int8(0);
    if (auto hit = getSearchInfo(roleId)) hit->h_lingQu = Socket::Int8(0);
    updateCanGetLingQuMark();
    GameDispatcher::sendNotify(FriendMessage::updateFriendList);
}

int32_t FriendProxy::checkLingqu() const {
    return static_cast<int32_t>(std::count_if(_list.begin(), _list.end(), [](const Vo& vo) {
        return num(vo->h_state) == FriendType::FRIEND_TYPE_FRIEND && num(vo->j_lingQuState) == 1;
    }));
}

void FriendProxy::updateCanGetLingQuMark() {
    const int32_t waiting = checkLingqu();
    const bool chatUnread = GameBase::chat::ChatMgr::getInstance()->checkUnRead();
    // The area's tip is shared with the chat: with no gift waiting, show would be false and would
    // put out the tip while chat messages are still unread.
    if (waiting == 0 && chatUnread) return;
    // Two notices go out: the first switches the area's tip on or off, the second carries the
    // number for the friends tab. Two waiting gifts give show true and msgNum 2.
    GameDispatcher::sendNotify(
        MainStatusEvent::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(SOCIAL_AREA)}, {"show", runtime::Value(waiting > 0)}}));
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                               runtime::Value::object({{"type", runtime::Value(SOCIAL_AREA)},
                                                       {"key", runtime::Value(TAB_FRIENDS)},
                                                       {"msgNum", runtime::Value(waiting)}}));
}

// An empty result is stored and announced as well, so it replaces the earlier hits.
void FriendProxy::updateSearchList(const std::vector<Hit>& list) {
    _searchDict = list;
    GameDispatcher::sendNotify(FriendMessage::updateSearchList);
}

FriendProxy::Hit FriendProxy::getSearchInfo(int32_t roleId) const { return firstWithId(_searchDict, roleId); }

}  // namespace Module::friend_::model
