/*
 * Connects a session's cave messages to its account's Cave. Each handler passes a small action to
 * answerCave, which gets the cave from caveOf, sends the frames the action returns and logs its
 * note. A cave is made at its first use and kept in mCaves, so later requests act on the same
 * state. Only a touch does more: it may set the session's scene for a waiting fight and pay a
 * box's gold into the purse.
 */
#include "server/game/GameServerUnit.h"
#include "net/Socket/caveCmd/CCMD5202.h"

namespace server::game {

void GameServer::installAnswersCave() {
    awaitsNoReply({5202, 5203, 5204, 5205, 5208});
    handle(CAVE_STATE, &GameServer::onCaveState);
    handle(&GameServer::onCaveAct);
    handle(CAVE_TOGGLE, &GameServer::onCaveToggle);
    handle(CAVE_RESET, &GameServer::onCaveReset);
    handleValue(CAVE_DROP, 2, &GameServer::onCaveDrop);
    handle(CAVE_PRICE, &GameServer::onCavePrice);
    handle(CAVE_REVIVE, &GameServer::onCaveRevive);
    storeModule("cave", mCaves, &GameServer::caveOf);
}

// The bag is read only when the cave is made; after that the cave keeps its own key count.
Cave& GameServer::caveOf(const Session& session) {
    auto& cave = mCaves[session.account];
    if (!cave) {
        // The keys are the bag's stack of the key item, or a stack of their own once found.
        CaveKeys keys{mData.caveKeyItem, 0, 0};
        bool found = false;
        if (const auto* bag = firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG))) {
            for (const auto& item : bag->item_list) {
                if (!item) continue;
                // The first matching stack wins and later ones are ignored. Key item 0 matches
                // nothing, so the cave starts with no keys and a new world id.
                if (!found && keys.item != 0 && item->b_cfg_id && item->b_cfg_id->value == keys.item) {
                    keys.worldId = item->a_world_id;
                    keys.held = item->f_stack_num ? std::max<int32_t>(0, item->f_stack_num->value) : 0;
                    found = true;
                }
            }
        }
        // Keys found later are a stack of their own.
        if (!found) keys.worldId = mWorldIds.next();
        // The cave keeps a reference to mData.caveEvents, so that table must stay in place as long
        // as the cave lives.
        cave = std::make_unique<Cave>(mData.caveRun.get(), mData.caveFloor.get(), mData.caveEvents, keys,
                                      mData.caveFightScene);
    }
    return *cave;
}

// Without a role the action is not run at all and no cave is made. Frames go out in the order the
// action returned them.
void GameServer::answerCave(Session& session, const std::function<Cave::Frames(Cave&, std::string& note)>& act) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    std::string note;
    for (const auto& frame : act(caveOf(session), note)) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

void GameServer::onCaveState(Session& session) {
    answerCave(session, [](Cave& cave, std::string&) { return cave.state(); });
}

void GameServer::onCaveAct(Session& session, const Socket::caveCmd::CCMD5202& request) {
    // A missing field becomes 0, and act refuses block 0 as not on the floor.
    const int32_t block = request.a_id ? request.a_id->value : 0;
    const int32_t level = request.b_lv ? request.b_lv->value : 0;
    int32_t gold = 0;
    answerCave(session, [&](Cave& cave, std::string& note) {
        auto frames = cave.act(block, level, note, gold);
        // The fight's scene is entered next (its entry message is among the frames); the entry plays it.
        if (cave.fightWaiting()) session.caveScene = cave.fightScene();
        return frames;
    });
    if (gold <= 0) return;
    auto purse = purseOf(session);
    if (!purse) return;
    // Added in 64 bits and capped, so a full purse cannot wrap round: 4294967000 + 500 is held at
    // 4294967295.
    purse->b_gold = static_cast<uint32_t>(std::min<int64_t>(int64_t(purse->b_gold) + gold, UINT32_MAX));
    log(session.name() + ": cave gold " + std::to_string(gold) + ", " + std::to_string(purse->b_gold) + " held");
    send(session, frameOf(purse));
}

// Opening or closing the grid changes nothing here.
void GameServer::onCaveToggle(Session& session) {
    // Still goes through answerCave, so an account without a role gets the same error as
    // elsewhere.
    answerCave(session, [](Cave&, std::string&) { return Cave::Frames{}; });
}

void GameServer::onCaveReset(Session& session) {
    answerCave(session, [](Cave& cave, std::string& note) { return cave.reset(note); });
}

void GameServer::onCaveDrop(Session& session, int32_t event) {
    answerCave(session, [&](Cave& cave, std::string& note) { return cave.drop(event, note); });
}

void GameServer::onCavePrice(Session& session) {
    answerCave(session, [](Cave& cave, std::string&) { return cave.price(); });
}

void GameServer::onCaveRevive(Session& session) {
    answerCave(session, [](Cave& cave, std::string& note) { return cave.revive(note); });
}

}  // namespace server::game
