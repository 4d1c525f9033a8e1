/*
 * Decides who may take revenge for which report, and runs the plunder fights with their attempts,
 * rewards and reports. Plunder keeps a set of avenged report ids per account. PlunderRobs starts
 * from copies of the data's messages and changes them as play goes on: rob spends an attempt and
 * issues a report id, and settle accepts that id once, then updates the streak, the week's
 * trophies and the report list. One fight can be waiting at a time. load follows construction,
 * since the data's fight result is not part of the saved state.
 */
#include "server/game/Plunder.h"

#include <algorithm>

#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"

namespace server::game {

// The first report with the id decides. Granting also records the id, so this is no mere query:
// asking again for the same report gives AvengedBefore. A report without a type counts as no
// defence, while one without a result passes as a lost defence.
Plunder::Revenge Plunder::revenge(const std::string& account, int32_t reportId,
                                  const std::vector<const Socket::pvpCmd::SCMD1904Node*>& reports) {
    for (const auto* report : reports) {
        if (!report || report->a_reportId != reportId) continue;
        if (!report->b_type || report->b_type->value != 2) return Revenge::NotDefence;
        if (report->g_result && report->g_result->value != 0) return Revenge::Held;
        // Only reports of the data are kept, so the set stays as small as the data.
        return mAvenged[account].insert(reportId).second ? Revenge::Granted : Revenge::AvengedBefore;
    }
    return Revenge::Unknown;
}

const char* Plunder::refusal(Revenge answer) {
    switch (answer) {
        case Revenge::Granted: return "";
        case Revenge::NotDefence: return "只能向攻击过你的玩家复仇。";
        case Revenge::Held: return "你守住了这次进攻，无需复仇。";
        case Revenge::AvengedBefore: return "这次进攻已经复仇过了。";
        case Revenge::Unknown: break;
    }
    return "没有这份战报。";
}

void Plunder::save(const std::string& account, StateWriter& out) const {
    auto it = mAvenged.find(account);
    // An account without an entry is written as an empty set, so load always finds a set to read.
    out.numbers(it == mAvenged.end() ? std::set<int32_t>() : it->second);
}

void Plunder::load(const std::string& account, StateReader& in) { mAvenged[account] = in.numbers(); }

namespace {

using namespace Socket::pvpCmd;

// Reports past this many, oldest first, are dropped.
constexpr size_t MAX_REPORTS = 50;
constexpr int32_t ATTACK_REPORT = 1;
// The streak award's kinds that the result pays as trophies.
constexpr int32_t TROPHY_AWARD = 6;

// Null gives a newly made message, so mInfo, mResult and mWeek are never null and the methods use
// them without a test.
template <class M>
std::shared_ptr<M> copyOf(const M* data) {
    return data ? std::make_shared<M>(*data) : std::make_shared<M>();
}

// Adds in 64 bits and then clamps, so 2147483647 + 1 stays 2147483647 instead of overflowing.
int32_t sum(int64_t a, int64_t b) { return int32_t(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX)); }

}  // namespace

PlunderRobs::PlunderRobs(const SCMD1900* info, const SCMD1904* reports,
                         std::vector<std::shared_ptr<SCMD1904Node>> pushed, const SCMD1903* result,
                         const SCMD1906* week)
    : mInfo(copyOf(info)), mPushed(std::move(pushed)), mResult(copyOf(result)), mWeek(copyOf(week)) {
    mFreeDaily = std::max(0, valueOf(mInfo->a1_freeRobNum));
    if (reports)
        for (const auto& report : reports->a_reportList)
            if (report) mReports.push_back(std::make_shared<SCMD1904Node>(*report));
    // The data's streak counts the fight that gave it.
    mStreak = std::max(0, mResult->e_winNum - 1);
    // mNextReport holds the highest id in use, not the next free one; rob adds 1 before using it.
    // With 12 as the highest id in either list, the first fight gets 13.
    for (const auto& report : mReports) mNextReport = std::max(mNextReport, report->a_reportId);
    for (const auto& report : mPushed)
        if (report) mNextReport = std::max(mNextReport, report->a_reportId);
    mPushed.erase(std::remove(mPushed.begin(), mPushed.end(), nullptr), mPushed.end());
}

// Kind 2 moves the first target to the end, so A, B, C becomes B, C, A, and the new order stays
// for later calls. A total below 0 means no limit, and e_canBuyNum then keeps the data's value;
// otherwise a total of 5 with 2 used gives 3.
std::shared_ptr<SCMD1900> PlunderRobs::info(int32_t kind) {
    if (kind == 2 && mInfo->c_roberList.size() > 1)
        std::rotate(mInfo->c_roberList.begin(), mInfo->c_roberList.begin() + 1, mInfo->c_roberList.end());
    auto out = std::make_shared<SCMD1900>(*mInfo);
    const int32_t total = valueOf(mInfo->a2_totalRobNum);
    if (total >= 0) out->e_canBuyNum = Socket::Int32(std::max(0, total - valueOf(mInfo->a3_currentRobNum)));
    return out;
}

std::shared_ptr<SCMD1904> PlunderRobs::reports() const {
    auto out = std::make_shared<SCMD1904>();
    out->a_reportList = mReports;
    return out;
}

std::shared_ptr<SCMD1906> PlunderRobs::week() const { return std::make_shared<SCMD1906>(*mWeek); }

void PlunderRobs::markRead() {
    for (auto& report : mReports) report->i_isNew = Socket::Int8(0);
}

void PlunderRobs::newDay() {
    // The field is 8 bits wide, so a larger daily number is cut to 127 rather than wrapping to a
    // negative one.
    mInfo->a1_freeRobNum = Socket::Int8(int8_t(std::clamp(mFreeDaily, 0, 127)));
    mInfo->a3_currentRobNum = Socket::Int8(0);
}

// The reports and the week's trophies stay as they are.
void PlunderRobs::startFresh() {
    newDay();
    mStreak = 0;
    mPushed.clear();
}

// Targets are matched by account id, reports by player name. Those the world does not know keep
// the data's figures. Values are clamped to their field's width, so a level of 200 is shown as
// 127.
void PlunderRobs::align(const SampleWorld& world) {
    const auto level = [](int32_t value) { return Socket::Int8(static_cast<int8_t>(std::clamp(value, 0, 127))); };
    const auto head = [](int32_t value) { return Socket::Int16(static_cast<int16_t>(std::clamp(value, 0, 32767))); };
    for (auto& target : mInfo->c_roberList) {
        const WorldPlayer* player = target ? world.find(target->a0_accountId) : nullptr;
        if (!player) continue;
        target->a1_name = player->name;
        target->b_iconId = head(player->head);
        target->c_lev = level(player->level);
        target->h_gonghuiName = player->guild;
    }
    for (auto* list : {&mReports, &mPushed})
        for (auto& report : *list) {
            const WorldPlayer* player = report ? world.named(report->c_name.value_or("")) : nullptr;
            if (!player) continue;
            report->d_icon = head(player->head);
            report->e_lev = level(player->level);
            report->j_gonghuiName = player->guild;
        }
}

PlunderRobs::Bought PlunderRobs::buy(int64_t crystalsHeld, int64_t diamondsHeld) {
    Bought out;
    const int32_t total = valueOf(mInfo->a2_totalRobNum), used = valueOf(mInfo->a3_currentRobNum);
    const int64_t price = std::max(0, mInfo->b_shuijingNum);
    out.total = total;
    if (total >= 0 && used >= total) {
        out.code = CODE_REFUSED;
        out.refusal = "今日购买次数已用完。";
        return out;
    }
    // Both currencies count together towards the price.
    if (crystalsHeld + diamondsHeld < price) {
        out.code = CODE_REFUSED;
        out.refusal = "钻石不足。";
        return out;
    }
    // Both counters are 8 bits wide and are raised below, so a count at 127 is refused before
    // anything changes.
    if (valueOf(mInfo->a1_freeRobNum) >= 127 || used >= 127) {
        out.code = CODE_REFUSED;
        out.refusal = "今日购买次数已用完。";
        return out;
    }
    // Crystals go first and diamonds cover the rest: 30 crystals against a price of 50 give 30 and
    // 20. The amounts are only returned, so taking them from the player is up to the caller.
    out.crystals = std::min(crystalsHeld, price);
    out.diamonds = price - out.crystals;
    mInfo->a3_currentRobNum = Socket::Int8(int8_t(used + 1));
    mInfo->a1_freeRobNum = Socket::Int8(int8_t(valueOf(mInfo->a1_freeRobNum) + 1));
    // used is the count before this purchase, hence the extra 1: a total of 5 with 2 used leaves
    // 2.
    out.left = total < 0 ? std::max(0, mInfo->e_canBuyNum ? mInfo->e_canBuyNum->value : 0) : total - used - 1;
    return out;
}

bool PlunderRobs::canFight() const { return valueOf(mInfo->a1_freeRobNum) > 0; }

PlunderRobs::Fight PlunderRobs::rob(int32_t accountId, int32_t revengeOf) {
    Fight out;
    const int32_t free = valueOf(mInfo->a1_freeRobNum);
    if (free <= 0) {
        out.code = CODE_REFUSED;
        out.refusal = revengeOf != 0 ? "今日复仇次数已用完。" : "今日掠夺次数已用完。";
        return out;
    }
    // The attempt is spent when the fight is granted, not when it ends, so a fight that is never
    // settled still costs one.
    mInfo->a1_freeRobNum = Socket::Int8(int8_t(free - 1));
    if (revengeOf != 0)
        mReports.erase(std::remove_if(mReports.begin(), mReports.end(),
                                      [&](const auto& report) { return report->a_reportId == revengeOf; }),
                       mReports.end());
    mNextReport = sum(mNextReport, 1);
    // A fight granted before and never ended is given up.
    mWaiting = out.reportId = mNextReport;
    mTarget = accountId;
    return out;
}

PlunderRobs::Result PlunderRobs::settle(int32_t reportId) {
    Result out;
    // 0 stands for no fight waiting, so it needs its own test or it would match an idle mWaiting.
    // Clearing mWaiting next keeps the same fight from paying twice.
    if (reportId == 0 || reportId != mWaiting) return out;
    mWaiting = 0;
    const SCMD1900Node* target = nullptr;
    // Looked up now rather than kept from rob, as the list may have changed since. A player who is
    // not in it leaves target null, and the data's amounts are paid instead.
    for (const auto& node : mInfo->c_roberList)
        if (node && mTarget != 0 && node->a0_accountId == mTarget) target = node.get();
    const bool won = valueOf(mResult->a_result) == 1;
    auto result = std::make_shared<SCMD1903>();
    result->a_result = Socket::Int8(won ? 1 : 0);
    if (won) {
        result->b_gold = std::max(0, target ? target->e_gold : mResult->b_gold);
        result->c_exp = std::max(0, target ? target->f_exp : mResult->c_exp);
        result->d_jiangbei = std::max(0, target ? target->g_jiangbei : mResult->d_jiangbei);
        result->f_awardType = mResult->f_awardType;
        result->g_awardNum = mResult->g_awardNum;
        mStreak = sum(mStreak, 1);
    } else {
        result->f_awardType = Socket::Int8(0);
        mStreak = 0;
    }
    result->e_winNum = mStreak;
    int32_t trophies = result->d_jiangbei;
    // An award of the trophy kind comes on top: 10 trophies with an award of 5 count as 15 for the
    // week and in the report.
    if (won && valueOf(result->f_awardType) == TROPHY_AWARD) trophies = sum(trophies, std::max(0, result->g_awardNum));
    mWeek->b_jiangbei = sum(mWeek->b_jiangbei, trophies);

    auto report = std::make_shared<SCMD1904Node>();
    report->a_reportId = reportId;
    report->b_type = Socket::Int8(ATTACK_REPORT);
    report->c_name = target ? target->a1_name : Socket::String();
    report->d_icon = target ? target->b_iconId : Socket::Int16(0);
    report->e_lev = target ? target->c_lev : Socket::Int8(0);
    report->f_jiangbei = target ? target->d_jiangbeiNum : 0;
    report->g_result = Socket::Int8(won ? 1 : 0);
    report->h_myJiangbei = trophies;
    report->i_isNew = Socket::Int8(1);
    report->j_gonghuiName = target ? target->h_gonghuiName : Socket::String();
    // The list runs newest first, and each insert goes to the front, so pushed reports A, B end up
    // as B, A with this fight's report above them. This has to happen before mPushed is moved out.
    // The resize then cuts from the old end.
    for (const auto& pushed : mPushed) mReports.insert(mReports.begin(), pushed);
    out.pushed = std::move(mPushed);
    mPushed.clear();
    mReports.insert(mReports.begin(), report);
    if (mReports.size() > MAX_REPORTS) mReports.resize(MAX_REPORTS);
    out.result = result;
    out.report = report;
    mTarget = 0;
    return out;
}

// load must read these values in exactly this order.
void PlunderRobs::save(StateWriter& out) const {
    out.message(mInfo);
    out.number(mFreeDaily);
    out.messages(mReports);
    out.messages(mPushed);
    out.message(mWeek);
    out.number(mStreak);
    out.number(mNextReport);
    out.number(mWaiting);
    out.number(mTarget);
}

void PlunderRobs::load(StateReader& in) {
    // A message that was not stored leaves the one from the constructor in place, so mInfo stays
    // non-null.
    if (auto info = in.messageOrNull<SCMD1900>()) mInfo = info;
    mFreeDaily = in.int32();
    // Null entries are dropped because markRead, rob and the report lists' other users rely on
    // there being none.
    auto keep = [](std::vector<std::shared_ptr<SCMD1904Node>> list) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        return list;
    };
    mReports = keep(in.messageList<SCMD1904Node>());
    mPushed = keep(in.messageList<SCMD1904Node>());
    if (auto week = in.messageOrNull<SCMD1906>()) mWeek = week;
    mStreak = in.int32();
    mNextReport = in.int32();
    mWaiting = in.int32();
    mTarget = in.int32();
}

}  // namespace server::game
