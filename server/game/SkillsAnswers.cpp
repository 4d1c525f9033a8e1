/*
 * Answers the skill offer requests from one offers message per account, which skillOffersOf makes
 * on first use and later requests change in place. The refresh and learn handlers only pick the
 * kind; refreshSkill and learnSkill do the work through SkillOffers and then send what changed. A
 * refusal is logged and answered with an error alone. Each request checks the login first, because
 * the offers are kept under the account name.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersSkills() {
    handle(SKILL_OFFERS, &GameServer::onSkillOffers);
    // The 1 and 4 match the request bodies: an 8-bit flag and an int32 hero id.
    handleValue(SKILL_ULTIMATE_REFRESH, 1, &GameServer::onUltimateRefresh);
    handleValue(SKILL_LEADER_REFRESH, 1, &GameServer::onLeaderRefresh);
    handleValue(SKILL_ULTIMATE_LEARN, 4, &GameServer::onUltimateLearn);
    handleValue(SKILL_LEADER_LEARN, 4, &GameServer::onLeaderLearn);
    storeMessage("skills", mSkillOffers);
}

// Copies the data's reply, so refreshes and learning leave the served data as it is; without a
// reply the account starts from a default message. The returned pointer is the map's own entry, so
// what a caller writes through it is there at the next request.
std::shared_ptr<Socket::yinglingCmd::SCMD1530> GameServer::skillOffersOf(const Session& session) {
    auto& offers = mSkillOffers[session.account];
    if (!offers) {
        const auto* data = firstReply<Socket::yinglingCmd::SCMD1530>(answerOf(session, SKILL_OFFERS));
        offers = data ? std::make_shared<Socket::yinglingCmd::SCMD1530>(*data)
                      : std::make_shared<Socket::yinglingCmd::SCMD1530>();
    }
    return offers;
}

void GameServer::onSkillOffers(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    send(session, frameOf(skillOffersOf(session)));
}

void GameServer::onUltimateRefresh(Session& session, int32_t) { refreshSkill(session, SkillOffers::ULTIMATE); }

void GameServer::onLeaderRefresh(Session& session, int32_t) { refreshSkill(session, SkillOffers::LEADER); }

void GameServer::onUltimateLearn(Session& session, int32_t hero) { learnSkill(session, SkillOffers::ULTIMATE, hero); }

void GameServer::onLeaderLearn(Session& session, int32_t hero) { learnSkill(session, SkillOffers::LEADER, hero); }

void GameServer::refreshSkill(Session& session, SkillOffers::Kind kind) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto purse = purseOf(session);
    if (!purse)
        return sendNoAnswer(session, kind == SkillOffers::ULTIMATE ? SKILL_ULTIMATE_REFRESH : SKILL_LEADER_REFRESH);
    // The kind's skills as the data offers them: its state's, then its refreshes' in turn.
    using Offer = Socket::yinglingCmd::SCMD1530;
    // The order matters, as a refresh moves on to the entry after the current offer. A state
    // offering 11 and refresh replies offering 12, 13 and 11 give the pool 11, 12, 13.
    std::vector<int32_t> pool;
    auto add = [&](const Offer* offer) {
        // A null offer, as from a frame of another message type, counts as id 0 and is left out.
        const int32_t id = offer ? valueOf(kind == SkillOffers::ULTIMATE ? offer->c_aoyi_id : offer->d_lead_id) : 0;
        if (id > 0 && std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
    };
    add(firstReply<Offer>(answerOf(session, SKILL_OFFERS)));
    if (const auto* frames =
            answerOf(session, kind == SkillOffers::ULTIMATE ? SKILL_ULTIMATE_REFRESH : SKILL_LEADER_REFRESH))
        for (const auto& frame : *frames) add(dynamic_cast<const Offer*>(frame.message.get()));
    auto offers = skillOffersOf(session);
    const int32_t price = kind == SkillOffers::ULTIMATE ? mData.skillPrices.ultimate : mData.skillPrices.leader;
    const auto result = SkillOffers::refresh(*offers, kind, pool, price, *purse);
    if (!result.refused.empty()) {
        log(session.name() + ": skill refresh refused: " + result.refused);
        return sendError(session, result.diamondsShort ? ERROR_NO_DIAMONDS : ERROR_SKILL_REFUSED, result.refused);
    }
    log(session.name() + ": skill offer refreshed to " +
        std::to_string(valueOf(kind == SkillOffers::ULTIMATE ? offers->c_aoyi_id : offers->d_lead_id)) + " for " +
        std::to_string(result.paid) + " diamonds");
    // A free refresh takes nothing from the purse, so only a paid one sends it.
    if (result.paid > 0) send(session, frameOf(purse));
    send(session, frameOf(offers));
}

void GameServer::learnSkill(Session& session, SkillOffers::Kind kind, int32_t hero) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // Stays null when the role does not own the hero. Otherwise it shares the record in the stats
    // list, so what learn writes shows both there and in the answer below.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> record;
    if (ownsHero(session, uint32_t(hero)))
        for (const auto& mine : statsOf(session)->a_mercList)
            if (mine && mine->a_mercId == uint32_t(hero)) record = mine;
    auto offers = skillOffersOf(session);
    // Read before learn, which leaves no skill offered; the log line still needs the id.
    const int32_t offered = valueOf(kind == SkillOffers::ULTIMATE ? offers->c_aoyi_id : offers->d_lead_id);
    const auto result = SkillOffers::learn(*offers, kind, record.get());
    if (!result.refused.empty()) {
        log(session.name() + ": skill learning refused: " + result.refused);
        return sendError(session, ERROR_SKILL_REFUSED, result.refused);
    }
    log(session.name() + ": hero " + std::to_string(hero) + " learned skill " + std::to_string(offered));
    auto changed = std::make_shared<Socket::yinglingCmd::SCMD1501>();
    changed->a_mercList = {record};
    send(session, frameOf(changed));
    send(session, frameOf(offers));
}

}  // namespace server::game
