/*
 * Answers the request for the world chat's history and takes the lines that roles post. A posted
 * line goes through mWorldChat, which accepts or refuses it; an accepted one is encoded once and
 * sent to the connected roles, with no separate reply to the poster.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersChat() {
    handle(WORLD_CHAT, &GameServer::onWorldChat);
    handle(&GameServer::onWorldSay);
    // The three callbacks save, load and forget the chat state of one account.
    storePart({"worldChat", false,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   parts["worldChat"] = bytesOf([&](StateWriter& out) { mWorldChat.save(account, out); });
               },
               [this](Session& session, StateReader& in) { mWorldChat.load(session.account, in); },
               [this](const std::string& account) { mWorldChat.forget(account); }});
}

void GameServer::onWorldChat(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto seed = recordAmong<Socket::chatCmd::SCMD4400>(answerOf(session, WORLD_CHAT), mWallClock());
    send(session, frameOf(mWorldChat.history(seed.get())));
}

void GameServer::onWorldSay(Session& session, const Socket::chatCmd::CCMD4402& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    // The closing 0 is the VIP level, which stands unless the answer below carries one.
    WorldChat::Sender sender{account->second.userId, textOf(role.a_userName), headIcon(session.account),
                             valueOf(role.c_level), 0};
    if (const auto* vip = firstReply<Socket::vipCmd::SCMD500>(answerOf(session, Socket::vipCmd::SCMD500::CMD)))
        sender.vip = valueOf(vip->a_vipLev);
    std::string refused;
    auto line = mWorldChat.post(session.account, sender, textOf(request.b_content), mWallClock(), refused);
    // A refused line is only logged; the client gets no error for it.
    if (!line) return log(session.name() + ": world chat line not taken: " + refused);
    const auto frame = frameOf(line);
    size_t reached = 0;
    for (auto& other : mSessions) {
        if (other->closed || other->account.empty()) continue;
        auto entry = mData.accounts.find(other->account);
        // A login alone is not enough to receive lines: the account needs a role, and a banned
        // session is passed over.
        if (entry == mData.accounts.end() || !entry->second.role || other->banned) continue;
        send(*other, frame);
        ++reached;
    }
    log(session.name() + ": world chat line posted to " + std::to_string(reached) + " roles");
}

}  // namespace server::game
