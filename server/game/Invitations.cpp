#include "server/game/Invitations.h"

#include <algorithm>

#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// At most this many codes are kept for the run.
constexpr size_t MAX_CODES = 100;

}  // namespace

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
}

std::vector<std::vector<uint8_t>> Invitations::enterCode(const Socket::loginCmd::CCMD108& request, std::string& note) {
    const std::string code = request.a_inviteCode.value_or("");
    if (mCodes.size() < MAX_CODES) mCodes.push_back(code);
    // What the player typed stays out of the log.
    if (code.empty() || code == mData->a_InviteCode.value_or("") || valueOf(mData->j_inviteCodeAwardState) == CLAIMED) {
        note = "invitation code refused";
        return {data()};
    }
    mData->j_inviteCodeAwardState = Socket::Int8(CLAIMABLE);
    note = "invitation code taken";
    return {data()};
}

std::vector<std::vector<uint8_t>> Invitations::claim(const Socket::loginCmd::CCMD109& request, std::string& note) {
    const int32_t kind = valueOf(request.a_awardType), user = valueOf(request.b_userId),
                  order = valueOf(request.c_awardOrder);
    note = "invitation claim " + std::to_string(kind) + "/" + std::to_string(user) + "/" + std::to_string(order);
    auto take = [&](runtime::Nullable<Socket::Int8>& state) {
        if (valueOf(state) != CLAIMABLE) {
            note += " refused";
            return;
        }
        state = Socket::Int8(CLAIMED);
        note += " taken";
    };
    switch (kind) {
        case CLAIM_REWARD: {
            auto& list = mData->k_awardList;
            const auto before = list.size();
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [user](const auto& entry) { return entry && valueOf(entry->a_userId) == user; }),
                       list.end());
            note += list.size() < before ? " taken" : " refused";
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
            take(*tiers[tier - 1]);
            break;
        }
        case CLAIM_RECHARGE: take(mData->i_chongZhiAwardState); break;
        case CLAIM_CODE: take(mData->j_inviteCodeAwardState); break;
        default: note += " refused"; break;
    }
    return {data()};
}

void Invitations::save(StateWriter& out) const {
    out.message(mData);
    out.number(int64_t(mCodes.size()));
    for (const auto& code : mCodes) out.text(code);
}

void Invitations::load(StateReader& in) {
    mData = in.message<Socket::loginCmd::SCMD107>();
    mCodes.clear();
    for (size_t n = in.count(); n > 0; --n) mCodes.push_back(in.text());
}

}  // namespace server::game
