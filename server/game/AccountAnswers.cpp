/*
 * Answers the messages about a player's account and role, from login to developer commands. A
 * login ties the session to an account by name, and the role handlers find their data in mData
 * through that name. A role's name lives in two places, the role itself and mRoleNames, which have
 * to change together. Refusals normally go out as an error, but role creation reports its own as a
 * state in the reply.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersAccount() {
    // 9010 is the bug report, which onBugReport takes without sending anything back.
    awaitsNoReply({9010});
    handle(&GameServer::onLogin);
    handle(&GameServer::onDeviceInfo);
    handle(&GameServer::onCreateRole);
    handle(&GameServer::onHeadIcon);
    handle(&GameServer::onRename);
    handle(&GameServer::onBugReport);
    handle(&GameServer::onDeveloperCommand);
}

// Presence and length are checked before any lookup. An unknown name makes an account with the
// token it came with, and later logins must repeat that token for as long as the account is kept.
void GameServer::onLogin(Session& session, const Socket::loginCmd::CCMD100& request) {
    std::string account = textOf(request.a_Account);
    std::string token = textOf(request.d_SinKey);
    // Changes the log line only: a reconnect passes the same checks as a first login.
    bool again = !request.e_ReConnect.isNull() && request.e_ReConnect->value != 0;
    if (account.empty() || token.empty()) {
        log(session.name() + ": login without account or token refused");
        return sendError(session, ERROR_LOGIN_FAIL, "登录缺少账号或令牌。");
    }
    if (account.size() > MAX_ACCOUNT_BYTES || token.size() > MAX_TOKEN_BYTES) {
        log(session.name() + ": login refused: the account name has " + std::to_string(account.size()) +
            " bytes and the token " + std::to_string(token.size()) + " (at most " + std::to_string(MAX_ACCOUNT_BYTES) +
            " and " + std::to_string(MAX_TOKEN_BYTES) + ")");
        return sendError(session, ERROR_LOGIN_FAIL, "账号或令牌过长。");
    }
    auto it = mData.accounts.find(account);
    if (it == mData.accounts.end()) {
        if (!roomForNewAccount()) {
            log(session.name() + ": login of new account " + account + " refused: " +
                std::to_string(mNewAccounts.size()) + " accounts made here hold roles or are logged in");
            return sendError(session, ERROR_LOGIN_FAIL, "本地服务器的账号已满。");
        }
        // The last id is never given, so the next one never wraps.
        if (mNextUserId == std::numeric_limits<int32_t>::max()) {
            log(session.name() + ": login of new account " + account + " refused: every account id is taken");
            return sendError(session, ERROR_LOGIN_FAIL, "本地服务器的账号已满。");
        }
        // Any channel member may play here: a new account starts without a role.
        AccountData entry;
        entry.token = token;
        entry.userId = mNextUserId++;
        it = mData.accounts.emplace(account, entry).first;
        mNewAccounts.push_back(account);
        log(session.name() + ": new account " + account + " (id " + std::to_string(entry.userId) + ")");
    } else if (it->second.token != token) {
        log(session.name() + ": login of " + account + " refused: the token does not match");
        return sendError(session, ERROR_LOGIN_FAIL, "账号令牌无效，请重新登录。");
    }
    const AccountData& entry = it->second;

    // One connection per account: the older one is told and closed.
    for (auto& other : mSessions) {
        // This session is skipped, so logging in twice on one connection does not close it.
        if (other.get() == &session || other->closed || other->account != account) continue;
        sendError(*other, ERROR_LOGIN_OTHERPLACE, "The account logged in elsewhere.");
        close(*other, "account " + account + " logged in on " + session.name());
    }

    // A banned account is told so and stays logged out.
    session.account = entry.banned ? std::string() : account;
    session.banned = entry.banned;
    // A negative server id is stored as 0, the same as a missing one.
    session.serverId = request.b_serverId.isNull() ? 0 : std::max(0, int32_t(request.b_serverId->value));
    mDoor.loggedIn(session.number, entry.role && !entry.banned);
    // The ban is tested first, so a banned account that has a role still gets LOGIN_BANNED.
    int32_t state = entry.banned ? LOGIN_BANNED : entry.role ? LOGIN_ACCEPTED : LOGIN_NO_ROLE;
    auto reply = std::make_shared<Socket::loginCmd::SCMD100>();
    reply->a_state = Int8(state);
    reply->b_userId = Int32(entry.userId);
    reply->c_suid = textOf(request.f_uid);
    log(session.name() + ": " + (again ? "re-login" : "login") + " of " + account + " -> state " +
        std::to_string(state));
    send(session, frameOf(reply));
}

// Forgets at most one account per call. With a limit of 3 and A, B, C in the list, where A has a
// role and B has neither a role nor an open session, B goes and the answer is true. onLogin
// appends to the list, so the search starts at the front.
bool GameServer::roomForNewAccount() {
    if (mNewAccounts.size() < mNewAccountLimit) return true;
    // The oldest that nothing holds: no role to keep, no connection logged in with it.
    auto loggedIn = [this](const std::string& account) {
        return std::any_of(mSessions.begin(), mSessions.end(),
                           [&](const auto& s) { return !s->closed && s->account == account; });
    };
    for (auto it = mNewAccounts.begin(); it != mNewAccounts.end(); ++it) {
        auto entry = mData.accounts.find(*it);
        // A listed name without an entry in mData.accounts holds nothing either, and its place is
        // freed the same way.
        if (entry != mData.accounts.end() && (entry->second.role || loggedIn(*it))) continue;
        log("forgot account " + *it + " (made here, without a role)");
        if (entry != mData.accounts.end()) mData.accounts.erase(entry);
        dropAccountState(*it);
        mStored.erase(*it);
        mForgotten.push_back(*it);
        // Erased last, because the lines above still read the name through the iterator, which is
        // not valid after this.
        mNewAccounts.erase(it);
        return true;
    }
    return false;
}

// The message's content is not read: its arrival alone asks for the role data.
void GameServer::onDeviceInfo(Session& session, const Socket::loginCmd::CCMD101&) {
    if (session.account.empty() || session.banned) {
        log(session.name() + ": device information before a login");
        return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    }
    // at throws for an unknown name. roomForNewAccount keeps the entry in place by passing over
    // accounts that an open session holds.
    if (!mData.accounts.at(session.account).role) {
        log(session.name() + ": device information of " + session.account + ", which has no role");
        return sendError(session, ERROR_NO_ROLE, "请先创建角色。");
    }
    sendRoleData(session);
}

// The account must have a role, which is dereferenced below. The role goes out first, then the
// time, then the afterRoleData frames in their order.
void GameServer::sendRoleData(Session& session) {
    const AccountData& entry = mData.accounts.at(session.account);
    // The online rewards count the minutes from the role's entry into the game.
    if (session.enteredAt < 0) session.enteredAt = mWallClock();
    send(session, frameOf(entry.role));
    auto time = std::make_shared<Socket::loginCmd::SCMD105>();
    time->a_time = mWallClock();
    send(session, frameOf(time));
    for (const auto& frame : mData.afterRoleData) {
        // A role made here gets its own answer of the id where it has one (its talents: none).
        const ReplyFrame* sent = &frame;
        // The first own reply with this id replaces the shared frame; without one, the shared
        // frame goes out.
        if (const auto* own = newRoleAnswer(session, frame.id))
            for (const auto& reply : *own)
                if (reply.id == frame.id) {
                    sent = &reply;
                    break;
                }
        send(session, sent->at(mWallClock()));
    }
    log(session.name() + ": role data of " + textOf(entry.role->a_userName) + " sent");
}

void GameServer::onCreateRole(Session& session, const Socket::loginCmd::CCMD102& request) {
    if (session.account.empty() || session.banned) {
        log(session.name() + ": role creation before a login");
        return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    }
    AccountData& entry = mData.accounts.at(session.account);
    std::string name = textOf(request.b_userName);
    int32_t state = CREATE_DONE;
    std::string limited;
    // The first failing check decides the state, so the door is asked only about a request that
    // passed the others. An empty text from roleRefusal means no limit applies, and the state
    // stays CREATE_DONE.
    if (entry.role)
        state = CREATE_HAS_ROLE;
    else if (!usableName(name) || mRoleNames.count(name))
        state = CREATE_NAME_REFUSED;
    else if (limited = mDoor.roleRefusal(session.number, runtime::clock().nowMs()); !limited.empty())
        state = CREATE_LIMITED;

    if (state == CREATE_DONE) {
        // Copied from the template, so each new role is an object of its own.
        auto role = std::make_shared<Socket::loginCmd::SCMD101>(*mData.newRole);
        role->a_userName = name;
        role->b_sex = Int8(request.c_sex.isNull() ? 0 : request.c_sex->value);
        role->g_creatCfg = Int16(request.m_role_cfg.isNull() ? 0 : request.m_role_cfg->value);
        entry.role = role;
        entry.createdHere = true;
        entry.startingHero = request.m_role_cfg.isNull() ? 0 : request.m_role_cfg->value;
        // The role wears its leading hero's face, so the head picker offers the head it shows.
        const int32_t picture = mData.heroTables.pictureOf(entry.startingHero);
        // Without a picture or starting stats the template's head stays. The picture is capped at
        // the largest 16-bit value, so 40000 becomes 32767 instead of a negative number.
        if (picture > 0 && startingStats(mData.newRoleHeroStats.get(), entry.startingHero))
            role->f_headIcon = Int16(static_cast<int16_t>(std::min(picture, 32767)));
        mRoleNames.insert(name);
        // Reached only for a role really made; a refused request does not report one to the door.
        mDoor.roleMade(session.number, runtime::clock().nowMs());
    }
    auto reply = std::make_shared<Socket::loginCmd::SCMD102>();
    reply->a_state = Int8(state);
    reply->b_accountId = Int32(state == CREATE_DONE ? entry.userId : 0);
    log(session.name() + ": role creation for " + session.account + " -> state " + std::to_string(state) +
        (limited.empty() ? "" : " (" + limited + ")"));
    send(session, frameOf(reply));
}

// Success sends no reply. A request without a head id sets the picture to 0.
void GameServer::onHeadIcon(Session& session, const Socket::loginCmd::CCMD104& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t head = request.a_headId ? request.a_headId->value : 0;
    account->second.role->f_headIcon = Int16(head);
    log(session.name() + ": head picture of " + session.account + " -> " + std::to_string(head));
}

// Every refusal comes before the first change, so a refused rename costs nothing and leaves the
// old name in place.
void GameServer::onRename(Session& session, const Socket::loginCmd::CCMD114& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const std::string name = textOf(request.a_nickName);
    const std::string old = textOf(account->second.role->a_userName);
    // The player's own name is in mRoleNames and would count as taken, so an unchanged name skips
    // these checks. It is still charged below.
    if (name != old && (!usableName(name) || mRoleNames.count(name))) {
        log(session.name() + ": rename of " + session.account + " refused");
        return sendError(session, ERROR_NAME_REFUSED, "该名字无法使用。");
    }
    auto purse = purseOf(session);
    if (purse && purse->d_diamond < uint32_t(RENAME_DIAMONDS)) {
        log(session.name() + ": rename of " + session.account + " refused: " + std::to_string(purse->d_diamond) +
            " diamonds");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法改名。");
    }
    // The check above keeps the balance from going below zero. An account without a purse is not
    // charged, and its rename goes through.
    if (purse) purse->d_diamond -= uint32_t(RENAME_DIAMONDS);
    // The old name leaves before the new one enters. The other way round, renaming to the same
    // name would drop it from the set and leave it free for another role.
    mRoleNames.erase(old);
    mRoleNames.insert(name);
    account->second.role->a_userName = name;
    auto reply = std::make_shared<Socket::loginCmd::SCMD114>();
    reply->a_newNickName = name;
    // The wish to announce the new name is only logged; nothing is sent to other sessions here.
    log(session.name() + ": rename of " + session.account + " done, announced " +
        std::to_string(request.b_isNoticeWorld ? request.b_isNoticeWorld->value : 0));
    if (purse) send(session, frameOf(purse));
    send(session, frameOf(reply));
}

void GameServer::onBugReport(Session& session, const Socket::sysCmd::CCMD9010& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // What the player wrote, and the phone and QQ numbers, stay out of the log.
    if (mBugReports.size() >= MAX_BUG_REPORTS) {
        log(session.name() + ": bug report dropped, " + std::to_string(MAX_BUG_REPORTS) + " kept already");
        return;
    }
    mBugReports.push_back(textOf(request.b_content));
    log(session.name() + ": bug report " + std::to_string(mBugReports.size()) + " received");
}

void GameServer::onDeveloperCommand(Session& session, const Socket::gmCmd::CCMD2801& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const std::string command =
        std::to_string(request.a_type ? request.a_type->value : 0) + " " + std::to_string(request.b_value);
    // A refused command is logged but not kept, so mDeveloperCommands gains only commands taken in
    // developer mode.
    if (!mDeveloperMode) {
        log(session.name() + ": developer command " + command + " refused outside the developer mode");
        return sendError(session, ERROR_NOT_ALLOWED, "Developer commands are not allowed.");
    }
    // Kept and logged only: the stand-in changes nothing for them.
    if (mDeveloperCommands.size() < MAX_BUG_REPORTS) mDeveloperCommands.push_back(command);
    log(session.name() + ": developer command " + command);
}

}  // namespace server::game
