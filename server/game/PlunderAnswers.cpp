/*
 * Answers the plunder requests from a PlunderRobs kept per account, built on first use from the
 * data's replies and changed in place from then on. A fight takes two requests: onRob or onRevenge
 * goes through answerFight, which uses up a rob and hands out a report id, and onPlunderResult
 * later settles that id, pays a win and sends the reports. A revenge also asks Plunder, which
 * remembers the reports an account has avenged. Purchases and wins change the account's stored
 * purse, so these handlers share it with the rest of the server.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersPlunder() {
    // Marking reports read sends nothing back, and a granted revenge comes back as the 1902 fight
    // message, not under its own number.
    awaitsNoReply({1905, 1908});
    handleValue(PLUNDER_ROB, 4, &GameServer::onRob);
    handleValue(PLUNDER_REVENGE, 4, &GameServer::onRevenge);
    handleValue(PLUNDER_RESULT, 4, &GameServer::onPlunderResult);
    handleValue(PLUNDER_INFO, 1, &GameServer::onRobInfo);
    handle(PLUNDER_BUY, &GameServer::onRobBuy);
    handle(PLUNDER_REPORTS, &GameServer::onPlunderReports);
    handle(PLUNDER_WEEK, &GameServer::onPlunderWeek);
    handleValue(PLUNDER_READ, 1, &GameServer::onPlunderRead);
    // The robs and the avenged reports are stored apart: the first live in mPlunderRobs, the
    // second in mPlunder, both keyed by account.
    storeModule("plunderRobs", mPlunderRobs, &GameServer::plunderRobsOf);
    // The callbacks write, read and drop one account's avenged reports. Without this part a
    // restart would forget them, and the same report could be avenged again.
    storePart({"plunder", false,
               [this](const std::string& account, AccountStore::Parts& parts) {
                   parts["plunder"] = bytesOf([&](StateWriter& out) { mPlunder.save(account, out); });
               },
               [this](Session& session, StateReader& in) { mPlunder.load(session.account, in); },
               [this](const std::string& account) { mPlunder.forget(account); }});
}

void GameServer::onRevenge(Session& session, int32_t reportId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& robs = plunderRobsOf(session);
    // Without a rob left, the report keeps its revenge.
    if (!robs.canFight()) {
        log(session.name() + ": revenge of report " + std::to_string(reportId) + " refused: no rob left");
        return sendError(session, PlunderRobs::CODE_REFUSED, "今日复仇次数已用完。");
    }
    // `held` has to stay in scope: the raw pointers collected below point into its nodes and into
    // the robs' unsent list, and own nothing.
    const auto held = robs.reports();
    std::vector<const Socket::pvpCmd::SCMD1904Node*> reports;
    for (const auto& report : held->a_reportList) reports.push_back(report.get());
    // Both lists are joined, so a report is found whether or not the first result has already
    // moved it out of the unsent ones.
    for (const auto& report : robs.unsent()) reports.push_back(report.get());
    // A granted answer is recorded at once, so asking again for the same report gives
    // AvengedBefore. That is why canFight() comes first.
    const Plunder::Revenge answer = mPlunder.revenge(session.account, reportId, reports);
    if (answer != Plunder::Revenge::Granted) {
        log(session.name() + ": revenge of report " + std::to_string(reportId) + " refused");
        return sendError(session, Plunder::CODE_REFUSED, Plunder::refusal(answer));
    }
    log(session.name() + ": revenge of report " + std::to_string(reportId) + " granted");
    // Target 0 leaves the opponent to the report: rob() takes the attacker it names.
    answerFight(session, PLUNDER_REVENGE, 0, reportId);
}

// Checks only that there is a role. Whether a rob is left is decided by rob() inside answerFight,
// which also sends the refusal.
void GameServer::onRob(Session& session, int32_t accountId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    log(session.name() + ": rob of player " + std::to_string(accountId));
    answerFight(session, PLUNDER_ROB, accountId, 0);
}

// Builds the account's robs on the first call and returns the same object afterwards, so robs used
// and bought are not overwritten by the data's counts on the next request.
PlunderRobs& GameServer::plunderRobsOf(const Session& session) {
    auto& robs = mPlunderRobs[session.account];
    if (!robs) {
        using namespace Socket::pvpCmd;
        // The clock is read once, so that the four replies are taken at the same moment.
        const uint32_t now = mWallClock();
        auto info = dataReplyAt<SCMD1900>(answerOf(session, PLUNDER_INFO), now);
        auto reports = dataReplyAt<SCMD1904>(answerOf(session, PLUNDER_REPORTS), now);
        auto result = dataReplyAt<SCMD1903>(answerOf(session, PLUNDER_RESULT), now);
        auto week = dataReplyAt<SCMD1906>(answerOf(session, PLUNDER_WEEK), now);
        // The reports the data pushes with a result come once, with the first.
        std::vector<std::shared_ptr<SCMD1904Node>> pushed;
        // The result's answer holds frames of several kinds; the ones that read as report nodes
        // are picked out. They are copied, so that one account's changes do not reach the data.
        if (const auto* frames = answerOf(session, PLUNDER_RESULT))
            for (const auto& frame : *frames)
                if (const auto* node = replyAs<SCMD1904Node>(frame))
                    pushed.push_back(std::make_shared<SCMD1904Node>(*node));
        robs = std::make_unique<PlunderRobs>(info.get(), reports.get(), std::move(pushed), result.get(), week.get());
        robs->align(mData.world);
        // A role made here has bought no robs and won none yet.
        auto account = mData.accounts.find(session.account);
        if (account != mData.accounts.end() && account->second.createdHere) robs->startFresh();
    }
    return *robs;
}

void GameServer::onRobInfo(Session& session, int32_t kind) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    // The data's reply is only tested here. What is sent is the role's own state, with its current
    // counts.
    if (!answerOf(session, PLUNDER_INFO)) return sendNoAnswer(session, PLUNDER_INFO);
    send(session, frameOf(plunderRobsOf(session).info(kind)));
}

void GameServer::onRobBuy(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, session.account.empty() ? ERROR_NOT_LOGGED_IN : ERROR_NO_ROLE, "没有角色。");
    // This is the stored purse and not a copy, so the subtractions below are kept without writing
    // anything back.
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, PLUNDER_BUY);
    const auto bought = plunderRobsOf(session).buy(purse->c_crystal, purse->d_diamond);
    if (bought.code != 0) {
        log(session.name() + ": a rob's purchase refused: " + bought.refusal);
        return sendError(session, bought.code, bought.refusal);
    }
    // The purse fields are unsigned, so a cost above the balance would wrap to a huge sum. buy()
    // is given both balances for that reason and must refuse what they cannot cover.
    purse->c_crystal -= static_cast<uint32_t>(bought.crystals);
    purse->d_diamond -= static_cast<uint32_t>(bought.diamonds);
    log(session.name() + ": a rob bought for " + std::to_string(bought.crystals) + " crystals and " +
        std::to_string(bought.diamonds) + " diamonds");
    send(session, frameOf(purse));
    auto reply = std::make_shared<Socket::pvpCmd::SCMD1901>();
    // The reply carries single bytes: 200 purchases left go out as 127, where a plain cast would
    // give -56.
    reply->a_lelfTimes = Socket::Int8(std::clamp(bought.left, -128, 127));
    reply->b_totalTimes = Socket::Int8(std::clamp(bought.total, -128, 127));
    send(session, frameOf(reply));
}

void GameServer::onPlunderReports(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, PLUNDER_REPORTS)) return sendNoAnswer(session, PLUNDER_REPORTS);
    // Taken from the role's robs and not from the data's reply, so attack reports added by settled
    // fights and the read marks show.
    send(session, frameOf(plunderRobsOf(session).reports()));
}

void GameServer::onPlunderWeek(Session& session) {
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    if (!answerOf(session, PLUNDER_WEEK)) return sendNoAnswer(session, PLUNDER_WEEK);
    send(session, frameOf(plunderRobsOf(session).week()));
}

// The value is ignored, as all reports are marked together. Without a login it returns silently,
// since the client awaits no reply.
void GameServer::onPlunderRead(Session& session, int32_t) {
    if (session.account.empty()) return;
    plunderRobsOf(session).markRead();
}

// The common end of onRob and onRevenge. One of `target` and `revengeOf` is 0, depending on the
// caller.
void GameServer::answerFight(Session& session, int32_t request, int32_t target, int32_t revengeOf) {
    // Looked up before rob() is called, so a request the data cannot answer does not cost a rob.
    const auto fight = dataReplyAt<Socket::pvpCmd::SCMD1902>(answerOf(session, request), mWallClock());
    if (!fight) return sendNoAnswer(session, request);
    const auto granted = plunderRobsOf(session).rob(target, revengeOf);
    if (granted.code != 0) {
        log(session.name() + ": plunder fight refused: " + granted.refusal);
        return sendError(session, granted.code, granted.refusal);
    }
    // The data's report id gives way to the one rob() handed out, because settle() accepts only a
    // fight it knows by that id.
    fight->b_reportId = granted.reportId;
    session.plunderScene = valueOf(fight->a_sceneId);
    session.plunderReport = granted.reportId;
    send(session, frameOf(fight));
    // Sends the robs again, now one fewer, so the client's count follows the fight.
    send(session, frameOf(plunderRobsOf(session).info(1)));
}

void GameServer::onPlunderResult(Session& session, int32_t reportId) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& robs = plunderRobsOf(session);
    // A fight settles once: a repeated request or a foreign report id gives a null result and pays
    // nothing.
    auto settled = robs.settle(reportId);
    if (!settled.result) {
        log(session.name() + ": result of plunder report " + std::to_string(reportId) + " refused: no such fight");
        return sendError(session, Plunder::CODE_REFUSED, "没有这场战斗。");
    }
    session.plunderReport = 0;
    const auto& result = *settled.result;
    // Only a win (1) is paid. After a loss the reports, the result and the robs are still sent.
    if (valueOf(result.a_result) == 1) {
        // Paid as a run's award: the purse, the bag and the role's experience.
        Socket::minorFightCmd::SCMD2003 run;
        // Negative amounts become 0 before the cast; -1 would otherwise turn into 4294967295 gold.
        run.e_gold = uint32_t(std::max(0, result.b_gold));
        run.h1_exp = uint32_t(std::max(0, result.c_exp));
        run.k_goods.clear();
        run.j_yl.clear();
        const int32_t kind = valueOf(result.f_awardType), amount = std::max(0, result.g_awardNum);
        // The award comes on top of the loot: 500 gold looted with a gold award of 200 pays 700.
        // Experience adds up the same way.
        if (kind == PLUNDER_GOLD_AWARD) run.e_gold = run.e_gold + uint32_t(amount);
        if (kind == PLUNDER_CRYSTAL_AWARD) run.g_crystal = uint32_t(amount);
        if (kind == PLUNDER_DIAMOND_AWARD) run.f_diamond = uint32_t(amount);
        if (kind == PLUNDER_EXP_AWARD) run.h1_exp = run.h1_exp + uint32_t(amount);
        // For an item award the amount is read as the item's definition id and not as a count:
        // 1201 gives one piece of item 1201.
        if (kind == PLUNDER_ITEM_AWARD && amount > 0) {
            auto good = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
            good->a_cfgId = Int16(static_cast<int16_t>(std::clamp(amount, 0, 32767)));
            good->b_num = 1;
            run.k_goods.push_back(good);
        }
        followRole(session, awardRun(session, run, true));
        log(session.name() + ": plunder report " + std::to_string(reportId) + " won " + std::to_string(result.b_gold) +
            " gold, streak " + std::to_string(result.e_winNum));
    }
    // The data's own reports go out first, then the one of this fight, then the result. `pushed`
    // is filled only by the first settled fight.
    for (const auto& report : settled.pushed) send(session, frameOf(PLUNDER_PUSHED_REPORT, report));
    send(session, frameOf(PLUNDER_PUSHED_REPORT, settled.report));
    send(session, frameOf(settled.result));
    send(session, frameOf(robs.info(1)));
}

}  // namespace server::game
