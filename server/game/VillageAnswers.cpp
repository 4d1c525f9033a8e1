/*
 * Answers the village requests from one Village object per account, made on first use and kept in
 * mVillages. Handlers that need a log note or a wallet pass a lambda to answerVillage, which
 * copies the purse and the held tools into a wallet, runs the lambda on the account's village,
 * settles what changed and then sends the lambda's frames. The building list, the tool list and
 * the squad limit are sent directly, without a wallet. The VIP level enters through squadsOf,
 * which villageOf calls on each access.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersVillage() {
    // These are the ids of the eleven acting requests registered below, whether by class or by
    // constant. The four asks 5000, 5020, 5027 and 5030 are not in the list.
    awaitsNoReply({5001, 5002, 5003, 5005, 5022, 5023, 5024, 5025, 5026, 5029, 5031});
    handle(VILLAGE_BUILDINGS, &GameServer::onVillageBuildings);
    // The second argument is the width of the bare value in bytes: 2 for an Int16 mine id here, 4
    // for the int building ids further down.
    handleValue(VILLAGE_MINES, 2, &GameServer::onVillageMines);
    handle(VILLAGE_TOOLS, &GameServer::onVillageTools);
    handle(VILLAGE_LIMIT, &GameServer::onVillageLimit);
    // No id is given for the handlers that take a request class; the parameter type of the handler
    // is what tells the requests apart.
    handle(&GameServer::onVillageUseTool);
    handle(&GameServer::onVillageStartBuild);
    handle(&GameServer::onVillageMove);
    handle(&GameServer::onVillageAddMiner);
    handle(&GameServer::onVillageSubMiner);
    handle(&GameServer::onVillageReadNew);
    handleValue(VILLAGE_UPGRADE, 4, &GameServer::onVillageUpgrade);
    handleValue(VILLAGE_DEMOLISH, 4, &GameServer::onVillageDemolish);
    handleValue(VILLAGE_FINISH_BUILDING, 4, &GameServer::onVillageFinishBuilding);
    handleValue(VILLAGE_TAKE_AWARD, 2, &GameServer::onVillageTakeAward);
    handleValue(VILLAGE_FINISH_MINE, 2, &GameServer::onVillageFinishMine);
    storeModule("village", mVillages, &GameServer::villageOf);
}

// Rates, miners and crews are read from the session when the account's village is first made.
// Later calls return the same object and refresh nothing but the squads.
Village& GameServer::villageOf(const Session& session) {
    auto& village = mVillages[session.account];
    // operator[] leaves an empty pointer for an account not seen before, so this test marks the
    // first use.
    if (!village) {
        Village::Rules rules;
        // Without a reply of this kind the rules keep the defaults of Village::Rules; the same
        // holds for the miners below.
        if (const auto* rates = firstReply<Socket::villageCmd::SCMD5028>(answerOf(session, VILLAGE_RATES))) {
            rules.woodRate = valueOf(rates->a_build_wood_des_rate);
            rules.mineWoodRate = valueOf(rates->c_mine_wood_add_rate);
        }
        if (const auto* miners = firstReply<Socket::villageCmd::SCMD5004>(answerOf(session, VILLAGE_MINERS)))
            rules.miners = valueOf(miners->a_num);
        // The building, mine and effect data are passed as raw pointers, so mData goes on owning
        // them and has to outlive the village.
        village = std::make_unique<Village>(mData.villageBuildings.get(), mData.villageMines.get(),
                                            mData.villageEffects.get(), mData.villageTables, rules);
        village->keepCrews(heroDefinitionsOf(session));
    }
    // Set on every access and not just at creation, because the VIP level may have changed since
    // the village was made.
    village->setSquads(squadsOf(session).limit);
    return *village;
}

// limitsOf gives one number per VIP level, so the list and the level together pick the squads. An
// account without a VIP standing counts as level 0.
Village::Squads GameServer::squadsOf(const Session& session) {
    const auto standing = vipStateOf(session);
    return Village::squadsAt(mData.vipTable.limitsOf(VipState::VILLAGE_SQUADS),
                             standing ? valueOf(standing->a_vipLev) : 0);
}

// Being a set, it holds one id for two heroes of the same definition. Empty places in the line-up
// are skipped.
std::set<int32_t> GameServer::heroDefinitionsOf(const Session& session) {
    std::set<int32_t> ids;
    for (const auto& hero : lineUpOf(session)->a_mercList)
        if (hero) ids.insert(valueOf(hero->b_mercCfgId));
    return ids;
}

// The limit follows from the VIP table and the level alone, so asking for it does not create a
// village.
void GameServer::onVillageLimit(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    const auto squads = squadsOf(session);
    log(session.name() + ": village squads " + std::to_string(squads.limit) + " of the VIP level");
    send(session, Village::limitFrame(squads));
}

void GameServer::onVillageBuildings(Session& session) {
    // The check has to come before villageOf, which would otherwise make a village under the empty
    // account name.
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : villageOf(session).buildings(mWallClock())) send(session, frame);
}

// Although mines leaves the wallet alone, it goes through answerVillage because it writes a note
// for the log.
void GameServer::onVillageMines(Session& session, int32_t mine) {
    answerVillage(session,
                  [&](Village& v, Village::Wallet&, std::string& note) { return v.mines(mine, mWallClock(), note); });
}

void GameServer::onVillageTools(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    for (const auto& frame : villageOf(session).toolEffects()) send(session, frame);
}

void GameServer::onVillageUseTool(Session& session, const Socket::villageCmd::CCMD5031& request) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.useTool(request, mWallClock(), w, note);
    });
}

void GameServer::onVillageStartBuild(Session& session, const Socket::villageCmd::CCMD5022& request) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.startBuild(request, mWallClock(), w, note);
    });
}

void GameServer::onVillageMove(Session& session, const Socket::villageCmd::CCMD5026& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.move(request, note); });
}

void GameServer::onVillageAddMiner(Session& session, const Socket::villageCmd::CCMD5001& request) {
    // Gathered before the action and captured by reference. A local is enough, since answerVillage
    // runs the action before it returns.
    const auto owned = heroDefinitionsOf(session);
    answerVillage(session,
                  [&](Village& v, Village::Wallet&, std::string& note) { return v.addMiner(request, owned, note); });
}

void GameServer::onVillageSubMiner(Session& session, const Socket::villageCmd::CCMD5002& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.subMiner(request, note); });
}

// Order matters here: snapshot, action, purse, used tool, granted items, then the action's frames.
// The client so has the new amounts before it reads the answer that depends on them.
void GameServer::answerVillage(Session& session, const VillageAct& act) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The wallet is the purse and the tools of the bag; what the action changed is told before its answer.
    auto purse = purseOf(session);
    Village::Wallet wallet;
    // Without a purse the amounts keep the wallet's defaults, and nothing the action does to them
    // is written back.
    if (purse) wallet.wood = purse->j_build_wood, wallet.gold = purse->b_gold, wallet.diamonds = purse->d_diamond;
    const auto bag = bagOf(session).answer();
    // Goes over the tool table and not the bag, so the action finds an entry for each known tool
    // and no entry for other items.
    for (const auto& [tool, row] : mData.villageTables.tools) wallet.tools[tool] = heldOf(*bag, tool);
    // The copy is what the amounts are compared with after the action; it must be taken once the
    // wallet is filled and before act runs.
    const Village::Wallet before = wallet;
    std::string note;
    const auto frames = act(villageOf(session), wallet, note);
    if (purse && (wallet.wood != before.wood || wallet.gold != before.gold || wallet.diamonds != before.diamonds)) {
        // The wallet counts in signed 64 bits, the purse in unsigned 32. A wallet value of -5 is
        // stored as 0 and 5000000000 as 4294967295, where a plain cast would wrap around.
        auto held = [](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); };
        purse->j_build_wood = held(wallet.wood);
        purse->b_gold = held(wallet.gold);
        purse->d_diamond = held(wallet.diamonds);
        send(session, frameOf(purse));
    }
    // wallet.used holds the item id of a spent tool, and a value of 0 or less means none. One
    // action can therefore spend one piece of one tool at most.
    if (wallet.used > 0)
        for (const auto& frame : takeFromBag(*bag, wallet.used, 1)) send(session, frame);
    for (const auto& [item, count] : wallet.items) grantAndShow(session, item, count);
    for (const auto& frame : frames) send(session, frame);
    log(session.name() + ": " + note);
}

void GameServer::onVillageUpgrade(Session& session, int32_t building) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.upgrade(building, mWallClock(), w, note);
    });
}

void GameServer::onVillageDemolish(Session& session, int32_t building) {
    // Demolishing gets the wallet but no time, unlike the upgrade and the finishing of a building.
    answerVillage(session,
                  [&](Village& v, Village::Wallet& w, std::string& note) { return v.demolish(building, w, note); });
}

void GameServer::onVillageFinishBuilding(Session& session, int32_t building) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.finishBuilding(building, mWallClock(), w, note);
    });
}

void GameServer::onVillageReadNew(Session& session, const Socket::villageCmd::CCMD5029& request) {
    answerVillage(session, [&](Village& v, Village::Wallet&, std::string& note) { return v.readNew(request, note); });
}

void GameServer::onVillageTakeAward(Session& session, int32_t mine) {
    // Whatever the award puts into the wallet is paid out by answerVillage, so this handler sends
    // nothing itself.
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.takeAward(mine, mWallClock(), w, note);
    });
}

void GameServer::onVillageFinishMine(Session& session, int32_t mine) {
    answerVillage(session, [&](Village& v, Village::Wallet& w, std::string& note) {
        return v.finishMine(mine, mWallClock(), w, note);
    });
}

}  // namespace server::game
