/*
 * Answers the strengthening of an emblem and sends the outcome of the other emblem changes. A
 * request goes through the account's Emblems, built on first use, and ends in a refusal with its
 * error code or in bag answers holding the changed items; strengthening also sends the lowered
 * purse. The wearer's values are taken before the step and handed to followGear after it, so that
 * order must stay.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersEmblems() {
    handleValue(EMBLEM_STRONG, 4, &GameServer::onEmblemStrong);
    storeModule("emblems", mEmblems, &GameServer::emblemsOf);
}

Emblems& GameServer::emblemsOf(const Session& session) {
    // operator[] leaves an empty entry for a new account, which is then filled once from its 1200
    // answer. Emblems keeps a reference to the tables, so mData.emblemTables must outlive it.
    auto& emblems = mEmblems[session.account];
    if (!emblems)
        emblems = std::make_unique<Emblems>(firstReply<Socket::itemCmd::SCMD1200>(answerOf(session, BAG)),
                                            mData.emblemTables);
    return *emblems;
}

void GameServer::onEmblemStrong(Session& session, int32_t worldId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, EMBLEM_STRONG);
    // A worn emblem's wearer gains what the new level gives.
    const auto held = bagOf(session).item(worldId);
    // 0 stands for no wearer, be it an emblem in the bag or an id not found; wornBy and followGear
    // are then skipped.
    const uint32_t wearer = held ? uint32_t(held->c_role_id) : 0;
    const Worn before = wearer ? wornBy(session, wearer) : Worn{};
    auto step = emblemsOf(session).strengthen(worldId, purse->b_gold);
    if (!step.refused.empty()) {
        log(session.name() + ": emblem " + std::to_string(worldId) + " not strengthened: " + step.refused);
        return sendError(session, step.goldShort ? ERROR_NO_GOLD : ERROR_EMBLEM_REFUSED, step.refused);
    }
    // The subtraction is unsigned and would wrap for a cost above the balance; it relies on
    // strengthen() having been limited to b_gold.
    purse->b_gold -= static_cast<uint32_t>(step.cost);
    log(session.name() + ": emblem " + std::to_string(worldId) + " strengthened to " +
        std::to_string(step.item->g_strong ? step.item->g_strong->value : 0) + " for " + std::to_string(step.cost) +
        " gold");
    send(session, frameOf(purse));
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bag->item_list.push_back(step.item);
    send(session, frameOf(bag));
    countDaily(session, DailyAction::EmblemUpgrade);
    if (wearer) followGear(session, wearer, before);
}

bool GameServer::ownsHero(const Session& session, uint32_t heroId) {
    for (const auto& record : statsOf(session)->a_mercList)
        if (record && record->a_mercId == heroId) return true;
    return false;
}

void GameServer::sendEmblemChange(Session& session, int32_t request, const std::string& what,
                                  const Emblems::Change& change) {
    if (!change.refused.empty()) {
        log(session.name() + ": " + what + " refused: " + change.refused);
        return sendError(session, ERROR_EMBLEM_ITEM_REFUSED, change.refused);
    }
    log(session.name() + ": " + what);
    if (!change.items.empty()) {
        auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
        bag->item_list = change.items;
        send(session, frameOf(bag));
    }
    // Only a sale sends the ids gone, after any changed items and even when the list is empty.
    if (request == Socket::itemCmd::CCMD1204::CMD) {
        auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
        removed->item_list = change.removed;
        send(session, frameOf(removed));
    }
}

}  // namespace server::game
