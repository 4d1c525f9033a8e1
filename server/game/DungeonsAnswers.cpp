/*
 * Answers the dungeon requests: lists, entry, walk, result, sweep, bought runs and the boss trial.
 * An ordinary run goes from onCopyEntry to onWalk, which charges it and starts its fights, and
 * ends in onCopyResult, which pays it out; arena, boss, plunder and cave fights have no walk
 * request and are started from the entry. Prizes from results and sweeps alike pass through
 * awardRun, which changes the role, purse, bag and roster, and then followRole, which tells the
 * client and handles a level-up. Progress lives per account in mExplorations and mBossTrials, both
 * filled on first use.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersDungeons() {
    awaitsNoReply({2009});
    handle(BOSS_TRIAL, &GameServer::onBossTrial);
    handle(BOSS_TRIAL_FIRST, &GameServer::onBossTrialFirst);
    handle(COPY_LIST, &GameServer::onCopyList);
    handleValue(COPY_ENTRY, 2, &GameServer::onCopyEntry);
    handleValue(COPY_AWARD, 2, &GameServer::onCopyAward);
    handle(COPY_LIMIT, &GameServer::onCopyLimit);
    handle(COPY_RUNS, &GameServer::onCopyRuns);
    handleValue(COPY_BUY_RUNS, 4, &GameServer::onBuyRuns);
    handle(&GameServer::onWalk);
    handle(&GameServer::onCopyResult);
    handle(&GameServer::onSweep);
    storeModule("exploration", mExplorations, &GameServer::explorationOf);
    storeModule("bossTrial", mBossTrials, &GameServer::bossTrialOf);
}

// Builds the account's exploration on first use from the data's dungeon list. The map holds
// pointers, so the returned reference stays good when other accounts are added.
Exploration& GameServer::explorationOf(const Session& session) {
    auto& exploration = mExplorations[session.account];
    if (!exploration) {
        exploration =
            std::make_unique<Exploration>(firstReply<Socket::minorFightCmd::SCMD2001>(answerOf(session, COPY_LIST)));
        auto account = mData.accounts.find(session.account);
        if (account != mData.accounts.end() && account->second.role)
            exploration->open(mData.dungeonLevels.reached(valueOf(account->second.role->c_level)));
    }
    return *exploration;
}

void GameServer::onBossTrial(Session& session) {
    // onCopyResult reads this flag to tell a trial fight from an ordinary run of the same dungeon;
    // onCopyList clears it.
    session.onTrialPage = true;
    sendBossTrial(session, BOSS_TRIAL);
}

void GameServer::onBossTrialFirst(Session& session) { sendBossTrial(session, BOSS_TRIAL_FIRST); }

// Goes through the data's frames in order and puts the account's own trial state in place of the
// data's.
void GameServer::sendBossTrial(Session& session, int32_t id) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "Log in first.");
    auto purse = purseOf(session);
    auto& trial = bossTrialOf(session);
    const auto* frames = answerOf(session, id);
    if (!frames) return sendNoAnswer(session, id);
    for (const auto& frame : *frames) {
        if (const auto* state = replyAs<Socket::bosstest::SCMD2005>(frame)) {
            auto shown = trial.state(*state);
            // The stamina shown comes from the purse, which other runs change too; without a purse
            // the trial's own value stays.
            if (purse) shown->f_tiLi = Int32(valueOf(purse->a_power));
            send(session, frameOf(shown));
        } else if (const auto* opened = replyAs<Socket::bosstest::SCMD2006>(frame)) {
            // The data's newly opened boss, once, to a role whose boss it is.
            if (trial.announce(valueOf(opened->a_bossId))) send(session, frame.at(mWallClock()));
        } else {
            // Frames of other kinds pass on as the data has them.
            send(session, frame.at(mWallClock()));
        }
    }
}

// Builds the trial on first use. Its start state comes from the BOSS_TRIAL answer, or from
// BOSS_TRIAL_FIRST when the former holds none.
BossTrial& GameServer::bossTrialOf(const Session& session) {
    auto& trial = mBossTrials[session.account];
    if (!trial) {
        const auto* start = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL));
        if (!start) start = firstReply<Socket::bosstest::SCMD2005>(answerOf(session, BOSS_TRIAL_FIRST));
        // The bosses that the data's first answer announces, handed to the trial for its announce
        // check.
        std::set<int32_t> announced;
        if (const auto* first = answerOf(session, BOSS_TRIAL_FIRST))
            for (const auto& frame : *first)
                if (const auto* opened = replyAs<Socket::bosstest::SCMD2006>(frame)) announced.insert(valueOf(opened->a_bossId));
        auto account = mData.accounts.find(session.account);
        const bool anew = account != mData.accounts.end() && account->second.createdHere;
        // The bosses of the dungeons the role has explored are open to it.
        std::set<int32_t> open;
        // Goes through explorationOf, which may create the exploration here; that one must
        // therefore never ask for the trial in turn.
        for (const auto& [dungeon, boss] : mData.trialTable.bossOfDungeon)
            if (explorationOf(session).shareOf(dungeon) > 0) open.insert(boss);
        trial = std::make_unique<BossTrial>(start, open, announced, anew);
    }
    return *trial;
}

// Settles a fight made from the trial page: the trial decides whether it counts and what it costs,
// and the purse pays.
void GameServer::followTrial(Session& session, int32_t copy) {
    auto purse = purseOf(session);
    if (!purse) return;
    // The balances go in so that the trial can judge the price against them; the unsigned
    // subtractions below rely on a charge no larger than these.
    const auto done = bossTrialOf(session).fought(purse->c_crystal, purse->d_diamond);
    log(session.name() + ": boss trial fight in dungeon " + std::to_string(copy) + ": " + done.note);
    if (!done.counted) return;
    if (done.crystals > 0 || done.diamonds > 0) {
        purse->c_crystal -= static_cast<uint32_t>(done.crystals);
        purse->d_diamond -= static_cast<uint32_t>(done.diamonds);
        send(session, frameOf(purse));
    }
    // Sent after any charge, with the purse's current stamina.
    send(session, frameOf(bossTrialOf(session).update(valueOf(purse->a_power))));
}

void GameServer::onCopyList(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    session.onTrialPage = false;
    sendAnswerWith<Socket::minorFightCmd::SCMD2001>(
        session, COPY_LIST, [&](const auto& list) { return explorationOf(session).list(list); });
}

void GameServer::onCopyEntry(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Worked out before anything else because caveScene is cleared further down. The test for 0
    // keeps an unset scene from matching.
    const bool caveFight = copy != 0 && copy == session.caveScene;
    sendAnswerWith<Socket::minorFightCmd::SCMD2002>(session, COPY_ENTRY, [&](const auto& entry) {
        auto answer = explorationOf(session).entry(entry, copy);
        // The cave's anger has to be in the answer before enterRun reads it on the next line, or
        // the fight would start with the data's values.
        if (caveFight) caveOf(session).angerOf(*answer);
        fightsOf(session).enterRun(valueOf(answer->f_startAnger), valueOf(answer->e_maxAnger));
        return answer;
    });
    log(session.name() + ": dungeon " + std::to_string(copy) + " entered at " +
        std::to_string(explorationOf(session).shareOf(copy)) + "% explored");
    // A gem tower fight is fought by the heroes of its challenge alone.
    session.fighters.clear();
    // Set on each entry, so an ordinary dungeon entered after a cave fight resets it.
    session.caveFight = caveFight;
    // In other dungeons the set stays empty, as cleared above.
    if (auto& tower = towerOf(session); copy != 0 && copy == tower.gemScene())
        session.fighters.insert(tower.gemFighters().begin(), tower.gemFighters().end());
    if (copy == session.arenaScene && session.arenaScene != 0) {
        // The marker is good for one entry: cleared here, it lets a later entry of the same scene
        // run as an ordinary dungeon. The branches below do the same with theirs.
        session.arenaScene = 0;
        fightArena(session, copy);
    } else if (copy == session.worldBossScene && session.worldBossScene != 0) {
        // A world boss fight asks for no walk either; its result comes with 2403.
        session.worldBossScene = 0;
        pushWalk(session, copy, "world boss fight's", true);
    } else if (copy == session.bossScene && session.bossScene != 0) {
        // An attack boss's fight asks for no walk either; its result comes with 2205.
        session.bossScene = 0;
        pushWalk(session, copy, "attack boss fight's", true);
    } else if (copy == session.plunderScene && session.plunderScene != 0) {
        // A plunder fight asks for no walk: its steps come with the entry.
        session.plunderScene = 0;
        // Unlike the boss fights this keeps all of the walk's steps, as battleOnly is left out.
        pushWalk(session, copy, "plunder fight's");
    } else if (caveFight) {
        // So does a cave fight, which is decided now that it is played: its monster
        // alone, nothing to gather and no door on the way.
        session.caveScene = 0;
        pushWalk(session, copy, "cave fight's", true);
        std::string note;
        // The fight's frames follow the pushed walk.
        for (const auto& frame : caveOf(session).fight(note)) send(session, frame);
        log(session.name() + ": " + note);
    }
}

// Starts a walk the client did not ask for. It does nothing when the data has no walk answer, and
// it charges nothing.
void GameServer::pushWalk(Session& session, int32_t copy, const std::string& what, bool battleOnly) {
    if (!answerOf(session, Socket::minorFightCmd::CCMD20000::CMD)) return;
    log(session.name() + ": " + what + " steps pushed");
    sendAnswerWith<Socket::minorFightCmd::SCMD20000>(session, Socket::minorFightCmd::CCMD20000::CMD, [&](const auto& steps) {
        auto walk = explorationOf(session).walk(steps, copy, 0);
        // Trimmed before startWalk, so the fights set up on the server match the steps the client
        // receives.
        if (battleOnly) Fights::keepFirstBattle(*walk);
        fightsOf(session).startWalk(*walk, attackersOf(session));
        return walk;
    });
}

// The checks come before the charge: a request without an answer, or for a dungeon with no runs
// left, costs no stamina. The run itself is only checked here; onCopyResult takes it off.
void GameServer::onWalk(Session& session, const Socket::minorFightCmd::CCMD20000& walk) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, walk.CMD)) return sendNoAnswer(session, walk.CMD);
    if (!runsCover(session, valueOf(walk.cpoyId), 1)) return;
    const int32_t cost = chargeRun(session, walk);
    // A negative cost means the run was not charged, so no walk starts; 0 is a valid cost.
    if (cost < 0) return;
    sendAnswerWith<Socket::minorFightCmd::SCMD20000>(session, walk.CMD, [&](const auto& steps) {
        const int32_t copy = valueOf(walk.cpoyId);
        // A tower's floor or stage is a fight for its prize: nothing lies on its way to gather.
        Socket::minorFightCmd::SCMD20000 bare(steps);
        if (towerOf(session).towerScene(copy))
            std::erase_if(bare.c_events, [](const auto& event) {
                return event && event->b_type &&
                       event->b_type->value == Socket::minorFightCmd::SCMD20000Event::TYPE_GATHER;
            });
        // The walk is built from the trimmed steps, so the exploration has no gather events of a
        // tower to credit later.
        auto walked = explorationOf(session).walk(bare, copy, cost);
        fightsOf(session).startWalk(*walked, attackersOf(session));
        return walked;
    });
}

// Pays out a finished run. What is won depends on a walk of this dungeon being under way; without
// one awardRun empties the prizes.
void GameServer::onCopyResult(Session& session, const Socket::minorFightCmd::CCMD2003& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const int32_t copy = valueOf(request.a_copyId);
    auto boss = mData.bossAfterCopy.find(copy);
    // From here on the iterator doubles as a flag: set to end() it means that no new boss is shown
    // in the result.
    if (boss != mData.bossAfterCopy.end()) {
        // The dungeon uncovers its boss once: the role finds it, and a boss listed already is not new.
        using Shown = Socket::bossAttackCmd::SCMD2201;
        auto appearance = dataReplyAt<Shown>(answerOf(session, Shown::CMD), mWallClock());
        if (appearance) appearance->a_bossId = boss->second;
        if (!appearance ||
            !bossAttackOf(session).discover(*appearance, roleName(session.account), headIcon(session.account)))
            boss = mData.bossAfterCopy.end();
    }
    std::vector<int32_t> heroes;
    // Both are read before the result is built, so the payout rests on the walk as the request
    // found it.
    const bool walked = explorationOf(session).walking(copy);
    const auto gathered = explorationOf(session).gathered(copy);
    int32_t levelBefore = 0;
    bool won = false;
    sendAnswerWith<Socket::minorFightCmd::SCMD2003>(session, request.CMD, [&](const auto& data) {
        // The order of the steps in this block matters: the dungeon's award first, then the
        // tower's prize in its place, then the gathered goods, and awardRun last to book the
        // total.
        auto result = explorationOf(session).result(data, copy);
        if (boss != mData.bossAfterCopy.end()) result->m_bossId = boss->second;
        // The wins so far are the number of this run, counted from 0, so the drop is picked before
        // won() moves the count on. After 4 wins this is run 4, and the next will be 5.
        if (walked && valueOf(result->b_isWin) == 1 &&
            mData.dungeonAwards.give(*result, copy, explorationOf(session).wins(copy), 1))
            explorationOf(session).won(copy);
        // Comes before the gathered goods are added, since for a tower it clears the lists they go
        // into.
        payTower(session, *result, copy, walked);
        // What the walk gathered comes with the result, won or lost.
        Exploration::addTo(gathered, *result);
        // Books what the result holds at this point; a prize added later would be shown but not
        // received.
        levelBefore = awardRun(session, *result, walked);
        won = walked && valueOf(result->b_isWin) == 1;
        // Read after awardRun, which clears the list when there was no walk, so no hero is shown
        // as obtained without being won.
        for (const auto& won : result->j_yl)
            if (won && won->a_cfgId) heroes.push_back(won->a_cfgId->value);
        return result;
    });
    // Kept until after the result, so the client sees the result before the new balance and level.
    followRole(session, levelBefore);
    for (const auto& frame : Codex::obtained(heroes)) send(session, frame);
    if (won) {
        // One win, counted by the day's missions, the achievements and the tasks alike; the
        // fight task is told last, so the home page's task line shows it once it completes.
        countDaily(session, DailyAction::BattleWon);
        achievementsOf(session).count(Achievements::Goal::Battles);
        countTask(session, Tasks::PASS_DUNGEON, copy);
        countTask(session, Tasks::WIN_BATTLE);
    }
    log(session.name() + ": result of dungeon " + std::to_string(copy) + ", " +
        std::to_string(explorationOf(session).shareOf(copy)) + "% explored");
    // Needs both the flag and a trial dungeon: the same dungeon entered from the ordinary list
    // costs no trial attempt.
    if (session.onTrialPage && mData.trialTable.dungeons.count(copy)) followTrial(session, copy);
    followTower(session, copy, walked, won);
    openTrialBoss(session, copy);
    if (mData.dungeonLevels.countedRuns.count(copy)) {
        // A lost run is used up as well as a won one.
        explorationOf(session).addRuns(copy, -1, standardRuns(session));
        sendRuns(session);
    }
}

void GameServer::onCopyLimit(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    const int32_t level = valueOf(account->second.role->c_level);
    if (auto limit = mData.dungeonLevels.limitFor(level, explorationOf(session).opened()))
        return send(session, frameOf(limit));
    // With no limit left the client gets no reply, only the log records it.
    log(session.name() + ": no closed dungeon asks for more than level " + std::to_string(level));
}

// The data's number of runs, the base that addRuns and runsLeft are given; 0 when the data has no
// such answer.
int32_t GameServer::standardRuns(const Session& session) const {
    const auto* data = firstReply<Socket::minorFightCmd::SCMD2013>(answerOf(session, COPY_RUNS));
    return data ? valueOf(data->c_tiems) : 0;
}

void GameServer::sendRuns(Session& session) {
    sendAnswerWith<Socket::minorFightCmd::SCMD2013>(session, COPY_RUNS, [&](const auto& data) {
        return explorationOf(session).runs(data, mData.dungeonLevels.countedRuns);
    });
}

void GameServer::onCopyRuns(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    sendRuns(session);
}

// Tells whether count more runs are left, and sends the error itself, so callers just return on
// false. It takes nothing off: with 2 left, asking for 3 is refused and 2 remain.
bool GameServer::runsCover(Session& session, int32_t copy, int32_t count) {
    // Dungeons outside the counted set are unlimited, and so are all when the data has no runs
    // answer.
    if (!mData.dungeonLevels.countedRuns.count(copy) || !answerOf(session, COPY_RUNS)) return true;
    const int32_t left = explorationOf(session).runsLeft(copy, standardRuns(session));
    if (left >= count) return true;
    log(session.name() + ": dungeon " + std::to_string(copy) + " has " + std::to_string(left) + " runs left, " +
        std::to_string(count) + " asked");
    sendError(session, ERROR_NO_RUNS, "该副本的次数已用完。");
    return false;
}

void GameServer::onBuyRuns(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* terms = firstReply<Socket::minorFightCmd::SCMD2013>(answerOf(session, COPY_RUNS));
    auto purse = purseOf(session);
    if (!terms || !purse || !mData.dungeonLevels.countedRuns.count(copy)) {
        log(session.name() + ": runs of dungeon " + std::to_string(copy) + " are not sold");
        return sendError(session, ERROR_RUNS_NOT_SOLD, "该副本不能购买次数。");
    }
    // A price below 0 in the data counts as free, which also keeps the cast below from turning it
    // into a huge charge.
    const int64_t price = std::max(0, terms->a_diamond);
    if (purse->d_diamond < price) {
        log(session.name() + ": runs of dungeon " + std::to_string(copy) + " cost " + std::to_string(price) +
            " diamonds, " + std::to_string(purse->d_diamond) + " held");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    // Cannot wrap: the price lies between 0 and the diamonds held.
    purse->d_diamond -= static_cast<uint32_t>(price);
    explorationOf(session).addRuns(copy, std::max(0, valueOf(terms->b_add_tiems)), standardRuns(session));
    log(session.name() + ": runs of dungeon " + std::to_string(copy) + " bought for " + std::to_string(price) +
        " diamonds");
    send(session, frameOf(purse));
    sendRuns(session);
}

void GameServer::openTrialBoss(Session& session, int32_t copy) {
    const auto boss = mData.trialTable.bossOfDungeon.find(copy);
    // The trial's open() decides whether there is anything to announce; on false nothing is sent.
    if (boss == mData.trialTable.bossOfDungeon.end() || !bossTrialOf(session).open(boss->second)) return;
    auto opened = std::make_shared<Socket::bosstest::SCMD2006>();
    opened->a_bossId = Int16(static_cast<int16_t>(boss->second));
    send(session, frameOf(opened));
    log(session.name() + ": boss " + std::to_string(boss->second) + " of the trial opened by dungeon " +
        std::to_string(copy));
}

// Rewrites the result of a tower scene and leaves that of any other dungeon untouched. It only
// changes the message; awardRun books it afterwards.
void GameServer::payTower(Session& session, Socket::minorFightCmd::SCMD2003& result, int32_t copy, bool walked) {
    Tower::Prize prize;
    if (!towerOf(session).prizeOf(copy, prize)) return;
    // A tower's fight gives what its stage or floor promises, nothing of the data's
    // goods; the heroes who fought take the run's experience, as in a dungeon.
    const bool won = walked && valueOf(result.b_isWin) == 1;
    result.e_gold = won ? static_cast<uint32_t>(std::clamp<int64_t>(prize.gold, 0, UINT32_MAX)) : 0;
    result.f_diamond = result.g_crystal = 0;
    result.k_goods.clear();
    result.j_yl.clear();
    // A lost fight loops over an empty list, so the goods cleared above stay cleared.
    for (const auto& [name, count] : won ? prize.goods : decltype(prize.goods){}) {
        const int32_t item = mData.itemTable.named(name);
        // Id 0 means the name is not in the item table; the rest of the prize is still paid.
        if (item == 0) {
            log(session.name() + ": tower scene " + std::to_string(copy) + " names the unknown good " + name);
            continue;
        }
        auto row = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
        row->a_cfgId = Socket::Int16(static_cast<int16_t>(item));
        row->b_num = count;
        result.k_goods.push_back(std::move(row));
    }
    // Same bound as in DungeonAwards::give: the heroes' share is signed, the role's is not.
    result.p_role_exp = static_cast<int32_t>(std::min<int64_t>(result.h1_exp, INT32_MAX));
}

// Books a result to the account and completes it with the levels reached. It returns the role's
// level from before, which followRole needs to see a rise, and 0 without a role. Changed items and
// heroes are sent here, but the purse and the role's level are left for followRole to send.
int32_t GameServer::awardRun(Session& session, Socket::minorFightCmd::SCMD2003& result, bool given) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return 0;
    auto& role = *account->second.role;
    const int32_t before = valueOf(role.c_level);
    if (!given) {
        // No walk of the dungeon led here: nothing is won.
        result.e_gold = result.f_diamond = result.g_crystal = result.h1_exp = 0;
        result.p_role_exp = 0;
        result.k_goods.clear();
        result.j_yl.clear();
    }
    auto purse = purseOf(session);
    if (purse) {
        // Sums in 64 bits and stops at the field's maximum: 4,294,967,000 held plus 500 gives
        // 4,294,967,295, not a small wrapped number.
        auto add = [](uint32_t held, int64_t more) {
            return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX));
        };
        purse->b_gold = add(purse->b_gold, result.e_gold);
        purse->d_diamond = add(purse->d_diamond, result.f_diamond);
        purse->c_crystal = add(purse->c_crystal, result.g_crystal);
    }
    // The items won join the bag before the result shows them.
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    for (const auto& good : result.k_goods) {
        if (!good) continue;
        // grant returns the bag rows it changed, and these are gathered into a single message.
        auto changed = grant(session, valueOf(good->a_cfgId), std::clamp<int32_t>(good->b_num, 0, Bag::MAX_STACK));
        bag->item_list.insert(bag->item_list.end(), changed.begin(), changed.end());
    }
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    // So do the heroes won, up to the roster's cap.
    auto heroes = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    heroes->a_mercList.clear();
    auto roster = lineUpOf(session);
    for (const auto& won : result.j_yl) {
        if (!won || !roster) continue;
        for (int32_t n = 0; n < std::clamp<int32_t>(won->b_num, 0, Bag::MAX_STACK); ++n) {
            // The size is read anew for each hero, so a win of several can stop partway. A cap of
            // 0 or less means no cap.
            if (mData.heroTables.rosterCap > 0 && roster->a_mercList.size() >= size_t(mData.heroTables.rosterCap)) {
                log(session.name() + ": hero " + std::to_string(valueOf(won->a_cfgId)) + " won, the roster is full");
                // Leaves only the inner loop; the next kind of hero won is checked and logged in
                // its turn.
                break;
            }
            heroes->a_mercList.push_back(newHero(session, valueOf(won->a_cfgId)));
        }
    }
    // The heroes who fought take the run's hero experience; the result lists those who rose.
    result.j_levUpYl.clear();
    auto raised = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    raised->a_mercList.clear();
    if (result.p_role_exp > 0 && roster)
        for (const auto& fighter : attackersOf(session)) {
            auto* hero = LevelUp::heroOf(*roster, uint32_t(fighter.id));
            // A fighter that is not in the roster takes no experience.
            if (!hero) continue;
            const auto rise = LevelUp::raise(*hero, *statsOf(session), mData.heroTables, result.p_role_exp);
            // The record is sent even when the level stays the same; only the result's list below
            // is limited to heroes who rose.
            if (rise.record) raised->a_mercList.push_back(rise.record);
            if (rise.to <= rise.from) continue;
            auto row = std::make_shared<Socket::minorFightCmd::SCMD2003YLLevUp>();
            row->a_mercCfgId = hero->b_mercCfgId;
            row->b_levPre = Int16(static_cast<int16_t>(rise.from));
            row->c_levNext = Int16(static_cast<int16_t>(rise.to));
            result.j_levUpYl.push_back(std::move(row));
        }
    if (!heroes->a_mercList.empty()) send(session, frameOf(heroes));
    if (!raised->a_mercList.empty()) send(session, frameOf(raised));
    // Hero experience changes the roster even when nobody joined, so either case sends it again.
    if (roster && (!heroes->a_mercList.empty() || result.p_role_exp > 0)) send(session, frameOf(roster));
    // Starts from the level, experience and bar held before the run; the gain also carries stamina
    // for the levels risen.
    const auto gain = mData.roleLevels.add(before, role.d_currExp, role.e_totalExp, result.h1_exp);
    role.c_level = Int16(static_cast<int16_t>(std::clamp(gain.level, 0, 32767)));
    role.d_currExp = static_cast<uint32_t>(std::clamp<int64_t>(gain.exp, 0, UINT32_MAX));
    role.e_totalExp = static_cast<uint32_t>(std::clamp<int64_t>(gain.bar, 0, UINT32_MAX));
    if (purse && gain.power > 0)
        purse->a_power = Int16(static_cast<int16_t>(std::min<int64_t>(32767, valueOf(purse->a_power) + gain.power)));
    // Filled in after the role is updated, so the result shows the state after the award.
    result.h2_levAfterAward = role.c_level;
    result.h3_expAfterAward = role.d_currExp;
    result.h4_expTotalAfterAward = role.e_totalExp;
    log(session.name() + ": a run gave " + std::to_string(result.e_gold) + " gold, " + std::to_string(result.g_crystal) +
        " crystals, " + std::to_string(result.f_diamond) + " diamonds and " + std::to_string(result.h1_exp) +
        " experience (" + std::to_string(result.p_role_exp) + " each hero who fought), level " + std::to_string(before) +
        " to " + std::to_string(gain.level) + " and " + std::to_string(gain.power) + " stamina");
    return before;
}

// Tells the client the new balance and level, then handles what a level-up brings. Call it after
// awardRun, with the level that one returned.
void GameServer::followRole(Session& session, int32_t levelBefore) {
    if (auto purse = purseOf(session)) send(session, frameOf(purse));
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return;
    const auto& role = *account->second.role;
    auto update = std::make_shared<Socket::loginCmd::SCMD103>();
    update->a_level = role.c_level;
    update->b_currExp = role.d_currExp;
    update->c_totalExp = role.e_totalExp;
    send(session, frameOf(update));
    const int32_t level = valueOf(role.c_level);
    payLevelRewards(session, levelBefore, level);
    countInvitation(session);
    // Tasks and dungeons open by level, so a run that only added experience skips them.
    if (level > levelBefore) {
        for (const auto& accepted : tasksOf(session).levelReached(level)) send(session, accepted);
        openDungeons(session, level);
    }
    if (!mData.levelRewards.reached(levelBefore, level)) return;
    // The notice goes out through sendError as a code with empty text, although nothing has
    // failed.
    sendError(session, LevelRewards::NOTICE, "");
    log(session.name() + ": level " + std::to_string(level) + " reached, its reward announced");
}

// Opens the dungeons that the level reaches and announces those that open() hands back.
void GameServer::openDungeons(Session& session, int32_t level) {
    const auto opened = explorationOf(session).open(mData.dungeonLevels.reached(level));
    // One dungeon a list: the client marks a list of one new dungeon as opened.
    for (const int32_t copy : opened) {
        auto list = std::make_shared<Socket::minorFightCmd::SCMD2001>();
        auto row = std::make_shared<Socket::minorFightCmd::SCMD2001Copy>();
        row->a_copyId = Int16(static_cast<int16_t>(copy));
        row->b_explorationStatus = Int8(0);
        list->a_copyList.assign(1, std::move(row));
        send(session, frameOf(list));
        log(session.name() + ": dungeon " + std::to_string(copy) + " opened at level " + std::to_string(level));
    }
    if (opened.empty()) return;
    // Asked for after the opening, since the limit skips opened dungeons; null means that none is
    // left to wait for.
    if (auto limit = mData.dungeonLevels.limitFor(level, explorationOf(session).opened()))
        send(session, frameOf(limit));
}

// Settles several runs at once without a walk. All the checks come first and change nothing, so a
// refused sweep costs neither stamina nor runs.
void GameServer::onSweep(Session& session, const Socket::bosstest::CCMD2009& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t copy = valueOf(request.a_sceneId), times = valueOf(request.c_times);
    const auto* data = firstReply<Socket::minorFightCmd::SCMD2003>(answerOf(session, Socket::minorFightCmd::CCMD2003::CMD));
    auto purse = purseOf(session);
    if (!data || !purse) return sendNoAnswer(session, request.CMD);
    const std::string what = "sweep of dungeon " + std::to_string(copy) + " times " + std::to_string(times);
    if (times < 1 || times > MAX_SWEEPS) {
        log(session.name() + ": " + what + " refused: not 1 to " + std::to_string(MAX_SWEEPS));
        return sendError(session, ERROR_SWEEP_REFUSED, "扫荡次数不对。");
    }
    const int32_t share = explorationOf(session).shareOf(copy);
    if (share < 100) {
        log(session.name() + ": " + what + " refused: " + std::to_string(share) + "% explored");
        return sendError(session, ERROR_SWEEP_REFUSED, "副本探索度达到100%才能扫荡。");
    }
    const auto cost = mData.runCosts.find(copy);
    // A dungeon without a cost row is free; at 6 stamina a run, 5 runs take 30.
    const int32_t stamina = (cost == mData.runCosts.end() ? 0 : cost->second) * times;
    if (valueOf(purse->a_power) < stamina) {
        log(session.name() + ": " + what + " refused: stamina " + std::to_string(valueOf(purse->a_power)) + " of " +
            std::to_string(stamina));
        return sendError(session, ERROR_NO_STAMINA, "体力不足，无法扫荡。");
    }
    if (!runsCover(session, copy, times)) return;
    // Taken off in one step for the whole sweep; runsCover has just confirmed that enough are
    // left.
    if (mData.dungeonLevels.countedRuns.count(copy)) explorationOf(session).addRuns(copy, -times, standardRuns(session));
    auto add = [](uint32_t held, int64_t more) { return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX)); };
    auto result = std::make_shared<Socket::minorFightCmd::SCMD2003>(*data);
    result->a_fightType = Int8(2);
    result->b_isWin = Int8(1);
    // add with 0 held serves as a clamp to the unsigned range.
    result->e_gold = add(0, int64_t(data->e_gold) * times);
    result->f_diamond = add(0, int64_t(data->f_diamond) * times);
    result->g_crystal = add(0, int64_t(data->g_crystal) * times);
    result->h1_exp = add(0, int64_t(data->h1_exp) * times);
    result->c_explore = Int8(static_cast<int8_t>(share));
    result->l_sexplore = Int8(static_cast<int8_t>(share));
    result->m_bossId = 0;
    result->n_awardCopyId = Int16(static_cast<int16_t>(copy));
    // The field holds at most 127, so a sweep that costs 200 shows 127 while the purse pays the
    // full 200.
    result->o_power_cost = Int8(static_cast<int8_t>(std::clamp(stamina, 0, 127)));
    purse->a_power = Int16(static_cast<int16_t>(valueOf(purse->a_power) - stamina));
    for (auto* won : {&result->k_goods, &result->j_yl})
        for (auto& good : *won) {
            if (!good) continue;
            // Copying the result copied only the pointers to its rows. Without a fresh row here
            // the multiplication would change the data's own answer and grow with each sweep.
            good = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>(*good);
            good->b_num = static_cast<int32_t>(std::clamp<int64_t>(int64_t(good->b_num) * times, 0, Bag::MAX_STACK));
        }
    // For a chapter dungeon this replaces the multiplied experience, gold and drops set above;
    // other dungeons keep them. After 4 wins a sweep of 3 takes the drops of runs 4, 5 and 6, and
    // the loop moves the count to 7.
    if (mData.dungeonAwards.give(*result, copy, explorationOf(session).wins(copy), times))
        for (int32_t n = 0; n < times; ++n) explorationOf(session).won(copy);
    log(session.name() + ": " + what + " took " + std::to_string(stamina) + " stamina");
    // Passes true because a sweep has no walk to show for it. It runs before the result is sent,
    // as it fills in the levels reached.
    const int32_t levelBefore = awardRun(session, *result, true);
    send(session, frameOf(result));
    followRole(session, levelBefore);
    if (mData.dungeonLevels.countedRuns.count(copy)) sendRuns(session);
}

// Passes the asked dungeon on to the exploration's list, and unlike onCopyList leaves onTrialPage
// as it is.
void GameServer::onCopyAward(Session& session, int32_t copy) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    sendAnswerWith<Socket::minorFightCmd::SCMD2001>(
        session, COPY_AWARD, [&](const auto& list) { return explorationOf(session).list(list, copy); });
}

}  // namespace server::game
