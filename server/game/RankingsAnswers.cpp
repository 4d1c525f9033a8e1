/*
 * Answers a session's requests for rankings, titles and call rewards. A ranking handler first
 * passes hasRole, then calls a builder that takes the served answer for the present moment, fills
 * it from the world and places this server's roles in it; the handler sends the result and logs
 * the asker's own place. The title answers are derived from the same four builders, so titles
 * follow the rankings as they stand at the request. The call rankings and their rewards go through
 * mCallRanks instead, whose state is saved and loaded in two account parts.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersRankings() {
    handle(&GameServer::onCallRank);
    handleValue(Socket::rankCmd::SCMD1302::CMD, 2, &GameServer::onPersonRanking);
    handleValue(Socket::rankCmd::SCMD1303::CMD, 2, &GameServer::onGuildRanking);
    handleValue(Socket::rankCmd::SCMD1304::CMD, 2, &GameServer::onHeroRanking);
    handleValue(Socket::rankCmd::SCMD1305::CMD, 2, &GameServer::onPowerRanking);
    handle(&GameServer::onOwnTitles);
    handle(&GameServer::onTitleHolders);
    handle(&GameServer::onCallReward);
    storePart({"callRanks", false,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   parts["callRanks"] = bytesOf([&](StateWriter& out) { mCallRanks.save(account, out); });
               },
               [this](Session& session, StateReader& in) { mCallRanks.load(session.account, in); },
               [this](const std::string& account) { mCallRanks.forget(account); }});
    // The draws are a part of their own beside callRanks, though both live in mCallRanks. Nothing
    // is done here to forget an account, since the callRanks part above already calls
    // mCallRanks.forget for it.
    storePart({"callDraws", false,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   parts["callDraws"] = bytesOf([&](StateWriter& out) { mCallRanks.saveDraws(account, out); });
               },
               [this](Session& session, StateReader& in) { mCallRanks.loadDraws(session.account, in); },
               [](const std::string&) {}});
}

// The player is gathered afresh from the account and role on each request, so a new name, level or
// guild shows at once. A request without a type asks for kind 0.
void GameServer::onCallRank(Session& session, const Socket::rankCmd::CCMD1306& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const auto& role = *account->second.role;
    const int32_t kind = request.a_type ? request.a_type->value : 0;
    const CallRanks::Player player{account->second.userId,    textOf(role.a_userName),
                                   guildOf(session).name(),   role.c_level ? role.c_level->value : 0,
                                   headIcon(session.account), account->second.createdHere};
    send(session, mCallRanks.ranking(session.account, player, kind, mData.world));
    log(session.name() + ": ranking " + std::to_string(kind));
}

// The claim is decided first and the item granted only when its code is CODE_TAKEN, so a refused
// claim gives nothing. Only a login is required here, not a role; an account the data does not
// know counts as not made here.
void GameServer::onCallReward(Session& session, const Socket::rankCmd::CCMD1310& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t kind = request.a_rankType ? request.a_rankType->value : 0;
    auto account = mData.accounts.find(session.account);
    const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
    const auto claim = mCallRanks.claim(session.account, madeHere, kind, mData.callBands);
    if (claim.code != CallRanks::CODE_TAKEN) {
        log(session.name() + ": ranking reward " + std::to_string(kind) + " refused: " + claim.refusal);
        return sendError(session, claim.code, claim.refusal);
    }
    log(session.name() + ": ranking reward " + std::to_string(kind) + " taken: item " + std::to_string(claim.gift));
    grantAndShow(session, claim.gift, 1);
    // Success goes out through sendError as well: CODE_TAKEN with an empty text closes the claim,
    // after the item has been shown.
    sendError(session, CallRanks::CODE_TAKEN, "");
}

// Needs an account that exists and has a role: at() throws for an unknown one and the role is read
// directly. Callers meet this through hasRole for the asker and through forEachRole's filter for
// the others. A role outside any guild gets an empty guild name.
RankedRole GameServer::rankedRole(Session& session) {
    const auto& entry = mData.accounts.at(session.account);
    const auto& role = *entry.role;
    const Guild& guild = guildOf(session);
    return {entry.userId, textOf(role.a_userName), valueOf(role.c_level), headIcon(session.account),
            guild.member() ? guild.name() : std::string()};
}

// Sends the error itself when there is no role, so a handler that gets false must return without a
// reply of its own.
bool GameServer::hasRole(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account != mData.accounts.end() && account->second.role) return true;
    sendError(session, ERROR_NO_ROLE, "没有角色。");
    return false;
}

// With accounts A, B and C, where B is banned and A asks, the callback sees C and then A. The
// asker is passed on without the filter, so hasRole must have accepted it before.
void GameServer::forEachRole(Session& session, const std::function<void(Session&)>& each) {
    // Every role of this server is ranked with the world's players, the asker last so that
    // the reply tells its place.
    for (const auto& [account, entry] : mData.accounts) {
        if (!entry.role || entry.banned || account == session.account) continue;
        // This temporary session exists for one callback and stands for the role by its account
        // name alone. The callback must not keep a reference to it, because it is destroyed before
        // the next account.
        Session viewed(*this, nullptr, 0);
        viewed.closed = true;
        viewed.account = account;
        each(viewed);
    }
    each(session);
}

// Builds the player ranking in a fixed order: served record, world players, this server's roles,
// cut. Null means the data serves no such answer.
std::shared_ptr<Socket::rankCmd::SCMD1302> GameServer::personRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1302>(answerOf(session, Socket::rankCmd::SCMD1302::CMD), mWallClock());
    // Must be copied before fillPersons changes the list, since the loop below searches the served
    // rows and not the filled ones.
    if (!ranking) return nullptr;
    // A role's row in the data keeps its figures the world does not hold.
    const auto data = *ranking;
    Rankings::fillPersons(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        const RankedRole ranked = rankedRole(role);
        // A role found by its user id in the served rows gets that row back in the list before
        // placePerson runs, so that its other figures are there to be used.
        for (const auto& row : data.d_rankList)
            if (row && row->b_accountId == ranked.userId) ranking->d_rankList.push_back(row);
        Rankings::placePerson(*ranking, ranked);
    });
    // The cut comes once, after the last role is placed; done earlier, later roles would be placed
    // into a shortened list.
    Rankings::keepTop(*ranking);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1303> GameServer::guildRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1303>(answerOf(session, Socket::rankCmd::SCMD1303::CMD), mWallClock());
    if (!ranking) return nullptr;
    // The guilds of this server's roles (the asker's first) and those founded here stand with their own
    // records' figures.
    std::vector<GuildStanding> local;
    // The first record seen for a guild id wins. Two roles in guild 7 therefore give one standing,
    // and the asker's guild, taken first, is not replaced by another member's record.
    auto stand = [&](const Socket::guildCmd::SCMD1110& record) {
        const int32_t id = valueOf(record.a_guildId);
        for (const auto& listed : local)
            if (listed.id == id) return;
        local.push_back({id, textOf(record.d1_guildName), valueOf(record.e_icon), int32_t(record.f_honour),
                         valueOf(record.i_member), valueOf(record.j_memberTotal)});
    };
    auto standOf = [&](Session& role) {
        Guild& guild = guildOf(role);
        if (guild.member()) stand(hallOf(guild, false).record());
    };
    standOf(session);
    // This visits the asker a second time at the end, which adds nothing because its guild id is
    // already listed.
    forEachRole(session, standOf);
    // Reaches founded guilds that the walk over roles passes by, such as one whose account is
    // banned.
    for (const auto& [account, guild] : mGuilds)
        if (guild && guild->founded()) stand(guild->record());
    Rankings::fillGuilds(*ranking, mData.world, local);
    // An asker without a guild is placed with an empty guild name.
    Rankings::placeGuild(*ranking, rankedRole(session).guild);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1304> GameServer::heroRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1304>(answerOf(session, Socket::rankCmd::SCMD1304::CMD), mWallClock());
    if (!ranking) return nullptr;
    Rankings::fillHeroes(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        // lineUpOf and statsOf are dereferenced here, so both must yield something for every role
        // that forEachRole passes on.
        Rankings::placeHero(*ranking, rankedRole(role), *lineUpOf(role), *statsOf(role));
    });
    Rankings::keepTop(*ranking);
    return ranking;
}

std::shared_ptr<Socket::rankCmd::SCMD1305> GameServer::powerRanking(Session& session) {
    auto ranking = recordAmong<Socket::rankCmd::SCMD1305>(answerOf(session, Socket::rankCmd::SCMD1305::CMD), mWallClock());
    if (!ranking) return nullptr;
    Rankings::fillPower(*ranking, mData.world);
    forEachRole(session, [&](Session& role) {
        // Unlike the hero ranking, which receives the line-up itself, this one receives a single
        // figure for the whole line-up.
        Rankings::placePower(*ranking, rankedRole(role), CombatPower::of(*lineUpOf(role), *statsOf(role)));
    });
    Rankings::keepTop(*ranking);
    return ranking;
}

// The page only reaches the log: the same whole ranking is sent whichever page is asked. The
// guild, hero and power handlers below treat it alike.
void GameServer::onPersonRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = personRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1302::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": player ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onGuildRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = guildRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1303::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": guild ranking page " + std::to_string(page) + ", own guild's place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onHeroRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = heroRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1304::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": hero ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

void GameServer::onPowerRanking(Session& session, int32_t page) {
    if (!hasRole(session)) return;
    auto ranking = powerRanking(session);
    if (!ranking) return sendNoAnswer(session, Socket::rankCmd::SCMD1305::CMD);
    send(session, frameOf(ranking));
    log(session.name() + ": fight-point ranking page " + std::to_string(page) + ", own place " +
        std::to_string(ranking->c_myRank));
}

// Rebuilds all four rankings on each call, so its cost grows with the number of roles. The asker
// must have a role, as each builder ends by placing it.
std::shared_ptr<Socket::title::SCMD4803> GameServer::titleHolders(Session& session) {
    auto holders = recordAmong<Socket::title::SCMD4803>(answerOf(session, Socket::title::SCMD4803::CMD), mWallClock());
    if (!holders) return nullptr;
    // A ranking the data does not serve holds no titles.
    auto listed = [](auto ranking) {
        if (!ranking) {
            ranking = std::make_shared<typename decltype(ranking)::element_type>();
            ranking->d_rankList.clear();
        }
        return ranking;
    };
    // The pointers returned by listed live until this statement ends, which keeps the dereferenced
    // rankings valid during the call.
    Rankings::fillTitles(*holders, *listed(powerRanking(session)), *listed(personRanking(session)),
                         *listed(heroRanking(session)), *listed(guildRanking(session)));
    return holders;
}

void GameServer::onTitleHolders(Session& session, const Socket::title::CCMD4803&) {
    if (!hasRole(session)) return;
    auto holders = titleHolders(session);
    if (!holders) return sendNoAnswer(session, Socket::title::SCMD4803::CMD);
    send(session, frameOf(holders));
    log(session.name() + ": title holders: " + std::to_string(holders->a_titleRankList.size()));
}

void GameServer::onOwnTitles(Session& session, const Socket::title::CCMD4800&) {
    if (!hasRole(session)) return;
    const auto* frames = answerOf(session, Socket::title::SCMD4800::CMD);
    auto holders = titleHolders(session);
    if (!frames || !holders) return sendNoAnswer(session, Socket::title::SCMD4800::CMD);
    // The role's titles are those it holds now; the data's other frames (the main page's notice) follow.
    auto own = std::make_shared<Socket::title::SCMD4800>();
    Rankings::ownTitles(*own, *holders, mData.accounts.at(session.account).userId);
    // Frames keep the data's order: a served 4800 frame is replaced by the role's own titles, and
    // any other goes out as it stands at the clock's time.
    for (const auto& frame : *frames)
        send(session, frame.id == Socket::title::SCMD4800::CMD ? frameOf(own) : frame.at(mWallClock()));
    log(session.name() + ": own titles: " + std::to_string(own->a_myTitleLis.size()));
}

}  // namespace server::game
