/*
 * Holds one role's relations, cards and search pool, and turns each request into the frames that
 * answer it. A request that changes something looks its record up by role id, changes it in place
 * and answers with just that id, so list and giftStates show the change when asked next. Relations
 * and search pool both hold gift marks for the same player, so give and take set the two together.
 * A request that fails its condition ends in refused and changes nothing.
 */
#include "server/game/Friends.h"

#include <algorithm>

#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendPowerStatusInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

using namespace Socket::friendCmd;

namespace {

using server::game::valueOf;
// The using declaration above keeps the outer overloads visible next to this one, which lets the
// templates below read a plain integer id like a wrapped one.
int32_t valueOf(int32_t field) { return field; }

constexpr int32_t FRIEND = 1, BLACKLISTED = 2;

Friends::Frames refused(const std::string& why, std::string& note) {
    note = "friends request refused: " + why;
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(Friends::REFUSED);
    error->b_Content = why;
    return {frameOf(error)};
}

// The id's field is a_friendId in some messages and a_roleId in others; the compiler picks the one
// M has, so a single helper frames them all.
template <class M>
std::vector<uint8_t> roleIdFrame(int32_t roleId) {
    auto msg = std::make_shared<M>();
    if constexpr (requires { msg->a_friendId; })
        msg->a_friendId = Socket::Int32(roleId);
    else
        msg->a_roleId = Socket::Int32(roleId);
    return frameOf(msg);
}

template <class P>
P firstWithId(const std::vector<P>& items, int32_t roleId) {
    for (const auto& item : items)
        if (item && valueOf(item->a_roleId) == roleId) return item;
    return nullptr;
}

}  // namespace

// Copying a record copies only the pointers in its list, so each entry is copied again below; the
// cards stay shared, as nothing here changes them.
Friends::Friends(const Seed& seed)
    : mRelations(seed.relations ? std::make_shared<SCMD1800>(*seed.relations) : std::make_shared<SCMD1800>()),
      mPlayers(seed.players ? std::make_shared<SCMD1804>(*seed.players) : std::make_shared<SCMD1804>()) {
    if (!seed.relations) mRelations->a_list.clear();
    if (!seed.players) mPlayers->a_list.clear();
    // Own copies: the gift states change for this role only.
    for (auto& vo : mRelations->a_list)
        if (vo) vo = std::make_shared<SCMDFriendVo>(*vo);
    for (auto& hit : mPlayers->a_list)
        if (hit) hit = std::make_shared<SCMDSearchInfo>(*hit);
    for (const auto& card : seed.cards)
        if (card) mCards.push_back(card);
}

Friends::~Friends() = default;

Friends::Frames Friends::list() const { return {frameOf(mRelations)}; }

Friends::Frames Friends::card(int32_t roleId, std::string& note) const {
    if (auto card = firstWithId(mCards, roleId)) return {frameOf(card)};
    return refused("找不到玩家" + std::to_string(roleId) + "的资料。", note);
}

// The relation stays in the list with state 2, which stops give and take for it and leaves its
// gift out of waitingGifts; blacklisting it again answers the same.
Friends::Frames Friends::moveToBlack(int32_t roleId, std::string& note) {
    auto vo = firstWithId(mRelations->a_list, roleId);
    if (!vo) return refused("玩家" + std::to_string(roleId) + "不在你的名单中。", note);
    vo->h_state = Socket::Int8(BLACKLISTED);
    note = "player " + std::to_string(roleId) + " blacklisted";
    return {roleIdFrame<SCMD1802>(roleId)};
}

Friends::Frames Friends::remove(int32_t roleId, std::string& note) {
    auto& list = mRelations->a_list;
    const auto before = list.size();
    std::erase_if(list, [roleId](const auto& vo) { return vo && valueOf(vo->a_roleId) == roleId; });
    if (list.size() == before) return refused("玩家" + std::to_string(roleId) + "不在你的名单中。", note);
    note = "relation " + std::to_string(roleId) + " removed";
    return {roleIdFrame<SCMD1803>(roleId)};
}

Friends::Frames Friends::search(const std::string& text, std::string& note) const {
    auto found = std::make_shared<SCMD1804>();
    found->a_list.clear();
    // An empty text would be found in every name, so it is refused.
    if (text.empty()) return refused("请输入要搜索的名字。", note);
    for (const auto& hit : mPlayers->a_list) {
        if (!hit || found->a_list.size() >= MAX_HITS) continue;
        if (hit->c_roleName.value_or("").find(text) != std::string::npos) found->a_list.push_back(hit);
    }
    // What the player typed stays out of the log.
    note = "friend search: " + std::to_string(found->a_list.size()) + " found";
    return {frameOf(found)};
}

Friends::Frames Friends::give(int32_t roleId, std::string& note) {
    auto vo = firstWithId(mRelations->a_list, roleId);
    auto hit = firstWithId(mPlayers->a_list, roleId);
    // A relation's own state decides when there is one: a blacklisted player is refused even when
    // the search pool would allow the gift.
    const bool friendCanTake = vo && valueOf(vo->h_state) == FRIEND && valueOf(vo->i_zengSongState) == 0;
    const bool playerCanTake = !vo && hit && valueOf(hit->g_zengSong) == 0;
    if (!friendCanTake && !playerCanTake) return refused("无法向玩家" + std::to_string(roleId) + "赠送体力。", note);
    // Marking both keeps the gift single: after a friend who got one is removed, the pool's mark
    // still refuses a second.
    if (vo) vo->i_zengSongState = Socket::Int8(1);
    if (hit) hit->g_zengSong = Socket::Int8(1);
    note = "stamina given to " + std::to_string(roleId);
    return {roleIdFrame<SCMD1807>(roleId)};
}

Friends::Frames Friends::take(int32_t roleId, std::string& note, int32_t& stamina) {
    stamina = 0;
    auto vo = firstWithId(mRelations->a_list, roleId);
    if (!vo || valueOf(vo->h_state) != FRIEND || valueOf(vo->j_lingQuState) != 1)
        return refused("玩家" + std::to_string(roleId) + "没有待领取的礼物。", note);
    // Clearing the mark makes a second take of the same gift end in a refusal with stamina 0.
    vo->j_lingQuState = Socket::Int8(0);
    if (auto hit = firstWithId(mPlayers->a_list, roleId)) hit->h_lingQu = Socket::Int8(0);
    stamina = GIFT_STAMINA;
    note = "gift of " + std::to_string(roleId) + " taken: " + std::to_string(stamina) + " stamina";
    return {roleIdFrame<SCMD1808>(roleId)};
}

Friends::Frames Friends::giftStates() const {
    auto states = std::make_shared<SCMD1809>();
    states->a_list.clear();
    // Blacklisted relations are listed too, unlike in waitingGifts, which counts friends alone.
    for (const auto& vo : mRelations->a_list) {
        if (!vo) continue;
        auto state = std::make_shared<SCMDFriendPowerStatusInfo>();
        state->a_roleId = Socket::Int32(valueOf(vo->a_roleId));
        state->b_getStatus = Socket::Int8(valueOf(vo->j_lingQuState));
        states->a_list.push_back(state);
    }
    return {frameOf(states)};
}

int32_t Friends::waitingGifts() const {
    return static_cast<int32_t>(std::count_if(mRelations->a_list.begin(), mRelations->a_list.end(), [](const auto& vo) {
        return vo && valueOf(vo->h_state) == FRIEND && valueOf(vo->j_lingQuState) == 1;
    }));
}

void Friends::save(StateWriter& out) const {
    out.message(mRelations);
    out.messages(mCards);
    out.message(mPlayers);
}

// Reads back in save's order: relations, cards, players.
void Friends::load(StateReader& in) {
    mRelations = in.message<Socket::friendCmd::SCMD1800>();
    mCards = in.messageList<Socket::friendCmd::SCMDFriendInfo>();
    mPlayers = in.message<Socket::friendCmd::SCMD1804>();
}

}  // namespace server::game
