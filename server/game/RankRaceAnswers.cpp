#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersRankRace() {
    handle(&GameServer::onRaceTab);
    handle(RACE_COUNT, &GameServer::onRaceCount);
    handle(&GameServer::onRaceClaim);
    storeModule("race", mRankRaces, [this](Session& session) -> RankRace& { return *rankRaceOf(session); });
}

RankRace* GameServer::rankRaceOf(Session& session) {
    if (session.account.empty()) {
        sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
        return nullptr;
    }
    auto& race = mRankRaces[session.account];
    if (!race)
        race = std::make_unique<RankRace>(
            recordsAmong<Socket::chongbangCmd::SCMD4600>(answerOf(session, RACE_TAB), mWallClock()));
    return race.get();
}

void GameServer::onRaceTab(Session& session, const Socket::chongbangCmd::CCMD4600& request) {
    const int32_t tab = request.a_biaoQianId ? request.a_biaoQianId->value : 0;
    if (auto* race = rankRaceOf(session)) answerWith(session, race->tab(tab), "race tab " + std::to_string(tab));
}

void GameServer::onRaceCount(Session& session) {
    if (auto* race = rankRaceOf(session))
        answerWith(session, race->count(), "race rows to claim: " + std::to_string(race->claimable()));
}

void GameServer::onRaceClaim(Session& session, const Socket::chongbangCmd::CCMD4602& request) {
    const int32_t row = request.a_id ? request.a_id->value : 0;
    auto* race = rankRaceOf(session);
    if (!race) return;
    // The row pays the goods its prize line names; a line the item table cannot
    // pay is refused before the row is marked.
    std::vector<std::pair<int32_t, int32_t>> goods;
    std::string unpaid;
    if (race->isClaimable(row)) {
        const auto* table = firstReply<Socket::chongbangCmd::SCMD4603>(answerOf(session, RACE_TABLE));
        const Socket::chongbangCmd::SCMD4603Info* entry = nullptr;
        for (const auto& one : table ? table->a_chongbangArr : decltype(table->a_chongbangArr){})
            if (one && valueOf(one->a_id) == row) entry = one.get();
        for (const auto& [name, count] :
             entry ? RankRace::prizesOf(textOf(entry->e_prizeStr)) : std::vector<std::pair<std::string, int32_t>>{}) {
            const int32_t item = mData.itemTable.named(name);
            if (item == 0) unpaid = "race row " + std::to_string(row) + " names the unknown good " + name;
            goods.emplace_back(item, count);
        }
        if (goods.empty()) unpaid = "race row " + std::to_string(row) + " has no prize line to pay";
    }
    if (!unpaid.empty()) {
        log(session.name() + ": " + unpaid);
        return sendError(session, RankRace::REFUSED, "该奖励无法领取。");
    }
    std::string note;
    auto frames = race->claim(row, note);
    if (frames.empty()) {
        log(session.name() + ": " + note);
        return sendError(session, RankRace::REFUSED, "该奖励无法领取。");
    }
    for (const auto& [item, count] : goods) {
        grantAndShow(session, item, count);
        note += ", " + std::to_string(count) + " of item " + std::to_string(item);
    }
    answerWith(session, frames, note);
}

}  // namespace server::game
