/*
 * Answers requests about award boxes, recharge tiers, the first-recharge flag and payment codes.
 * The boxes and tiers of an account are created when first needed, kept in mAwardBoxes and
 * mRecharge, and registered for storing with the account. The recharge total is read from the VIP
 * standing and drives both the flag and the cumulative tiers. Taking a box or claiming a tier
 * changes the kept state first and pays afterwards.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

void GameServer::installAnswersRecharge() {
    awaitsNoReply({4103});
    handle(&GameServer::onPayCode);
    handleValue(Socket::welfareCmd::SCMD4102::CMD, 1, &GameServer::onRunningReward);
    handle(&GameServer::onRunningClaim);
    handle(FIRST_RECHARGE, &GameServer::onFirstRecharge);
    handleValue(TAKE_BOX, 4, &GameServer::onTakeBox);
    // The boxes are asked with a byte and, after a reconnection, perhaps without one.
    handle(AWARD_BOXES, &GameServer::onAwardBoxes);
    storeModule("recharge", mRecharge, &GameServer::rechargeOf);
    storeModule("awardBoxes", mAwardBoxes, &GameServer::awardBoxesOf);
}

// A role without a VIP standing counts as 0, so it is still offered the first-recharge gift and
// reaches no tier with a threshold above 0.
int64_t GameServer::rechargeTotalOf(const Session& session) {
    const auto standing = vipStateOf(session);
    return standing ? int64_t(standing->b_hasCharge) : 0;
}

// The data's list is read only when the account has no boxes object yet. Later calls return the
// same object, so boxes already taken do not come back from the data.
AwardBoxes& GameServer::awardBoxesOf(const Session& session) {
    auto& boxes = mAwardBoxes[session.account];
    if (!boxes) {
        auto account = mData.accounts.find(session.account);
        const bool madeHere = account != mData.accounts.end() && account->second.createdHere;
        // A role made here has been given nothing to keep yet.
        boxes = std::make_unique<AwardBoxes>(
            madeHere ? nullptr : firstReply<Socket::welfareCmd::SCMD4100>(answerOf(session, AWARD_BOXES)));
    }
    return *boxes;
}

void GameServer::onAwardBoxes(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    send(session, frameOf(awardBoxesOf(session).list()));
}

void GameServer::onTakeBox(Session& session, int32_t id) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The purse is looked up before take, so a session that has none is turned away with its boxes
    // untouched.
    auto purse = purseOf(session);
    if (!purse) return sendNoAnswer(session, TAKE_BOX);
    const auto taken = awardBoxesOf(session).take(id);
    if (taken.empty()) {
        log(session.name() + ": award box " + std::to_string(id) + " refused: not held");
        return sendError(session, AwardBoxes::CODE_REFUSED, AwardBoxes::TEXT_NONE);
    }
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list.clear();
    bool paid = false;
    // Adds in 64 bits and stops at the field's limit instead of wrapping round: 4294967290 plus 10
    // gives 4294967295.
    auto add = [](uint32_t& field, int32_t count) {
        field = static_cast<uint32_t>(std::min<int64_t>(int64_t(field) + count, UINT32_MAX));
    };
    for (const auto& box : taken) {
        // A negative amount counts as 0, so a box can never lower a balance.
        const int32_t count = std::max(0, box->d_num), kind = valueOf(box->b_type);
        switch (kind) {
            case AwardBoxes::HONOUR: add(purse->e_honor, count); paid = true; break;
            case AwardBoxes::STAMINA:
                // Stamina is a 16-bit field, hence its own lower cap: 32760 plus 10 gives 32767.
                purse->a_power = Int16(static_cast<int16_t>(std::min<int32_t>(valueOf(purse->a_power) + count, INT16_MAX)));
                paid = true;
                break;
            case AwardBoxes::DIAMONDS: add(purse->d_diamond, count); paid = true; break;
            case AwardBoxes::CRYSTALS: add(purse->c_crystal, count); paid = true; break;
            case AwardBoxes::GOLD: add(purse->b_gold, count); paid = true; break;
            case AwardBoxes::ITEM: {
                const int32_t item = valueOf(box->c_cfgId);
                // What grant returns is gathered over all boxes, so taking many boxes sends one
                // bag frame.
                auto given = grant(session, item, count);
                bag->item_list.insert(bag->item_list.end(), given.begin(), given.end());
                // A box may hold a currency in the form of an item; such an item marks the purse
                // for sending like the currency kinds above.
                paid = paid || item == GOLD_ITEM || item == CRYSTAL_ITEM || item == DIAMOND_ITEM;
                break;
            }
            default:
                log(session.name() + ": award box " + std::to_string(box->a_id) + " of kind " + std::to_string(kind) +
                    " is not given here");
        }
    }
    log(session.name() + ": award box " + (id == 0 ? std::string("all") : std::to_string(id)) + " taken, " +
        std::to_string(taken.size()) + " paid");
    // Purse and bag go out only when something touched them, and both before the confirmation.
    if (paid) send(session, frameOf(purse));
    if (!bag->item_list.empty()) send(session, frameOf(bag));
    auto reply = std::make_shared<Socket::welfareCmd::SCMD4101>();
    reply->id = id;
    send(session, frameOf(reply));
}

// Every call brings the cumulative tiers up to the present total, so a recharge made since the
// last request is seen without any notice. When the data has a 4104 answer this also creates the
// progress of type 2 if none was served; without that answer the copied progress stays as it is.
RechargeRewards& GameServer::rechargeOf(const Session& session) {
    auto& rewards = mRecharge[session.account];
    if (!rewards) rewards = std::make_unique<RechargeRewards>(answerOf(session, Socket::welfareCmd::SCMD4102::CMD));
    // The cumulative tiers follow the role's recharge total.
    if (const auto* tiers =
            firstReply<Socket::welfareCmd::SCMD4104>(answerOf(session, Socket::welfareCmd::SCMD4104::CMD))) {
        std::vector<int32_t> thresholds;
        for (const auto& row : tiers->b_charge_items)
            if (row) thresholds.push_back(row->a_tar);
        rewards->follow(thresholds, rechargeTotalOf(session));
    }
    return *rewards;
}

// Nothing is stored for this flag; it is worked out from the recharge total on each request.
void GameServer::onFirstRecharge(Session& session) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // The first-recharge gift is offered until the role has recharged.
    auto flag = std::make_shared<Socket::welfareCmd::SCMD4203>();
    flag->is_first = Int8(rechargeTotalOf(session) == 0 ? 1 : 0);
    send(session, frameOf(flag));
}

void GameServer::onRunningReward(Session& session, int32_t type) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // Going through rechargeOf rather than reading mRecharge matters: it creates the progress and
    // updates it before it is shown.
    auto progress = rechargeOf(session).progress(type);
    if (!progress) return sendNoAnswer(session, Socket::welfareCmd::SCMD4102::CMD);
    send(session, frameOf(progress));
}

void GameServer::onRunningClaim(Session& session, const Socket::welfareCmd::CCMD4103& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    // A missing field reads as 0, for which no reward row is looked up below.
    const int32_t type = request.a_type ? request.a_type->value : 0, lev = request.b_lev ? request.b_lev->value : 0;
    auto& rewards = rechargeOf(session);
    // The level leaves the claimable list here, before any reward is paid, so repeating the
    // request is refused. The text returned is empty on success and is otherwise shown to the
    // player.
    const std::string refused = rewards.claim(type, lev);
    if (!refused.empty()) {
        log(session.name() + ": recharge tier not claimed: " + refused);
        return sendError(session, ERROR_RECHARGE_REFUSED, refused);
    }
    // The tier's reward: the row of that 1-based place in its type's list of the 4104 answer.
    int32_t item = 0, count = 0;
    if (const auto* tiers =
            firstReply<Socket::welfareCmd::SCMD4104>(answerOf(session, Socket::welfareCmd::SCMD4104::CMD))) {
        // Any type other than 1 or 2 selects the third list, so the check below has to confirm the
        // type as well as the level.
        const auto& rows = type == 1 ? tiers->a_firsh_charge_items : type == 2 ? tiers->b_charge_items
                                                                               : tiers->c_consume_items;
        // Type 2 with level 3 reads b_charge_items[2]. The test for a level of at least 1 must
        // come before the subtraction, because an unsigned 0 minus 1 would wrap to a huge index.
        if ((type >= 1 && type <= 3) && lev >= 1 && size_t(lev) <= rows.size() && rows[size_t(lev) - 1]) {
            item = valueOf(rows[size_t(lev) - 1]->b_cfg);
            count = rows[size_t(lev) - 1]->g_num;
        }
    }
    log(session.name() + ": recharge tier " + std::to_string(lev) + " of type " + std::to_string(type) +
        " claimed: " + std::to_string(count) + " of item " + std::to_string(item));
    // A gift pack pays the contents its screen lists; anything else is given as it is.
    if (!payPackContents(session, item, type, count)) grantAndShow(session, item, count);
    // Not null here: a successful claim means the type has progress, now without the claimed
    // level.
    send(session, frameOf(rewards.progress(type)));
}

void GameServer::onPayCode(Session& session, const Socket::welfareCmd::CCMD4204& request) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role)
        return sendError(session, ERROR_NO_ROLE, "没有角色。");
    auto reply = std::make_shared<Socket::welfareCmd::SCMD4204>();
    // The counter belongs to the server and is shared by all sessions, so two orders in one run
    // get different codes: after order 4 comes LOCAL-5.
    reply->a_payCode = "LOCAL-" + std::to_string(++mPayOrders);
    reply->b_money = request.a_money;
    log(session.name() + ": payment order " + std::to_string(mPayOrders) + " for " + std::to_string(request.a_money));
    send(session, frameOf(reply));
}

}  // namespace server::game
