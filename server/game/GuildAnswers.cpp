/*
 * Binds guild requests to one Guild object per account, held in mGuilds and created on first use.
 * A handler checks the login, lets the role's Guild decide, then sends the resulting frames and
 * logs the note. A guild founded by a role here lives in the founder's Guild: hostOf finds it, and
 * hallOf redirects chat, donations and notices of the other members to it. Purses and bag items
 * are changed here, after the Guild has reported success. When a request changes another account's
 * Guild, that account goes into mAlsoChanged and, where it must learn of it, gets frames through
 * sendToAccount.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

// Handlers given without an id are told apart by the request type in their signature; the others
// name their id, as their signature carries no request class. MAX_APPLICANTS bounds both
// application lists, so accepting and rejecting share one limit.
void GameServer::installAnswersGuild() {
    awaitsNoReply({1121, 1124, 1136, 1140, 1141, 1150, 1153, 1162});
    handle(GUILD_STATE, &GameServer::onGuildState);
    handle(GUILD_INFO, &GameServer::onGuildInfo);
    handle(&GameServer::onGuildSearch);
    handle(&GameServer::onGuildJoin);
    handle(&GameServer::onGuildFound);
    handle(&GameServer::onGuildLeave);
    handle(&GameServer::onGuildDonate);
    handle(&GameServer::onGuildShop);
    handle(&GameServer::onGuildBuy);
    handle(&GameServer::onGuildNotice);
    handle(&GameServer::onGuildNotices);
    handle(&GameServer::onGuildRename);
    handleText(GUILD_SAY, &GameServer::onGuildSay);
    handleValue(GUILD_CHAT, 1, &GameServer::onGuildChat);
    handleIdList(GUILD_ACCEPT, Guild::MAX_APPLICANTS, &GameServer::onGuildAccept);
    handleIdList(GUILD_REJECT, Guild::MAX_APPLICANTS, &GameServer::onGuildReject);
    handle(&GameServer::onGuildMembers);
    storeModule("guild", mGuilds, &GameServer::guildOf);
}

// Returns the role's Guild, building it on first use. The local is a reference to the map slot, so
// the assignment at the end is what stores the new object, and later calls return early with it.
// Seeding again would discard joins, chat and donations made since, hence the early return.
Guild& GameServer::guildOf(const Session& session) {
    auto& guild = mGuilds[session.account];
    if (guild) return *guild;
    const uint32_t now = mWallClock();
    // The new role's own answer wins over the shared one for the same id. An id found in neither
    // gives null, which is handed on to recordAmong as it is.
    auto answer = [&](int32_t id) -> const ReplyFrames* {
        if (const auto* own = newRoleAnswer(session, id)) return own;
        auto a = mData.answers.find(id);
        return a == mData.answers.end() ? nullptr : &a->second;
    };
    Guild::Seed seed;
    seed.membership = recordAmong<Socket::guildCmd::SCMD1100>(answer(GUILD_STATE), now);
    seed.guild = recordAmong<Socket::guildCmd::SCMD1110>(answer(GUILD_INFO), now);
    seed.guilds = recordAmong<Socket::guildCmd::SCMD1120>(answer(Socket::guildCmd::SCMD1120::CMD), now);
    seed.shop = recordAmong<Socket::guildCmd::SCMD1151>(answer(Socket::guildCmd::SCMD1151::CMD), now);
    seed.notices = recordAmong<Socket::guildCmd::SCMD1155>(answer(Socket::guildCmd::SCMD1155::CMD), now);
    seed.chat = recordAmong<Socket::guildCmd::SCMD1130>(answer(GUILD_CHAT), now);
    seed.members = recordAmong<Socket::rankCmd::SCMD1301>(answer(Socket::rankCmd::SCMD1301::CMD), now);
    // Guild holds the tables by reference, so mData.guildTables has to stay in place for as long
    // as any Guild exists.
    guild = std::make_unique<Guild>(seed, mData.guildTables, roleName(session.account), speakerOf(session.account));
    return *guild;
}

// An unknown account gives a Speaker of zeros. An account without a role keeps its user id and
// head but has level 0.
Guild::Speaker GameServer::speakerOf(const std::string& account) const {
    auto entry = mData.accounts.find(account);
    if (entry == mData.accounts.end()) return {};
    const int32_t level = entry->second.role ? valueOf(entry->second.role->c_level) : 0;
    return {entry->second.userId, headIcon(account), level};
}

// The founder and the members of a founded guild all report the same guildId, so founded() is what
// singles out the founder. With 900 held by its founder and two members, the founder's object is
// returned. Null means the guild is not led by a role here, which callers take as a guild from the
// data.
Guild* GameServer::hostOf(int32_t guildId) {
    if (guildId < Guild::FIRST_FOUNDED_ID) return nullptr;
    for (auto& [account, guild] : mGuilds)
        if (guild && guild->guildId() == guildId && guild->founded()) return guild.get();
    return nullptr;
}

// Picks the Guild whose shared records a request reads or changes: the founder's for a member of a
// founded guild, otherwise the role's own. Pass changing as true when the call may write, since
// the change then lands in another account's object and the founder must be marked too. The mark
// is set before the operation runs, so a refused one marks the founder as well.
Guild& GameServer::hallOf(Guild& own, bool changing) {
    Guild* host = own.member() ? hostOf(own.guildId()) : nullptr;
    if (!host || host == &own) return own;
    if (changing) mAlsoChanged.insert(founderOf(*host));
    return *host;
}

// Compares addresses, not ids, so it needs the very object stored in mGuilds, such as one returned
// by hostOf. Any other object gives an empty name.
std::string GameServer::founderOf(const Guild& host) const {
    for (const auto& [account, guild] : mGuilds)
        if (guild.get() == &host) return account;
    return {};
}

// Membership is tested besides the id, and the sender is skipped because its handler has already
// answered it.
void GameServer::toOtherMembers(int32_t guildId, const std::string& account, const Guild::Frames& frames) {
    for (const auto& [other, guild] : mGuilds)
        if (other != account && guild && guild->member() && guild->guildId() == guildId)
            for (const auto& frame : frames) sendToAccount(other, frame);
}

// An id of 0 asks for the role's own guild. The founder's list is tried first, because accepted
// and departing members are recorded there, then the role's own list, and last the data's stored
// answer for a guild the role does not belong to.
void GameServer::onGuildMembers(Session& session, const Socket::rankCmd::CCMD1301& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& own = guildOf(session);
    const int32_t asked = valueOf(request.a_guildId);
    const int32_t id = asked != 0 ? asked : own.guildId();
    const int32_t self = speakerOf(session.account).accountId;
    if (Guild* host = hostOf(id)) return answerGuild(session, host->members(self), "");
    if (own.member() && id == own.guildId()) return answerGuild(session, own.members(self), "");
    const auto* frames = answerOf(session, Socket::rankCmd::SCMD1301::CMD);
    if (!frames) return sendNoAnswer(session, Socket::rankCmd::SCMD1301::CMD);
    // Stored answers are rendered for the current time at sending, unlike Guild's frames, which
    // are ready bytes.
    for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
}

// Callers pass a note that the call producing the frames fills in within the same argument list.
// That works because note is a reference read in this body, after all arguments are evaluated;
// taken by value, it could be copied while still empty.
void GameServer::answerGuild(Session& session, const Guild::Frames& frames, const std::string& note) {
    for (const auto& frame : frames) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

// Needs a role and not just a login, as the line shows the speaker's level. The line is stored in
// the hall's chat, and the same frames that answer the speaker are then passed on to the other
// members.
void GameServer::onGuildSay(Session& session, const std::string& text) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    const Guild::Speaker speaker{account->second.userId, headIcon(session.account), valueOf(role.c_level)};
    std::string note;
    auto& own = guildOf(session);
    bool said = false;
    const auto frames = own.say(text, speaker, mWallClock(), note, hallOf(own, true), said);
    answerGuild(session, frames, note);
    // The line reaches the other members of a guild founded here.
    if (said && hostOf(own.guildId())) toOtherMembers(own.guildId(), session.account, frames);
}

// Accepting touches two sides: answerApplications updates the founder's records, then each
// accepted role's own Guild has to enter the guild. Ids that belong to no account here are
// skipped, since there is no second object to update.
void GameServer::onGuildAccept(Session& session, const std::vector<int32_t>& accounts) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    std::vector<int32_t> joined;
    auto& guild = guildOf(session);
    answerGuild(session, guild.answerApplications(accounts, true, mWallClock(), note, joined), note);
    // A role of this server accepted belongs to the guild from now on.
    for (const int32_t roleId : joined) {
        const std::string account = accountOfRole(roleId);
        if (account.empty() || account == session.account) continue;
        // This session just carries the account name into guildOf, so the applicant's Guild is
        // built if it does not exist yet, whether or not the applicant is connected.
        Session other(*this, nullptr, 0);
        other.closed = true;
        other.account = account;
        auto& theirs = guildOf(other);
        // Applying does not make a role a member, so it can have applications waiting at both 900
        // and 901. If 900 accepts first, 901's acceptance ends up here, with the role already in
        // 901's list, and has to be undone.
        if (theirs.member()) {
            // It joined another guild meanwhile: not this one's member after all.
            guild.dropMember(roleId);
            log(session.name() + ": accepted role " + std::to_string(roleId) + " has a guild already");
            continue;
        }
        theirs.enter(guild.record(), Guild::MEMBER);
        mAlsoChanged.insert(account);
        for (const auto& frame : theirs.membership()) sendToAccount(account, frame);
    }
    // The members page shows the grown list at once.
    if (!joined.empty()) answerGuild(session, guild.members(speakerOf(session.account).accountId), "");
}

// The joined list is there for the shared signature and is not read: the applicants' own Guild
// objects stay untouched by a rejection.
void GameServer::onGuildReject(Session& session, const std::vector<int32_t>& accounts) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    std::vector<int32_t> joined;
    answerGuild(session, guildOf(session).answerApplications(accounts, false, mWallClock(), note, joined), note);
}

void GameServer::onGuildChat(Session& session, int32_t) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& own = guildOf(session);
    answerGuild(session, hallOf(own, false).chat(), "");
}

// Refreshes standings before a handler reads them. The role's own Guild is updated for the guild
// list that a search shows, the hall for the record that its members are sent. Without a role or a
// ranking it returns quietly and the handler answers with the values already held.
void GameServer::rankGuilds(Session& session) {
    auto entry = mData.accounts.find(session.account);
    if (entry == mData.accounts.end() || !entry->second.role) return;
    auto ranking = guildRanking(session);
    if (!ranking) return;
    Guild& own = guildOf(session);
    own.standings(*ranking);
    hallOf(own, false).standings(*ranking);
}

void GameServer::onGuildState(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    answerGuild(session, guildOf(session).membership(), "");
}

void GameServer::onGuildInfo(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    auto& guild = guildOf(session);
    // A member of a guild founded here sees the founder's record as it is now.
    if (Guild* host = hostOf(guild.guildId()); host && host != &guild && guild.member())
        return send(session, frameOf(std::make_shared<Socket::guildCmd::SCMD1110>(host->record())));
    answerGuild(session, guild.guildInfo(), guild.member() ? "" : "guild information asked without a guild");
}

// Each other role adds at most the one guild it founded and still leads. The asker's own object is
// left out because its guild list already keeps what it founded.
void GameServer::onGuildSearch(Session& session, const Socket::guildCmd::CCMD1120& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    auto& own = guildOf(session);
    std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>> others;
    for (const auto& [account, guild] : mGuilds)
        if (guild && guild.get() != &own)
            if (auto listed = guild->founded()) others.push_back(listed);
    answerGuild(session, own.search(request, others), "");
}

// Joining takes two paths. A guild from the data, the role's own guild, or any request from a role
// that is already a member goes to own.join, which answers directly. A guild led by another role
// here receives an application instead. A missing id becomes 0, which is below FIRST_FOUNDED_ID
// and so takes the first path.
void GameServer::onGuildJoin(Session& session, const Socket::guildCmd::CCMD1121& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    rankGuilds(session);
    std::string note;
    const int32_t id = request.a_guildId.has_value() ? request.a_guildId->value : 0;
    auto& own = guildOf(session);
    Guild* host = hostOf(id);
    if (!host || host == &own || own.member()) return answerGuild(session, own.join(id, mWallClock(), note), note);
    // A guild founded here waits for its founder's answer; the application shows in the founder's chat.
    bool taken = false;
    // The frames have a different receiver depending on the outcome: a refusal goes back to the
    // applicant, a taken application goes to the founder as a new chat line.
    auto frames = host->receiveApplication(speakerOf(session.account), roleName(session.account), mWallClock(),
                                           note, taken);
    if (!taken) return answerGuild(session, frames, note);
    const std::string founder = founderOf(*host);
    mAlsoChanged.insert(founder);
    for (const auto& frame : frames) sendToAccount(founder, frame);
    log(session.name() + ": " + note);
}

void GameServer::onGuildFound(Session& session, const Socket::guildCmd::CCMD1134& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // One id source for the guilds every role founds.
    int32_t id = Guild::FIRST_FOUNDED_ID;
    // Takes one more than the highest id founded so far. If the roles' last founded ids are 900,
    // 903 and 0, the candidates 901, 904 and 1 give 904; with none founded, the first id is 900.
    for (const auto& [account, guild] : mGuilds)
        if (guild) id = std::max(id, guild->lastFoundedId() + 1);
    // The client checks no balance: kind 1 costs gold, kind 2 diamonds.
    auto purse = purseOf(session);
    // Anything but an explicit 2, a missing type included, is priced in gold.
    const bool withGold = !(request.a_type.has_value() && request.a_type->value == 2);
    const uint32_t price = uint32_t(withGold ? mData.guildTables.foundingGold : mData.guildTables.foundingDiamonds);
    if (purse && (withGold ? purse->b_gold : purse->d_diamond) < price) {
        log(session.name() + ": founding a guild refused: " + std::to_string(withGold ? purse->b_gold : purse->d_diamond) +
            (withGold ? " gold" : " diamonds"));
        return withGold ? sendError(session, ERROR_NO_GOLD, "金币不足，无法创建公会。")
                        : sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法创建公会。");
    }
    Guild& guild = guildOf(session);
    // Remembered so that the price is charged just when this call turned a non-member into a
    // member. A refused founding, or one asked by a role already in a guild, leaves the purse
    // alone. The balance check above keeps the unsigned subtraction from wrapping.
    const bool wasMember = guild.member();
    const Guild::Frames frames = guild.found(request, id, mWallClock(), note);
    if (purse && !wasMember && guild.member()) {
        (withGold ? purse->b_gold : purse->d_diamond) -= price;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

// An a_exit of 0 means the role itself leaves; any other value is the id of the member to remove.
// Guild.leave settles the caller's side, and the rest carries the result over to the other role's
// object.
void GameServer::onGuildLeave(Session& session, const Socket::guildCmd::CCMD1135& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& own = guildOf(session);
    // Read before leave, which ends the membership and with it the link to the guild that hostOf
    // needs below.
    const int32_t guildId = own.guildId();
    bool done = false;
    answerGuild(session, own.leave(request, note, done), note);
    // Only what the post allowed follows: a refused removal changes no one.
    if (!done) return;
    if (request.a_exit == 0) {
        // Gone from the founder's list of a guild founded here.
        if (Guild* host = hostOf(guildId); host && host != &own) {
            host->dropMember(speakerOf(session.account).accountId);
            mAlsoChanged.insert(founderOf(*host));
        }
        return;
    }
    // A removed member who is a role of this server leaves the guild.
    const std::string removed = accountOfRole(request.a_exit);
    // Looks the account up without creating a Guild for it. The removal goes on only if that role
    // is still in the same guild as the remover, so one that has moved elsewhere keeps its new
    // membership.
    auto theirs = mGuilds.find(removed);
    if (removed.empty() || removed == session.account || theirs == mGuilds.end() || !theirs->second ||
        theirs->second->guildId() != guildId || own.guildId() != guildId)
        return;
    // The removed role's Guild goes through the same leave as a role quitting by itself, then its
    // fresh membership record is pushed to it. The note and the outcome of this inner call are
    // dropped.
    Socket::guildCmd::CCMD1135 self;
    self.a_exit = 0;
    std::string gone;
    bool left = false;
    theirs->second->leave(self, gone, left);
    mAlsoChanged.insert(removed);
    for (const auto& frame : theirs->second->membership()) sendToAccount(removed, frame);
}

// The guild works on a copy of the balances and takes the price from it; the real purse is written
// and sent when the copy comes back different. Without a purse the copy holds zeros, so a kind
// that costs anything is refused.
void GameServer::onGuildDonate(Session& session, const Socket::guildCmd::CCMD1150& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    const int32_t kind = request.a_type.has_value() ? request.a_type->value : 0;
    auto& own = guildOf(session);
    auto purse = purseOf(session);
    Guild::Purse left{purse ? purse->b_gold : 0u, purse ? purse->d_diamond : 0u};
    const auto frames = own.donate(kind, mWallClock(), note, hallOf(own, true), left);
    if (purse && (left.gold != purse->b_gold || left.diamonds != purse->d_diamond)) {
        purse->b_gold = left.gold;
        purse->d_diamond = left.diamonds;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

void GameServer::onGuildShop(Session& session, const Socket::guildCmd::CCMD1151&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    answerGuild(session, guildOf(session).shop(), "");
}

// The Guild settles the devote and reports whether the purchase went through; the item is granted
// here, ahead of the shop's answer, so a refused purchase hands out nothing.
void GameServer::onGuildBuy(Session& session, const Socket::guildCmd::CCMD1152& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    bool bought = false;
    const auto frames = guildOf(session).buy(request, note, bought);
    // The goods are the item of their id, into the bag.
    if (bought) grantAndShow(session, valueOf(request.a_goodsId), 1);
    answerGuild(session, frames, note);
}

void GameServer::onGuildNotice(Session& session, const Socket::guildCmd::CCMD1154& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    answerGuild(session, guildOf(session).setNotice(request.a_contenStr.value_or(""), note), note);
}

void GameServer::onGuildNotices(Session& session, const Socket::guildCmd::CCMD1155& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t count = request.a_showNoticNum.has_value() ? request.a_showNoticNum->value : 0;
    auto& own = guildOf(session);
    // Donations are recorded in the hall, so a member of a founded guild reads the founder's
    // notices. Reading changes nothing, hence false.
    answerGuild(session, hallOf(own, false).notices(count), "");
}

// Success is recognised by the name having changed, so a refused rename, or one to the same name,
// costs nothing. With a price of 100 and 250 diamonds, a real change leaves 150. The balance is
// checked first, so a role that cannot pay does not reach rename.
void GameServer::onGuildRename(Session& session, const Socket::guildCmd::CCMD1165& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto purse = purseOf(session);
    const uint32_t price = uint32_t(mData.guildTables.renameDiamonds);
    if (purse && purse->d_diamond < price) {
        log(session.name() + ": guild rename refused: " + std::to_string(purse->d_diamond) + " diamonds");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足，无法修改公会名字。");
    }
    Guild& guild = guildOf(session);
    const std::string before = guild.name();
    const Guild::Frames frames = guild.rename(request.a_newGuildName.value_or(""), note);
    if (purse && guild.name() != before) {
        purse->d_diamond -= price;
        send(session, frameOf(purse));
    }
    answerGuild(session, frames, note);
}

}  // namespace server::game
