/*
 * Answers a session's lucky draw asks: the state of a pool, a run, and the award of a run. Each
 * handler reaches the account's LuckyDraw through luckyDrawOf, which builds it on first use, so a
 * run and the later take work on the same object and the waiting result lives there. LuckyDraw
 * decides what a run costs; the code here finds the purse and tickets beforehand and sends the
 * client the changed holdings afterwards. A refused run sends its error before any holding is
 * touched.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersLuckyDraw() {
    handleValue(LUCKY_STATE, 1, &GameServer::onLuckyState);
    handle(&GameServer::onLuckyRun);
    handleValue(LUCKY_TAKE, 1, &GameServer::onLuckyTake);
    storeModule("luckyDraw", mLuckyDraws, &GameServer::luckyDrawOf);
}

// Finds the account's draw or builds it from the served prizes and state. Those two answers are
// read only at that first ask; later calls return the kept object, run counter and waiting run
// included.
LuckyDraw& GameServer::luckyDrawOf(const Session& session) {
    auto& draw = mLuckyDraws[session.account];
    if (!draw) {
        const uint32_t now = mWallClock();
        auto prizes = recordAmong<Socket::welfareCmd::SCMD4014>(answerOf(session, LUCKY_PRIZES), now);
        auto state = recordAmong<Socket::welfareCmd::SCMD4015>(answerOf(session, LUCKY_STATE), now);
        auto account = mData.accounts.find(session.account);
        // The user id seeds the generator, so the cells follow from the account and not from the
        // time; an account without an entry gets seed 0.
        const uint32_t seed = account == mData.accounts.end() ? 0 : uint32_t(account->second.userId);
        draw = std::make_unique<LuckyDraw>(prizes.get(), state.get(), seed);
    }
    return *draw;
}

void GameServer::onLuckyState(Session& session, int32_t pool) {
    // Tested first, because luckyDrawOf would otherwise make an entry under the empty account
    // name.
    if (session.account.empty()) return sendError(session, ERROR_NOT_LOGGED_IN, "请先登录。");
    auto state = luckyDrawOf(session).state(pool);
    if (!state) return sendNoAnswer(session, LUCKY_STATE);
    send(session, frameOf(state));
}

void GameServer::onLuckyRun(Session& session, const Socket::welfareCmd::CCMD4016& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, request.CMD);
    // The role's unworn lucky tickets, stack by stack.
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> stacks;
    int32_t tickets = 0;
    const auto bag = bagOf(session).answer();
    // A definition of 0 means there is no lucky ticket, so the tally stays 0 and the run is paid
    // in diamonds once the free runs are used. Empty stacks are left out, so each stack kept here
    // can give at least one ticket.
    if (mData.luckyTicket > 0)
        for (const auto& item : bag->item_list)
            if (item && valueOf(item->b_cfg_id) == mData.luckyTicket && item->c_role_id == 0 && valueOf(item->f_stack_num) > 0) {
                stacks.push_back(item);
                tickets += valueOf(item->f_stack_num);
            }
    const int32_t pool = valueOf(request.a_type), times = valueOf(request.b_times);
    auto run = luckyDrawOf(session).run(pool, times, purse->d_diamond, tickets);
    if (!run.result) {
        log(session.name() + ": lucky draw of " + std::to_string(times) + " in pool " + std::to_string(pool) +
            " refused: " + run.refused);
        return sendError(session, run.code, run.refused);
    }
    log(session.name() + ": lucky draw of " + std::to_string(times) + " lit " +
        std::to_string(run.result->b_list.size()) + " cells for " + std::to_string(run.tickets) + " tickets and " +
        std::to_string(run.diamonds) + " diamonds");
    if (run.diamonds > 0) {
        // The run was priced against this same purse amount and is refused when not covered, which
        // keeps the unsigned subtraction from wrapping.
        purse->d_diamond -= static_cast<uint32_t>(run.diamonds);
        send(session, frameOf(purse));
    }
    if (run.tickets > 0) {
        auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
        changed->item_list.clear();
        auto gone = std::make_shared<Socket::itemCmd::SCMD1202>();
        gone->item_list.clear();
        // Takes tickets stack by stack. With 7 to pay and stacks of 5 and 4, the first is used up
        // and listed as gone, leaving 2 to pay; the second is sent with its new count of 2.
        int32_t left = run.tickets;
        for (const auto& stack : stacks) {
            if (left <= 0) break;
            const int32_t held = valueOf(stack->f_stack_num), taken = std::min(held, left);
            left -= taken;
            if (taken == held) {
                gone->item_list.push_back(int32_t(stack->a_world_id));
                continue;
            }
            auto kept = std::make_shared<Socket::itemCmd::SCMDItemBase>(*stack);
            kept->f_stack_num = Int16(static_cast<int16_t>(held - taken));
            changed->item_list.push_back(kept);
        }
        if (!changed->item_list.empty()) send(session, frameOf(changed));
        if (!gone->item_list.empty()) send(session, frameOf(gone));
    }
    send(session, frameOf(run.result));
}

void GameServer::onLuckyTake(Session& session, int32_t pool) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto& draw = luckyDrawOf(session);
    const auto award = draw.take(pool);
    auto purse = purseOf(session);
    if (award.cells > 0 && purse) {
        // Adds in 64 bits and stops at the top of the field: 4294967290 held plus 10 gives
        // 4294967295 instead of wrapping to 4.
        auto add = [](uint32_t held, int64_t more) {
            return static_cast<uint32_t>(std::min<int64_t>(int64_t(held) + more, UINT32_MAX));
        };
        purse->d_diamond = add(purse->d_diamond, award.diamonds);
        purse->c_crystal = add(purse->c_crystal, award.crystals);
        purse->b_gold = add(purse->b_gold, award.gold);
        log(session.name() + ": lucky draw award of " + std::to_string(award.cells) + " cells taken: " +
            std::to_string(award.diamonds) + " diamonds, " + std::to_string(award.crystals) + " crystals, " +
            std::to_string(award.gold) + " gold");
        if (award.diamonds > 0 || award.crystals > 0 || award.gold > 0) send(session, frameOf(purse));
        if (!award.items.empty()) {
            auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
            bag->item_list.clear();
            for (const auto& [definition, count] : award.items) {
                // A definition missing from the item table is added as one that does not stack.
                const auto* known = mData.itemTable.find(definition);
                for (auto& item : bagOf(session).add(definition, count, known && known->stacks, mWorldIds))
                    bag->item_list.push_back(std::move(item));
            }
            send(session, frameOf(bag));
        }
    } else {
        log(session.name() + ": lucky draw award asked with none waiting");
    }
    // Sent in both cases, so the client gets the pool's state even when no award was waiting.
    if (auto state = draw.state(pool)) send(session, frameOf(state));
}

}  // namespace server::game
