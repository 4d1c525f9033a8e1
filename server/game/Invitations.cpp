/*
 * Keeps the invitation record in the very message the client is sent, so an answer is that message
 * framed as it stands. Counting an invited player raises the total, opens the tiers whose target
 * is met and queues a diamond reward. A claim then turns a claimable state into a claimed one, or
 * removes a queued entry, and hands the payout back through `reward`. The noted codes and the
 * inviter are held beside the message, and `save` writes them after it.
 */
#include "server/game/Invitations.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <utility>

#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// At most this many codes (and waiting rewards) are kept.
constexpr size_t MAX_CODES = 100;
// The item that stands for diamonds in awards.
constexpr int32_t DIAMOND_ITEM = 532;

}  // namespace

// Reads the tiers and the code award from two separate tables; one that cannot be read leaves its
// part at the defaults without affecting the other.
InviteTables InviteTables::load(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    InviteTables tables;
    pugi::xml_document doc;
    if (readServedTable((fs::path(dataFolder) / TIER_TABLE).string(), doc))
        for (const auto& row : doc.document_element().children()) {
            // Tiers are kept in row order and capped, because `invited` uses their position as an
            // index into an array of TIERS states.
            if (tables.tiers.size() == size_t(Invitations::TIERS)) break;
            tables.tiers.push_back({row.attribute("id").as_int(), row.attribute("itemid").as_int(),
                                    row.attribute("invite_count").as_int(), row.attribute("item_count").as_int()});
        }
    pugi::xml_document config;
    // Only the first item row of the code award's type counts; later ones are not looked at.
    if (readServedTable((fs::path(dataFolder) / CONFIG_TABLE).string(), config))
        for (const auto& row : config.document_element().children("item"))
            if (row.attribute("type").as_int() == Invitations::CLAIM_CODE) {
                tables.codeAwardItem = row.attribute("goodId").as_int();
                tables.codeAwardCount = row.attribute("goodNum").as_int();
                break;
            }
    return tables;
}

// The cast relies on `messageFor` building the message class that belongs to the command number
// given.
Invitations::Invitations(const runtime::Value& body)
    : mData(std::static_pointer_cast<Socket::loginCmd::SCMD107>(messageFor(Socket::loginCmd::SCMD107::CMD, body))) {}

Invitations::~Invitations() = default;

std::vector<uint8_t> Invitations::data() const { return frameOf(mData); }

void Invitations::startAnew(const std::string& code) {
    mData->a_InviteCode = code;
    mData->b_InvitedNum = Socket::Int32(0);
    mData->c_inviteId = Socket::Int32(0);
    mData->d_need_num = Socket::Int8(0);  // shown beside the next tier's target: the players invited
    for (auto* tier : {&mData->e_inviteAwardState, &mData->f_inviteAwardState, &mData->g_inviteAwardState,
                       &mData->h_inviteAwardState, &mData->i_chongZhiAwardState})
        *tier = Socket::Int8(IN_PROGRESS);
    mData->j_inviteCodeAwardState = Socket::Int8(0);
    mData->k_awardList.clear();
    mCodes.clear();
    mInvitedBy.clear();
}

std::string Invitations::code() const { return mData->a_InviteCode.value_or(""); }

// The award's state doubles as the record that a code was entered, so it holds both before and
// after the award is claimed.
bool Invitations::enteredCode() const {
    const int32_t state = valueOf(mData->j_inviteCodeAwardState);
    return state == CLAIMABLE || state == CLAIMED;
}

// Once the list is full, further codes are dropped and the earliest ones stay.
void Invitations::note(const std::string& code) {
    if (mCodes.size() < MAX_CODES) mCodes.push_back(code);
}

// Sets the state whatever it was before, so a call after the award was claimed would open it
// again; `enteredCode` tells whether that is the case.
std::vector<std::vector<uint8_t>> Invitations::takeCode(std::string& note) {
    mData->j_inviteCodeAwardState = Socket::Int8(CLAIMABLE);
    note = "invitation code taken";
    return {data()};
}

void Invitations::invitedBy(const std::string& inviter) { mInvitedBy = inviter; }

// Hands the inviter over and empties the field in one step, so a second call gives an empty string
// and the same invitation is not counted twice.
std::string Invitations::inviterToCount() { return std::exchange(mInvitedBy, std::string()); }

void Invitations::invited(int32_t userId, const std::string& name, const InviteTables& tables) {
    // A negative stored total is treated as 0, so the first player counted after it gives 1.
    const int32_t count = std::max(0, valueOf(mData->b_InvitedNum)) + 1;
    mData->b_InvitedNum = Socket::Int32(count);
    // This field is only 8 bits wide: at 130 invited players the total above says 130 while this
    // one stays at 127.
    mData->d_need_num = Socket::Int8(static_cast<int8_t>(std::min(count, 127)));
    runtime::Nullable<Socket::Int8>* states[TIERS] = {&mData->e_inviteAwardState, &mData->f_inviteAwardState,
                                                      &mData->g_inviteAwardState, &mData->h_inviteAwardState};
    // Only a tier still in progress moves, so a claimed one is not reopened by later invitations.
    // A tier asking for 5 opens when count reaches 5, and one call can open several.
    for (size_t n = 0; n < tables.tiers.size(); ++n)
        if (valueOf(*states[n]) == IN_PROGRESS && count >= tables.tiers[n].invites) *states[n] = Socket::Int8(CLAIMABLE);
    // The rewards waiting stay bounded like the codes kept.
    if (mData->k_awardList.size() >= MAX_CODES) return;
    // When the list is full, the total and the tiers have still advanced; only this waiting reward
    // is left out.
    auto entry = std::make_shared<Socket::loginCmd::SCMDAwardVo>();
    entry->a_userId = Socket::Int32(userId);
    entry->b_userName = name;
    entry->c_diamondNum = Socket::Int32(INVITED_DIAMONDS);
    mData->k_awardList.push_back(entry);
}

// Answers with the full record even when the claim is refused. `reward` is cleared first, so it
// stays empty unless a branch below fills it.
std::vector<std::vector<uint8_t>> Invitations::claim(const Socket::loginCmd::CCMD109& request,
                                                     const InviteTables& tables, Reward& reward, std::string& note) {
    reward = {};
    const int32_t kind = valueOf(request.a_awardType), user = valueOf(request.b_userId),
                  order = valueOf(request.c_awardOrder);
    note = "invitation claim " + std::to_string(kind) + "/" + std::to_string(user) + "/" + std::to_string(order);
    // The single step from claimable to claimed; a repeated claim finds the state claimed and is
    // refused.
    auto take = [&](runtime::Nullable<Socket::Int8>& state) {
        if (valueOf(state) != CLAIMABLE) {
            note += " refused";
            return false;
        }
        state = Socket::Int8(CLAIMED);
        note += " taken";
        return true;
    };
    switch (kind) {
        case CLAIM_REWARD: {
            auto& list = mData->k_awardList;
            // Entries are matched by the invited player's id; if two share it, one claim takes the
            // first and leaves the other waiting.
            auto found = std::find_if(list.begin(), list.end(),
                                      [user](const auto& entry) { return entry && valueOf(entry->a_userId) == user; });
            if (found == list.end()) {
                note += " refused";
                break;
            }
            // The amount is copied before the erase, which invalidates `found`.
            reward = {DIAMOND_ITEM, std::max(0, valueOf((*found)->c_diamondNum))};
            list.erase(found);
            note += " taken";
            break;
        }
        case CLAIM_TIER: {
            // The tiers' ids are 1 to 4; the share page claims with 0, the first.
            runtime::Nullable<Socket::Int8>* tiers[TIERS] = {&mData->e_inviteAwardState, &mData->f_inviteAwardState,
                                                             &mData->g_inviteAwardState, &mData->h_inviteAwardState};
            const int32_t tier = order == 0 ? 1 : order;
            if (tier < 1 || tier > TIERS) {
                note += " refused";
                break;
            }
            // Order 3 uses the state and table row at index 2. The size check keeps a table with
            // fewer rows from being read past its end.
            if (take(*tiers[tier - 1]) && size_t(tier) <= tables.tiers.size())
                reward = {tables.tiers[size_t(tier) - 1].item, tables.tiers[size_t(tier) - 1].count};
            break;
        }
        // Changes the state only; `reward` stays empty for this kind.
        case CLAIM_RECHARGE: take(mData->i_chongZhiAwardState); break;
        case CLAIM_CODE:
            if (take(mData->j_inviteCodeAwardState)) reward = {tables.codeAwardItem, tables.codeAwardCount};
            break;
        default: note += " refused"; break;
    }
    return {data()};
}

// The number of codes goes before them so that `load` knows how many to read. The inviter must
// stay after the codes, because `load` takes the end of the record there to mean there is none.
void Invitations::save(StateWriter& out) const {
    out.message(mData);
    out.number(int64_t(mCodes.size()));
    for (const auto& code : mCodes) out.text(code);
    out.text(mInvitedBy);
}

void Invitations::load(StateReader& in) {
    mData = in.message<Socket::loginCmd::SCMD107>();
    mCodes.clear();
    for (size_t n = in.count(); n > 0; --n) mCodes.push_back(in.text());
    // Kept since invitations count only roles that play on; absent from older records.
    mInvitedBy = in.atEnd() ? std::string() : in.text();
}

}  // namespace server::game
