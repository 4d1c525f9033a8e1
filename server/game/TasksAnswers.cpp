/*
 * Answers the client's main-line task and achievement requests for a role. The state is kept per
 * account in mTasks and mAchievements and is built on first use; from then on the kept objects
 * decide. A handler checks that there is a role, asks the object, and for a granted hand-in or
 * claim pays the purse before it sends the resulting frames. Game events reach the tasks through
 * countTask, while achievements are judged against facts gathered afresh for each call.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

// ACHIEVEMENTS is asked without a body, so no request type can name it and its number is passed
// here.
void GameServer::installAnswersTasks() {
    handle(&GameServer::onTaskList);
    handle(&GameServer::onTaskHandIn);
    handle(ACHIEVEMENTS, &GameServer::onAchievements);
    handleValue(ACHIEVEMENT_CLAIM, 1, &GameServer::onAchievementClaim);
    storeModule("taskLine", mTasks, &GameServer::tasksOf);
    storeModule("achievements", mAchievements, &GameServer::achievementsOf);
}

Tasks& GameServer::tasksOf(const Session& session) {
    auto& tasks = mTasks[session.account];
    // Seeds from the data's 1703 once; later calls return the kept object, so progress made since
    // is not overwritten.
    if (!tasks)
        tasks = std::make_unique<Tasks>(
            mData.tasks, firstReply<Socket::taskCmd::SCMD1703>(answerOf(session, Socket::taskCmd::SCMD1703::CMD)));
    return *tasks;
}

// The role check comes before tasksOf, which would otherwise create tasks for an account without a
// role.
void GameServer::onTaskList(Session& session, const Socket::taskCmd::CCMD1703&) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, tasksOf(session).list());
}

void GameServer::onTaskHandIn(Session& session, const Socket::taskCmd::CCMD1701& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    const int32_t id = valueOf(request.a_taskId);
    // The hand-in already changes the task state here, so its pay and frames must be delivered
    // below. The level decides whether a following task is accepted or held back.
    auto handIn = tasksOf(session).handIn(id, valueOf(account->second.role->c_level));
    if (!handIn.refused.empty()) {
        log(session.name() + ": task not handed in: " + handIn.refused);
        return sendError(session, Tasks::CODE_REFUSED, handIn.refused);
    }
    log(session.name() + ": task " + std::to_string(id) + " handed in for " + std::to_string(handIn.gold) + " gold, " +
        std::to_string(handIn.crystals) + " crystals, " + std::to_string(handIn.diamonds) + " diamonds and " +
        std::to_string(handIn.stamina) + " stamina");
    // The purse order is gold, crystals, diamonds, stamina, which differs from the order of
    // HandIn's fields.
    payPurse(session, {handIn.gold, handIn.crystals, handIn.diamonds, handIn.stamina});
    for (const auto& frame : handIn.frames) send(session, frame);
}

// Creates the tasks when needed, so what the role does before its first 1703 request counts too.
void GameServer::countTask(Session& session, int32_t targetType, int32_t targetId) {
    for (const auto& frame : tasksOf(session).count(targetType, targetId)) send(session, frame);
}

Achievements& GameServer::achievementsOf(const Session& session) {
    auto& achievements = mAchievements[session.account];
    if (!achievements) {
        auto account = mData.accounts.find(session.account);
        // A role made here gets no seed, even if the data has a 2900 reply.
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        achievements = std::make_unique<Achievements>(
            mData.achievements,
            madeHere ? nullptr : firstReply<Socket::chengjiu::SCMD2900>(answerOf(session, ACHIEVEMENTS)));
    }
    return *achievements;
}

Achievements::Facts GameServer::factsOf(const Session& session) {
    Achievements::Facts facts;
    facts.heroes = int64_t(lineUpOf(session)->a_mercList.size());
    if (auto account = mData.accounts.find(session.account); account != mData.accounts.end() && account->second.role)
        facts.level = valueOf(account->second.role->c_level);
    auto& exploration = explorationOf(session);
    // A dungeon counts once its share reaches 100: opened ones at 100, 60 and 100 add 2.
    for (int32_t copy : exploration.opened())
        if (exploration.shareOf(copy) >= 100) ++facts.dungeons;
    return facts;
}

// Uses find instead of achievementsOf, so following a request never creates an account's
// achievements. Without a changed record nothing is sent.
void GameServer::followAchievements(Session& session) {
    auto achievements = mAchievements.find(session.account);
    auto account = mData.accounts.find(session.account);
    if (session.closed || achievements == mAchievements.end() || !achievements->second ||
        account == mData.accounts.end() || !account->second.role)
        return;
    if (auto changed = achievements->second->changes(factsOf(session))) send(session, frameOf(changed));
}

void GameServer::onAchievements(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(achievementsOf(session).list(factsOf(session))));
}

void GameServer::onAchievementClaim(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    // Facts are gathered at the moment of the claim, so progress not yet pushed as 2901 still
    // counts.
    auto claim = achievementsOf(session).claim(id, factsOf(session));
    if (!claim.refused.empty()) {
        log(session.name() + ": achievement " + std::to_string(id) + " not claimed: " + claim.refused);
        return sendError(session, Achievements::CODE_REFUSED, claim.refused);
    }
    log(session.name() + ": achievement " + std::to_string(id) + " claimed for " + std::to_string(claim.diamonds) +
        " diamonds");
    payPurse(session, {0, 0, claim.diamonds, 0});
    send(session, frameOf(claim.record));
}

}  // namespace server::game
