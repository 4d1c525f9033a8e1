/*
 * Answers the requests about an account's heroes: the list and stats, line-up, level-up,
 * breakthrough, job change, composition, transfer, swap, lock and decomposition. Handlers turn
 * away a session without an account, then work on the live list from lineUpOf() and the live stats
 * from statsOf(), both built at first use and tied together by hero id. The rules mostly sit in
 * helpers such as HeroGrowth and HeroSwap, which return frames to send and a note to log. Handlers
 * that charge check the price before they take anything.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersHeroes() {
    awaitsNoReply({1515, 1521, 1535, 1541, 1548});
    handle(&GameServer::onLineUp);
    handle(&GameServer::onCaptain);
    handle(&GameServer::onChoosePreset);
    handle(&GameServer::onLevelUp);
    handle(&GameServer::onCombatPower);
    handle(&GameServer::onBreakthrough);
    handle(&GameServer::onJobChange);
    handle(&GameServer::onCompose);
    handle(&GameServer::onDeliver);
    handle(&GameServer::onHeroSwap);
    handle(&GameServer::onHeroLock);
    handle(&GameServer::onHeroDecompose);
    handle(&GameServer::onHeroList);
    handle(&GameServer::onHeroStats);
    handle(CODEX_LIST, &GameServer::onCodexList);
    storeMessage("heroes", mLineUps);
    storeMessage("stats", mStats);
    // The codex is not a plain message like the two stores above, so it brings its own functions
    // to save, load and forget an account. An account without a codex writes no part.
    storePart({"codex", true,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   if (auto it = mCodex.find(account); it != mCodex.end())
                       parts["codex"] = bytesOf([&](StateWriter& out) { it->second.save(out); });
               },
               [this](Session& session, StateReader& in) { mCodex[session.account].load(in); },
               [this](const std::string& account) { mCodex.erase(account); }});
}

// The returned list is the account's own, so a change made through it lasts beyond the request.
// Heroes are copied one by one from the data, because sharing them would let one account's changes
// reach the data and other accounts. Without a source list the account starts with no heroes.
std::shared_ptr<Socket::yinglingCmd::SCMD1500> GameServer::lineUpOf(const Session& session) {
    auto& list = mLineUps[session.account];
    if (!list) {
        list = std::make_shared<HeroList>();
        list->a_mercList.clear();
        auto it = mData.accounts.find(session.account);
        // Accounts created here get the new-role heroes when the data has them; the others get the
        // general list.
        const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleHeroes;
        if (const auto& start = fresh ? mData.newRoleHeroes : mData.heroes)
            for (const auto& hero : start->a_mercList)
                if (hero) list->a_mercList.push_back(std::make_shared<Hero>(*hero));
        // The hero chosen at the role's creation leads it, when the data offers that hero.
        const int32_t chosen = fresh ? it->second.startingHero : 0;
        // Only the definition of the first hero is replaced; its id and other fields stay as
        // copied. A chosen hero without starting stats is logged and the copied leader stays.
        if (chosen && !list->a_mercList.empty()) {
            if (startingStats(mData.newRoleHeroStats.get(), chosen))
                list->a_mercList.front()->b_mercCfgId = Socket::Int16(static_cast<int16_t>(chosen));
            else
                log(session.name() + ": starting hero " + std::to_string(chosen) + " is not offered, " +
                    std::to_string(valueOf(list->a_mercList.front()->b_mercCfgId)) + " leads instead");
        }
    }
    return list;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501> GameServer::statsOf(const Session& session) {
    auto& stats = mStats[session.account];
    if (stats) return stats;
    stats = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    stats->a_mercList.clear();
    auto it = mData.accounts.find(session.account);
    // The new-role stats decide here, not the new-role heroes that lineUpOf() tests.
    const bool fresh = it != mData.accounts.end() && it->second.createdHere && mData.newRoleHeroStats;
    // The data's records are copied with the hero ids they already carry.
    if (!fresh) {
        if (mData.heroStats)
            for (const auto& record : mData.heroStats->a_mercList)
                if (record) stats->a_mercList.push_back(std::make_shared<Stats>(*record));
        return stats;
    }
    // A new role's heroes take the stats the data gives their definitions.
    for (const auto& hero : lineUpOf(session)->a_mercList) {
        const auto* record = hero ? startingStats(mData.newRoleHeroStats.get(), valueOf(hero->b_mercCfgId)) : nullptr;
        // A hero whose definition has no starting stats gets no record.
        if (!record) continue;
        auto mine = std::make_shared<Stats>(*record);
        // The data's record carries its own id. It must take the hero's, as onHeroStats() finds
        // records by that id.
        mine->a_mercId = hero->a_mercId;
        stats->a_mercList.push_back(std::move(mine));
    }
    return stats;
}

void GameServer::onHeroList(Session& session, const Socket::yinglingCmd::CCMD1500&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto* frames = answerOf(session, Socket::yinglingCmd::CCMD1500::CMD);
    // The data still decides which frames are sent and in what order. Without an answer in the
    // data, even an account with heroes gets none.
    if (!frames) return sendNoAnswer(session, Socket::yinglingCmd::CCMD1500::CMD);
    // The data's frames in their order, the heroes and their stats the account's own.
    for (const auto& frame : *frames) {
        if (frame.id == HeroList::CMD)
            send(session, frameOf(lineUpOf(session)));
        else if (frame.id == Socket::yinglingCmd::SCMD1501::CMD)
            send(session, frameOf(statsOf(session)));
        else
            send(session, frame.at(mWallClock()));
    }
    log(session.name() + ": hero list of " + session.account + " sent");
}

void GameServer::onHeroStats(Session& session, const Socket::yinglingCmd::CCMD1501& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The answer follows the order of the stats list, not of the request. Ids without a record are
    // left out, so it can be empty.
    auto asked = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    asked->a_mercList.clear();
    for (const auto& record : statsOf(session)->a_mercList)
        if (std::find(request.a_mercList.begin(), request.a_mercList.end(), int32_t(record->a_mercId)) !=
            request.a_mercList.end())
            asked->a_mercList.push_back(record);
    send(session, frameOf(asked));
}

// This first answer also sets powerTold, which lets followPower() report later changes.
void GameServer::onCombatPower(Session& session, const Socket::yinglingCmd::CCMD1522&) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    tellPower(session);
}

void GameServer::followPower(Session& session) {
    // Before the client asks (its first data), a hero list is no change to tell.
    if (session.powerTold < 0) return;
    // The power is computed anew and sent only if it differs: with 5000 told, 5200 is sent and
    // 5000 is not.
    if (CombatPower::of(*lineUpOf(session), *statsOf(session)) != session.powerTold) tellPower(session);
}

void GameServer::tellPower(Session& session) {
    auto point = std::make_shared<Socket::yinglingCmd::SCMD1522>();
    point->point = CombatPower::of(*lineUpOf(session), *statsOf(session));
    // Remembered so that the next followPower() compares with what the client was last told.
    session.powerTold = point->point;
    send(session, frameOf(point));
}

// Joining a team takes the place after the last one held in any team; 0 leaves the teams.
void GameServer::onLineUp(Session& session, const Socket::yinglingCmd::CCMD1515& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto lineUp = lineUpOf(session);
    auto& list = *lineUp;
    // The state is the team number itself, and 0 or less means leaving.
    const int32_t state = valueOf(request.b_state);
    if (auto hero = heroOf(list, request.a_mercId)) {
        // Places are counted across all teams and gaps are not filled: with places 1 and 3 held,
        // the next hero gets 4. With nobody placed it gets 1.
        int32_t last = 0;
        for (const auto& other : list.a_mercList)
            if (other && valueOf(other->d_chuzhan) > 0) last = std::max(last, valueOf(other->e_pos));
        if (state > 0)
            place(*hero, state, last + 1);
        else
            place(*hero, 0, 0);
    } else {
        log(session.name() + ": line-up change of unknown hero " + std::to_string(request.a_mercId));
    }
    // The list goes back even for an unknown hero, so the client still gets an answer.
    send(session, frameOf(lineUp));
}

// A new captain takes place 1 of the main team from the old one.
void GameServer::onCaptain(Session& session, const Socket::yinglingCmd::CCMD1521& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto lineUp = lineUpOf(session);
    auto& list = *lineUp;
    const int32_t state = valueOf(request.b_state);
    if (auto hero = heroOf(list, request.a_mercId)) {
        if (state > 0) {
            // The old captain leaves the teams and does not take the new one's former place. This
            // has to come before the new captain is placed: if the chosen hero already leads, it
            // is cleared and put back, while the other order would leave it without a place.
            for (const auto& other : list.a_mercList)
                if (other && valueOf(other->d_chuzhan) == 1 && valueOf(other->e_pos) == 1) place(*other, 0, 0);
            place(*hero, state, 1);
        } else {
            place(*hero, 0, 0);
        }
    } else {
        log(session.name() + ": captain change of unknown hero " + std::to_string(request.a_mercId));
    }
    send(session, frameOf(lineUp));
}

// The chosen line-up preset comes back as the current one (the client changes it only then).
void GameServer::onChoosePreset(Session& session, const Socket::yinglingCmd::CCMD1563& choice) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The choice is only echoed, narrowed to 8 bits; nothing is stored for the account.
    auto reply = std::make_shared<Socket::yinglingCmd::SCMD1562>();
    reply->a_zhengrongId = Socket::Int8(static_cast<int8_t>(valueOf(choice.a_zhengrongId)));
    send(session, frameOf(reply));
}

void GameServer::onLevelUp(Session& session, const Socket::yinglingCmd::CCMD1511& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // The helper gets the account's own list and stats. It fills `note` during the call, so the
    // log line has to follow.
    for (const auto& frame : LevelUp::answer(*lineUpOf(session), *statsOf(session), mData.heroTables, request, note))
        send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onBreakthrough(Session& session, const Socket::yinglingCmd::CCMD1517& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // Stats are not handed over: only the hero list takes part in a breakthrough.
    for (const auto& frame : HeroGrowth::breakthrough(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onJobChange(Session& session, const Socket::yinglingCmd::CCMD1564& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& codex = mCodex[session.account];
    // The codex sees the list before the change and again in gained() afterwards. Swapping the two
    // would hide the new hero among those already known.
    codex.know(*lineUpOf(session));
    auto purse = purseOf(session);
    const auto price = uint32_t(mData.growthTables.jobChangePrice);
    // Checked before anything changes, so a role that cannot pay keeps its hero as it is. A price
    // of 0 needs no purse.
    if (price > 0 && (!purse || purse->d_diamond < price)) {
        log(session.name() + ": job change refused: " + std::to_string(price) + " diamonds needed");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    const auto frames = HeroGrowth::jobChange(*lineUpOf(session), *statsOf(session), mData.heroTables, request, note);
    for (const auto& frame : frames) send(session, frame);
    // No frames means the change did not happen, and then nothing is charged. The check above
    // guarantees a purse with enough in it, so the unsigned subtraction cannot wrap: 500 held at a
    // price of 200 leaves 300.
    if (!frames.empty() && price > 0) {
        purse->d_diamond -= price;
        note += " for " + std::to_string(price) + " diamonds";
        send(session, frameOf(purse));
    }
    for (const auto& frame : codex.gained(*lineUpOf(session))) send(session, frame);
    log(session.name() + ": " + note);
}

// Adds one hero to both the list and the stats and returns its live stats record. Nothing is sent
// from here, so telling the client is left to the caller.
std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> GameServer::newHero(Session& session, int32_t cfg) {
    using namespace Socket::yinglingCmd;
    // At the definition's first level, with the data's record of that definition
    // (skills) where there is one and the tables' values.
    const auto growth = mData.heroTables.growth.find(cfg);
    // A definition without a growth row, or with a starting level below 1, starts at level 1.
    const int32_t level = growth == mData.heroTables.growth.end() ? 1 : std::max(1, growth->second.initLv);
    auto hero = std::make_shared<SCMD1500Info>();
    hero->a_mercId = uint32_t(mWorldIds.next());
    hero->b_mercCfgId = Socket::Int16(static_cast<int16_t>(cfg));
    hero->c_lv = Socket::Int16(static_cast<int16_t>(level));
    lineUpOf(session)->a_mercList.push_back(hero);
    // The general stats are searched first, then those for new roles. With neither, the record
    // starts empty.
    const Stats* known = startingStats(mData.heroStats.get(), cfg);
    if (!known) known = startingStats(mData.newRoleHeroStats.get(), cfg);
    auto record = known ? std::make_shared<Stats>(*known) : std::make_shared<Stats>();
    // Copied records carry another hero's id, so both ids are replaced to tie the record to the
    // new hero.
    record->a_mercId = hero->a_mercId;
    record->b_mercCfgId = hero->b_mercCfgId;
    // The tables' values replace the copied ones where a growth row exists, and the hero starts
    // with full hit points.
    if (const auto values = mData.heroTables.at(cfg, level)) {
        record->h_att = values->att;
        record->i_def = values->def;
        record->d_hp = record->e_maxHp = values->hp;
    }
    statsOf(session)->a_mercList.push_back(record);
    return record;
}

void GameServer::onCodexList(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // An account asking for the first time gets a new codex here.
    send(session, mCodex[session.account].list(*lineUpOf(session)));
    log(session.name() + ": codex of " + session.account + " sent");
}

void GameServer::onCompose(Session& session, const Socket::yinglingCmd::CCMD1520& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto& codex = mCodex[session.account];
    // As in a job change, the codex has to see the list before the new hero joins it, so that
    // gained() can tell the difference afterwards.
    codex.know(*lineUpOf(session));
    // The bag is handed over as well, since the helper works on it directly together with the
    // heroes and stats.
    const auto frames = HeroGrowth::compose(*lineUpOf(session), *statsOf(session), bagOf(session), mData.heroTables,
                                            mData.growthTables, request, note);
    for (const auto& frame : frames) send(session, frame);
    for (const auto& frame : codex.gained(*lineUpOf(session))) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onDeliver(Session& session, const Socket::yinglingCmd::CCMD1541& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    auto heroes = lineUpOf(session);
    const auto& growth = mData.growthTables;
    // The number of items needed is worked out before anything is spent, because the refusals
    // below depend on it.
    const int32_t items = HeroGrowth::transferItems(*heroes, mData.heroTables, growth, request);
    auto& bag = bagOf(session);
    // Without a configured item none are held, so whatever is needed counts as missing.
    const int32_t held = growth.transferItem > 0 ? bag.count(growth.transferItem) : 0;
    const int32_t taken = std::min(items, held);
    // Missing items are bought with diamonds only when the player asked for it.
    const int64_t diamonds = int64_t(items - taken) * growth.itemPrice;
    auto purse = purseOf(session);
    // Both refusals return before the purse or the bag is touched, so a refused transfer costs
    // nothing.
    if (items > held && valueOf(request.i_autoBuy) != 1) {
        log(session.name() + ": transfer refused: " + std::to_string(items) + " items needed, " + std::to_string(held) +
            " held");
        return sendError(session, ERROR_GROWTH_REFUSED, "材料不足。");
    }
    if (diamonds > 0 && (!purse || purse->d_diamond < diamonds)) {
        log(session.name() + ": transfer refused: " + std::to_string(diamonds) + " diamonds needed");
        return sendError(session, ERROR_NO_DIAMONDS, "钻石不足。");
    }
    if (diamonds > 0) {
        // The amount was checked against the purse above, so the subtraction cannot go below 0.
        purse->d_diamond -= uint32_t(diamonds);
        send(session, frameOf(purse));
    }
    if (taken > 0) {
        Bag::Taken spent;
        bag.take(growth.transferItem, taken, spent);
        sendTaken(session, spent);
    }
    // The purse and bag frames have already gone out when the heroes' frames follow.
    for (const auto& frame : HeroGrowth::deliver(*heroes, request, note)) send(session, frame);
    log(session.name() + ": " + note + " for " + std::to_string(taken) + " items and " + std::to_string(diamonds) +
        " diamonds");
}

void GameServer::sendTaken(Session& session, const Bag::Taken& taken) {
    for (const auto& frame : Bag::framesOf(taken)) send(session, frame);
}

void GameServer::onHeroSwap(Session& session, const Socket::yinglingCmd::CCMD1535& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    // An unknown hero brings no error, only the unchanged list and a note in the log.
    for (const auto& frame : HeroSwap::swap(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onHeroLock(Session& session, const Socket::yinglingCmd::CCMD1548& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    for (const auto& frame : HeroSwap::lock(*lineUpOf(session), request, note)) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onHeroDecompose(Session& session, const Socket::yinglingCmd::CCMD1523& request) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    std::string note;
    int32_t given = 0;
    const auto frames = HeroMaterials::decompose(*lineUpOf(session), request, note, given);
    log(session.name() + ": " + note);
    // Empty frames are the helper's sign of refusal; the reason is only logged, and the client
    // gets one general message. Returning here also keeps frames.back() below from running on an
    // empty list.
    if (frames.empty()) return sendError(session, ERROR_DECOMPOSE_REFUSED, "该英灵无法分解。");
    // The materials the answer names come into the bag before the answer shows them.
    for (size_t i = 0; i + 1 < frames.size(); ++i) send(session, frames[i]);
    grantAndShow(session, HeroMaterials::DECOMPOSE_MATERIAL, given);
    send(session, frames.back());
}

}  // namespace server::game
