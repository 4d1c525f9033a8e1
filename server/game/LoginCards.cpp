/*
 * Keeps one role's login cards: which turn it is in, how many draws wait and which cards it has
 * taken. Both info and draw first call reach, which brings the state up to the given day, so
 * neither depends on the other having run. The table is passed in on each call and only the role's
 * own state is saved.
 */
#include "server/game/LoginCards.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// Draws waiting beyond this are not kept: the client counts them in a byte.
constexpr int32_t MAX_DRAWS = 100;

}  // namespace

// A row that lacks an attribute reads as 0 there, so a row without a turn or a place is dropped by
// the check below.
LoginCardTable LoginCardTable::load(const std::string& dataFolder) {
    LoginCardTable table;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return table;
    for (const auto& row : doc.document_element().children("item")) {
        Card card;
        card.reward = row.attribute("rewardId").as_int();
        card.item = row.attribute("goodsId").as_int();
        card.count = row.attribute("quality").as_int();
        card.hero = row.attribute("yingLingId").as_int();
        card.heroes = row.attribute("yingLingNUm").as_int();
        const int32_t turn = row.attribute("turn").as_int();
        // The client shows a turn's cards by their place: a place outside 1 to 6 is never drawn.
        if (turn > 0 && card.reward >= 1 && card.reward <= 6) table.turns[turn].push_back(card);
    }
    return table;
}

// Null for a turn without cards; callers test for it.
const std::vector<LoginCardTable::Card>* LoginCardTable::turn(int32_t turn) const {
    auto it = turns.find(turn);
    return it == turns.end() ? nullptr : &it->second;
}

// With turns 1, 2 and 5, the turn after 2 is 5 and the turn after 5 is 1. An empty table gives
// back the turn asked about.
int32_t LoginCardTable::nextTurn(int32_t turn) const {
    auto it = turns.upper_bound(turn);
    if (it != turns.end()) return it->first;
    return turns.empty() ? turn : turns.begin()->first;
}

// Without a start message the members' initial values stand. The day is set in either case, so the
// first extra draw comes on a later day than this one.
LoginCards::LoginCards(const Socket::continueLoginReward::SCMD3902* start, int64_t today) : mDay(today) {
    if (!start) return;
    mTurn = std::max(valueOf(start->a_currentTurn), 1);
    mLeft = std::clamp(valueOf(start->b_nowGetNum), 0, MAX_DRAWS);
    for (const auto& taken : start->c_hasGetList)
        if (taken) mTaken.insert(valueOf(taken->a_hasGetGoodsId));
}

// Days do not add up: a role that returns after five days gets one draw, not five. An earlier or
// equal day changes nothing.
void LoginCards::reach(int64_t today, const LoginCardTable& table) {
    if (today <= mDay) return;
    mDay = today;
    mLeft = std::min(mLeft + 1, MAX_DRAWS);
    // A turn the table does not hold never counts as all taken, so the role stays in it.
    const auto* cards = table.turn(mTurn);
    const bool allTaken = cards && std::all_of(cards->begin(), cards->end(),
                                               [&](const auto& card) { return mTaken.count(card.reward) > 0; });
    // Checked only when the day changes, so a turn finished today still shows its taken cards
    // until then.
    if (allTaken) {
        mTurn = table.nextTurn(mTurn);
        mTaken.clear();
    }
}

std::shared_ptr<Socket::continueLoginReward::SCMD3902> LoginCards::info(int64_t today, const LoginCardTable& table) {
    reach(today, table);
    auto out = std::make_shared<Socket::continueLoginReward::SCMD3902>();
    // The turn goes out as a signed byte, so it is held to 127 before it is narrowed.
    out->a_currentTurn = Socket::Int8(static_cast<int8_t>(std::clamp(mTurn, 0, 127)));
    out->b_nowGetNum = Socket::Int8(static_cast<int8_t>(mLeft));
    out->c_hasGetList.clear();
    for (int32_t reward : mTaken) {
        auto taken = std::make_shared<Socket::continueLoginReward::SCMD3902Info>();
        taken->a_hasGetGoodsId = Socket::Int8(static_cast<int8_t>(reward));
        out->c_hasGetList.push_back(taken);
    }
    return out;
}

// The day is brought up first, so a new day's extra draw can be used by the very request that
// brings it.
LoginCards::Draw LoginCards::draw(int64_t today, uint32_t seed, const LoginCardTable& table) {
    reach(today, table);
    Draw out;
    if (mLeft <= 0) return {CODE_NO_DRAW, TEXT_NO_DRAW, {}};
    std::vector<const LoginCardTable::Card*> open;
    if (const auto* cards = table.turn(mTurn))
        for (const auto& card : *cards)
            if (!mTaken.count(card.reward)) open.push_back(&card);
    if (open.empty()) return {CODE_FAILED, TEXT_FAILED, {}};
    // The same role draws the same cards every run; another role others.
    const uint32_t pick = (seed * 2654435761u) ^ (uint32_t(mTurn) << 16) ^ uint32_t(mTaken.size() * 40503u);
    out.card = *open[pick % open.size()];
    // The card was copied out above; marking its place keeps it out of the turn's later draws.
    mTaken.insert(out.card.reward);
    --mLeft;
    return out;
}

// load reads the values in this same order, so the two must change together.
void LoginCards::save(StateWriter& out) const {
    out.number(mTurn);
    out.number(mLeft);
    out.numbers(mTaken);
    out.number(mDay);
}

void LoginCards::load(StateReader& in) {
    // Held to the range while still 64 bits wide, so an oversized stored number cannot wrap when
    // narrowed.
    mTurn = std::max<int32_t>(int32_t(std::clamp<int64_t>(in.number(), 1, 127)), 1);
    mLeft = int32_t(std::clamp<int64_t>(in.number(), 0, MAX_DRAWS));
    mTaken = in.numbers();
    mDay = in.number();
}

}  // namespace server::game
