/*
 * Answers summons, the luck meter and the free summons' moments and uses, from a Summons and a
 * FreeSummons object kept per account and made on first use. A summon passes the free summon
 * check, then the price and roster checks, and only then hands out heroes and items and sends the
 * changed state. The luck meter keeps no count of its own: luckOf works it out anew from the call
 * ranks each time. What onSummon records there is therefore part of the meter it sends at the end.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersSummons() {
    handle(&GameServer::onSummon);
    handle(FREE_SUMMON_TIMES, &GameServer::onFreeSummonTimes);
    handle(FREE_SUMMON_COUNTS, &GameServer::onFreeSummonCounts);
    handle(LUCK_METER, &GameServer::onLuckMeter);
    storeModule("summons", mSummons, &GameServer::summonsOf);
    storeModule("freeSummons", mFreeSummons, &GameServer::freeSummonsOf);
}

Summons& GameServer::summonsOf(const Session& session) {
    auto& summons = mSummons[session.account];
    // The script is read from the data only here; later calls return the same object, with the
    // account's place in the script.
    if (!summons) summons = std::make_unique<Summons>(answerOf(session, Socket::yinglingCmd::CCMD1514::CMD));
    return *summons;
}

// Null when the data has no luck meter. The data's record is copied before its current value is
// replaced, so the served one stays as it is.
std::shared_ptr<Socket::yinglingCmd::SCMD1527> GameServer::luckOf(const Session& session) {
    const auto* data = firstReply<Socket::yinglingCmd::SCMD1527>(answerOf(session, LUCK_METER));
    if (!data) return nullptr;
    auto account = mData.accounts.find(session.account);
    const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
    auto luck = std::make_shared<Socket::yinglingCmd::SCMD1527>(*data);
    const int64_t full = std::max(valueOf(data->b_Max), 0);
    const int64_t filled = (madeHere ? 0 : int64_t(valueOf(data->a_Current))) +
                           mCallRanks.valueOf(session.account, CallRanks::KIND_SUMMONS);
    // The sum is taken in 64 bits and held to 0..full. With a full value of 100, a data value of
    // 30 and 80 from the call ranks, a listed role gets 100 and a role made here gets 80.
    luck->a_Current = Int32(static_cast<int32_t>(std::clamp<int64_t>(filled, 0, full)));
    return luck;
}

void GameServer::onLuckMeter(Session& session) {
    auto luck = luckOf(session);
    if (!luck) return sendNoAnswer(session, LUCK_METER);
    log(session.name() + ": luck meter answered from the account's summons");
    send(session, frameOf(luck));
}

// Everything up to the summon call can still refuse, and a refusal leaves the purse, the script's
// place and the free summon as they were. After it the summon is paid for, and the rest only hands
// out and reports.
void GameServer::onSummon(Session& session, const Socket::yinglingCmd::CCMD1514& request) {
    using namespace Socket::yinglingCmd;
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    auto lineUp = lineUpOf(session);
    const int32_t kind = valueOf(request.a_type);
    auto& free = freeSummonsOf(session);
    std::string notFree;
    // A code of 0 lets the summon go on; another one is the error code to send, with its text in
    // notFree.
    if (const int32_t code = free.check(kind, mWallClock(), notFree)) {
        log(session.name() + ": free summon of kind " + std::to_string(kind) + " refused: " + notFree);
        return sendError(session, code, notFree);
    }
    // The roster is counted before the new heroes join it: 49 heroes under a cap of 50 pass,
    // however many the script's entry brings.
    auto result = summonsOf(session).summon(kind, mData.heroTables, *purse, lineUp->a_mercList.size());
    if (result.code != 0) {
        log(session.name() + ": summon of kind " + std::to_string(kind) + " refused: " + result.refused);
        return sendError(session, result.code, result.refused);
    }
    // Used up only after the summon succeeded, so one refused for its price or a full roster does
    // not cost the free turn.
    free.use(kind, mWallClock());
    const auto limited = mData.heroTables.freeSummons.find(kind);
    const auto& reward = mData.heroTables.freeReward;
    // The extra item goes only to kinds listed among the free summons with a value above 0, and
    // only when the tables name a reward item.
    const bool rewarded = limited != mData.heroTables.freeSummons.end() && limited->second > 0 && reward.item > 0;
    // The heroes it brings start at their definition's first level, with the data's
    // record of that definition (skills) where there is one and the tables' values.
    auto newStats = std::make_shared<SCMD1501>();
    newStats->a_mercList.clear();
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> items;
    for (const auto& entry : result.got->a_mercList) {
        if (!entry) continue;
        // A negative count brings nothing. The upper limit also bounds the loop below, which makes
        // one hero for each count.
        const int32_t cfg = valueOf(entry->b_cfgId), count = std::clamp<int32_t>(entry->c_num, 0, Bag::MAX_STACK);
        // Anything that is not a hero goes into the bag, and the records grant returns are
        // gathered for the single bag message below.
        if (valueOf(entry->a_type) != SUMMONED_HERO) {
            auto changed = grant(session, cfg, count);
            items.insert(items.end(), changed.begin(), changed.end());
            continue;
        }
        for (int32_t n = 0; n < count; ++n) newStats->a_mercList.push_back(newHero(session, cfg));
    }
    if (rewarded) {
        auto changed = grant(session, reward.item, reward.count);
        items.insert(items.end(), changed.begin(), changed.end());
    }
    // Adds up the stars of the new heroes alone; materials and the free reward add none. Two
    // heroes of 3 stars and one of 5 give 11.
    int32_t stars = 0;
    for (const auto& hero : newStats->a_mercList)
        if (hero && hero->b_mercCfgId) stars += mData.heroTables.starOf(hero->b_mercCfgId->value);
    // Has to come before luckOf below, which reads the account's summons from mCallRanks.
    mCallRanks.drew(session.account, stars);
    log(session.name() + ": summon of kind " + std::to_string(kind) + " for " + std::to_string(result.paid.gold) +
        " gold, " + std::to_string(result.paid.diamonds) + " diamonds and " + std::to_string(result.paid.crystals) +
        " crystals brought " + std::to_string(newStats->a_mercList.size()) + " heroes and " +
        std::to_string(items.size()) + " bag records" +
        (rewarded
             ? ", with the free summon's " + std::to_string(reward.count) + " of item " + std::to_string(reward.item)
             : std::string()));
    send(session, frameOf(purse));
    // A summon that brought only items sends neither stats nor roster.
    if (!newStats->a_mercList.empty()) {
        send(session, frameOf(newStats));
        send(session, frameOf(lineUp));
    }
    // The bag message carries just the records changed by this summon, not the whole bag.
    if (!items.empty()) {
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list = items;
        send(session, frameOf(bag));
    }
    send(session, frameOf(result.got));
    if (auto luck = luckOf(session)) send(session, frameOf(luck));
    countDaily(session, DailyAction::Summon);
    countTask(session, Tasks::SUMMON);
    followSummon(session, {ReplyFrame{frameOf(result.got), SCMD1514::CMD, {}, result.got}});
}

FreeSummons& GameServer::freeSummonsOf(const Session& session) {
    auto& free = mFreeSummons[session.account];
    if (!free) {
        const uint32_t now = mWallClock();
        auto account = mData.accounts.find(session.account);
        // A role made here skips the data's records, and FreeSummons then gets null for both. For
        // a listed role, recordAmong picks them from the replies with the current time.
        const bool fresh = account != mData.accounts.end() && account->second.createdHere;
        using namespace Socket::yinglingCmd;
        auto moments = fresh ? nullptr : recordAmong<SCMD1526>(answerOf(session, FREE_SUMMON_TIMES), now);
        auto counts = fresh ? nullptr : recordAmong<SCMD1528>(answerOf(session, FREE_SUMMON_COUNTS), now);
        free = std::make_unique<FreeSummons>(mData.heroTables.freeSummons, moments.get(), counts.get(), now);
    }
    return *free;
}

void GameServer::onFreeSummonTimes(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto& free = freeSummonsOf(session);
    // The client asks for the uses left only on the free page, and listens only once its main
    // screen is up, which asks for the moments first: the uses come with that first answer, so
    // the home page's summon badges count from the start.
    if (!session.freeUsesTold) {
        session.freeUsesTold = true;
        log(session.name() + ": free summon uses pushed with the connection's first moments");
        send(session, frameOf(free.counts(mWallClock())));
    }
    log(session.name() + ": free summon moments answered from the account's");
    send(session, frameOf(free.moments(mWallClock())));
}

void GameServer::onFreeSummonCounts(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    log(session.name() + ": free summon uses answered from the account's");
    send(session, frameOf(freeSummonsOf(session).counts(mWallClock())));
}

}  // namespace server::game
