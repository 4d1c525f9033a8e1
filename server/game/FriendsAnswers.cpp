/*
 * Connects the friends and mail requests to the role's Friends and Mailbox. Each handler asks
 * friendsOf or mailboxOf for the session's object, which is built from the data's answers on first
 * use and then kept by account, and sends on the frames it gives with a note. A null means the
 * error has already been sent, so the handler just stops. Taking a gift reaches beyond these
 * objects, as its stamina goes into the role's purse.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersFriends() {
    awaitsNoReply({1401});
    // The number after the command is the size of the value in the request: 1 byte for the list, 4
    // for a role or mail id.
    handleValue(FRIEND_LIST, 1, &GameServer::onFriendList);
    handleValue(FRIEND_CARD, 4, &GameServer::onFriendCard);
    handleValue(FRIEND_BLACK, 4, &GameServer::onFriendBlack);
    handleValue(FRIEND_REMOVE, 4, &GameServer::onFriendRemove);
    handleText(FRIEND_SEARCH, &GameServer::onFriendSearch);
    handleValue(FRIEND_GIVE, 4, &GameServer::onFriendGive);
    handleValue(FRIEND_TAKE, 4, &GameServer::onFriendTake);
    handle(FRIEND_GIFTS, &GameServer::onFriendGifts);
    // No command is named here, as the mail list is the mail request with a class of its own,
    // CCMD1400.
    handle(&GameServer::onMailList);
    handleValue(MAIL_READ, 4, &GameServer::onMailRead);
    handleValue(MAIL_DELETE, 4, &GameServer::onMailDelete);
    handle(MAIL_UNREAD, &GameServer::onMailUnread);
    storeModule("friends", mFriends, [this](Session& session) -> Friends& { return *friendsOf(session); });
    storeModule("mailbox", mMailboxes, [this](Session& session) -> Mailbox& { return *mailboxOf(session); });
}

Friends* GameServer::friendsOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    // The entry is made empty first and filled at the end; if building throws, it stays null and
    // the next request tries again.
    auto& friends = mFriends[session.account];
    if (friends) return friends.get();
    // One clock reading serves the three records, so their times agree.
    const uint32_t now = mWallClock();
    Friends::Seed seed;
    seed.relations = recordAmong<Socket::friendCmd::SCMD1800>(answerOf(session, FRIEND_LIST), now);
    seed.cards = recordsAmong<Socket::friendCmd::SCMDFriendInfo>(answerOf(session, FRIEND_CARD), now);
    seed.players = recordAmong<Socket::friendCmd::SCMD1804>(answerOf(session, FRIEND_SEARCH), now);
    friends = std::make_unique<Friends>(seed);
    return friends.get();
}

Mailbox* GameServer::mailboxOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    auto& mailbox = mMailboxes[session.account];
    if (!mailbox)
        mailbox = std::make_unique<Mailbox>(
            recordAmong<Socket::mailCmd::SCMD1400>(answerOf(session, Socket::mailCmd::SCMD1400::CMD), mWallClock()));
    return mailbox.get();
}

void GameServer::onFriendList(Session& session, int32_t) {
    if (auto* friends = friendsOf(session)) answerWith(session, friends->list(), "friend list");
}

void GameServer::onFriendCard(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->card(roleId, note), note);
}

void GameServer::onFriendBlack(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->moveToBlack(roleId, note), note);
}

void GameServer::onFriendRemove(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->remove(roleId, note), note);
}

void GameServer::onFriendSearch(Session& session, const std::string& text) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->search(text, note), note);
}

void GameServer::onFriendGive(Session& session, int32_t roleId) {
    std::string note;
    if (auto* friends = friendsOf(session)) answerWith(session, friends->give(roleId, note), note);
}

void GameServer::onFriendTake(Session& session, int32_t roleId) {
    std::string note;
    auto* friends = friendsOf(session);
    if (!friends) return;
    int32_t stamina = 0;
    // take runs first because it sets the stamina; a changed purse then goes out ahead of the
    // answer.
    const auto frames = friends->take(roleId, note, stamina);
    // A refused take leaves stamina at 0, so the purse is neither changed nor sent.
    if (auto purse = purseOf(session); purse && stamina > 0) {
        // The field is an Int16, so the sum stops at its top instead of wrapping below 0: 32765
        // and 5 give 32767.
        purse->a_power = Int16(static_cast<int16_t>(std::min(32767, valueOf(purse->a_power) + stamina)));
        send(session, frameOf(purse));
    }
    answerWith(session, frames, note);
}

void GameServer::onFriendGifts(Session& session) {
    if (auto* friends = friendsOf(session)) answerWith(session, friends->giftStates(), "friend gift states");
}

void GameServer::onMailList(Session& session, const Socket::mailCmd::CCMD1400& request) {
    // The type is read for the note alone, with 0 for a request without one; list gets the whole
    // request.
    const int32_t type = request.a_type ? request.a_type->value : 0;
    if (auto* mailbox = mailboxOf(session))
        answerWith(session, mailbox->list(request), "mail list of type " + std::to_string(type));
}

void GameServer::onMailRead(Session& session, int32_t mailId) {
    std::string note;
    if (auto* mailbox = mailboxOf(session)) answerWith(session, mailbox->read(mailId, note), note);
}

void GameServer::onMailDelete(Session& session, int32_t mailId) {
    std::string note;
    if (auto* mailbox = mailboxOf(session)) answerWith(session, mailbox->remove(mailId, note), note);
}

void GameServer::onMailUnread(Session& session) {
    if (auto* mailbox = mailboxOf(session))
        answerWith(session, mailbox->unread(), "unread mails: " + std::to_string(mailbox->unreadCount()));
}

}  // namespace server::game
