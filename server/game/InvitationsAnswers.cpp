/*
 * Serves the invitation page: its data, a friend's code, the claims and the share reports. Data,
 * code and claim requests fetch the account's Invitations through invitationsOf, which builds it
 * on first use, let that object change its own state and send the frames it gives back. An
 * accepted code links two accounts: the entering role remembers its inviter, and countInvitation
 * credits the inviter's own object once the role is past its first level. The objects live in
 * mInvitations by account, and the store part registered at install saves, loads and drops them.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersInvitations() {
    awaitsNoReply({108, 109, 4205});
    handle(INVITE_DATA, &GameServer::onInviteData);
    handle(&GameServer::onInviteCode);
    handle(&GameServer::onInviteClaim);
    handle(&GameServer::onShareReport);
    // Saving looks the account up with find, so one that has no object yet writes no part. Loading
    // goes through invitationsOf, which builds the object first and then lets the kept state be
    // read into it.
    storePart({"invitations", false,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   if (auto it = mInvitations.find(account); it != mInvitations.end() && it->second)
                       parts["invitations"] = bytesOf([&](StateWriter& out) { it->second->save(out); });
               },
               [this](Session& session, StateReader& in) {
                   if (auto* invitations = invitationsOf(session)) invitations->load(in);
               },
               [this](const std::string& account) { mInvitations.erase(account); }});
}

Invitations* GameServer::invitationsOf(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) {
        sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
        return nullptr;
    }
    auto& invitations = mInvitations[session.account];
    // A role made here is a newcomer with a code of its own that nobody has taken yet.
    if (!invitations) {
        invitations = std::make_unique<Invitations>(mData.invitation);
        // A role of user id 1234 made here gets the code VLM-1234; other roles start from
        // mData.invitation as it is.
        if (account->second.createdHere) invitations->startAnew(INVITE_CODE_PREFIX + std::to_string(account->second.userId));
    }
    return invitations.get();
}

void GameServer::onInviteData(Session& session) {
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    log(session.name() + ": invitation data of " + session.account);
    send(session, invitations->data());
}

std::string GameServer::accountOfInviteCode(const std::string& code) {
    // Without this an empty entry would match a role whose own code is empty.
    if (code.empty()) return {};
    for (const auto& [account, entry] : mData.accounts) {
        if (!entry.role) continue;
        // invitationsOf wants a session, so each role is looked up through a closed one that
        // carries just the account. Roles walked before the match get their Invitations built on
        // the way.
        Session other(*this, nullptr, 0);
        other.closed = true;
        other.account = account;
        if (auto* invitations = invitationsOf(other); invitations && invitations->code() == code) return account;
    }
    return {};
}

void GameServer::onInviteCode(Session& session, const Socket::loginCmd::CCMD108& request) {
    // The pointer stays good while accountOfInviteCode adds entries to the map, since the map owns
    // the objects through unique_ptr.
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    const std::string code = request.a_inviteCode.value_or("");
    invitations->note(code);
    // What the player typed stays out of the log.
    const std::string inviter = accountOfInviteCode(code);
    std::string refused;
    if (invitations->enteredCode())
        refused = "你已经填写过好友的邀请码了。";
    else if (inviter == session.account)
        refused = "这是你的邀请码，请填写好友的邀请码。";
    else if (inviter.empty())
        refused = "邀请码不存在。";
    if (!refused.empty()) {
        log(session.name() + ": invitation code refused: " + refused);
        return sendError(session, ERROR_INVITE_CODE_REFUSED, refused);
    }
    std::string note;
    for (const auto& frame : invitations->takeCode(note)) send(session, frame);
    // The inviter has to be remembered before countInvitation asks for it. A role at level 2 is
    // counted at once; one at level 1 keeps the inviter until a later call.
    invitations->invitedBy(inviter);
    log(session.name() + ": " + note + ", of account " + inviter);
    countInvitation(session);
}

// Counted on the inviter once, when the role is one made here and past its first level.
void GameServer::countInvitation(Session& session) {
    auto account = mData.accounts.find(session.account);
    auto mine = mInvitations.find(session.account);
    if (account == mData.accounts.end() || !account->second.role || !account->second.createdHere ||
        valueOf(account->second.role->c_level) < 2 || mine == mInvitations.end() || !mine->second)
        return;
    // Asked last, because the inviter is handed out once: asking for a role still on its first
    // level would use it up.
    const std::string inviter = mine->second->inviterToCount();
    if (inviter.empty()) return;
    Session other(*this, nullptr, 0);
    other.closed = true;
    other.account = inviter;
    auto* theirs = invitationsOf(other);
    if (!theirs) return log(session.name() + ": the inviting account " + inviter + " has no role any more");
    theirs->invited(account->second.userId, roleName(session.account), mData.inviteTables);
    // The request came in on another account's session, so the inviter's account is marked as
    // changed separately.
    mAlsoChanged.insert(inviter);
    sendToAccount(inviter, theirs->data());
    log(session.name() + ": " + session.account + " counted on the invitations of account " + inviter);
}

void GameServer::onInviteClaim(Session& session, const Socket::loginCmd::CCMD109& request) {
    auto* invitations = invitationsOf(session);
    if (!invitations) return;
    std::string note;
    Invitations::Reward reward;
    const auto frames = invitations->claim(request, mData.inviteTables, reward, note);
    // The reward is granted before the claim's frames go out, so the purse or bag frame reaches
    // the client ahead of the invitation data.
    if (reward.count > 0) {
        grantAndShow(session, reward.item, reward.count);
        note += ": " + std::to_string(reward.count) + " of item " + std::to_string(reward.item);
    }
    for (const auto& frame : frames) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onShareReport(Session& session, const Socket::welfareCmd::CCMD4205& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // A report without a type counts as kind 0.
    const int32_t kind = request.a_type ? request.a_type->value : 0;
    // Reported by the client alone: counted, never rewarded.
    const int32_t count = ++mShareReports[kind];
    log(session.name() + ": share report " + std::to_string(kind) + " (" + std::to_string(count) + " so far)");
    if (!session.account.empty() && mData.accounts.count(session.account) && mData.accounts.at(session.account).role)
        countDaily(session, DailyAction::Shared);
}

}  // namespace server::game
