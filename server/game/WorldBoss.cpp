/*
 * Runs one role's fights against the world boss, with its blood, the role's merit, the cooldown
 * and the ranking starting from given messages. A fight takes two calls: fight checks and grants
 * it and notes the boss in mWaiting, then result uses up that grant, takes the damage off the
 * blood and adds merit. The ranking is kept sorted by merit, highest first, because a place is
 * simply the row's index plus one. Answers are built as new messages, so the kept state is not
 * shared with them.
 */
#include "server/game/WorldBoss.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"

namespace server::game {

namespace air = Socket::airbossCmd;

namespace {

// The message holds head and level in 16 bits, so the values are clamped first: a level of 40000
// shows as 32767 and not as a negative number.
void show(air::SCMD2405Rank& row, const WorldBoss::Self& role) {
    row.b_name = role.name;
    row.c_headId = Socket::Int16(static_cast<int16_t>(std::clamp(role.head, 0, 32767)));
    row.d_lev = Socket::Int16(static_cast<int16_t>(std::clamp(role.level, 0, 32767)));
}

}  // namespace

// A null message leaves its members at their defaults, and a null world leaves the ranking rows as
// the data has them.
WorldBoss::WorldBoss(const air::SCMD2401* boss, const air::SCMD2404* score, const air::SCMD2405* ranking,
                     const air::SCMD2406* cooldown, int32_t self, const SampleWorld* world)
    : mSelf(self) {
    if (boss) {
        mBoss = boss->a_bossId;
        mTotal = std::max(0, boss->d_totalBlood);
        // Negative blood becomes 0, while blood above the total is kept. The upper bound cannot
        // fall below 0, as std::clamp needs.
        mBlood = std::clamp(boss->c_curBlood, 0, std::max(mTotal, boss->c_curBlood));
    }
    if (score) mMerit = std::max(0, score->a_gongxun);
    if (cooldown) mCooldown = cooldown->a_cdtime;
    if (ranking)
        for (const auto& row : ranking->a_ranks) {
            if (!row) continue;
            // A role made here has no row until it fights.
            if (row->a_accountId == mSelf && !score) continue;
            // A copy, so that showing the world's name, head and level does not change the data's
            // own message.
            auto kept = std::make_shared<air::SCMD2405Rank>(*row);
            if (const WorldPlayer* player = world ? world->find(row->a_accountId) : nullptr)
                show(*kept, {player->id, player->name, player->head, player->level});
            mRanks.push_back(std::move(kept));
        }
    // A stable sort keeps rows of equal merit in the data's order.
    std::stable_sort(mRanks.begin(), mRanks.end(),
                     [](const auto& a, const auto& b) { return a->e_gongxun > b->e_gongxun; });
}

int32_t WorldBoss::clearPriceOf(const std::string& dataFolder) {
    return std::max(0, systemValue(readSystemValues(dataFolder), SYS_CLEAR_PRICE));
}

// "4-10" gives places 4 to 10 and "1" gives place 1 alone; numbers after the second are ignored. A
// text without digits returns the default award.
WorldBoss::Award WorldBoss::awardOf(const std::string& requirement) {
    // The whole numbers of the text, in order: one names a place, two a range of places.
    std::vector<int64_t> numbers;
    bool inNumber = false;
    for (const char c : requirement) {
        if (c >= '0' && c <= '9') {
            if (!inNumber) numbers.push_back(0);
            // Capped at each digit, so a long run of digits cannot overflow and the result fits 32
            // bits.
            numbers.back() = std::min<int64_t>(numbers.back() * 10 + (c - '0'), INT32_MAX);
            inNumber = true;
        } else {
            inNumber = false;
        }
    }
    Award award;
    if (numbers.empty()) return award;
    award.first = int32_t(numbers.front());
    award.last = int32_t(numbers.size() > 1 ? numbers[1] : numbers.front());
    return award;
}

// Keeps the table's row order, which score() relies on when ranges overlap. Rows without a
// positive item id are left out.
std::vector<WorldBoss::Award> WorldBoss::awardsOf(const std::string& dataFolder) {
    std::vector<Award> awards;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / AWARD_TABLE).string(), doc)) return awards;
    for (const auto& item : doc.document_element().children("item")) {
        Award award = awardOf(item.attribute("requirement").as_string());
        award.item = item.attribute("goodsId").as_int();
        award.count = item.attribute("num").as_int();
        if (award.item > 0) awards.push_back(award);
    }
    return awards;
}

// The first place is 1; 0 means the role has no row in the ranking.
int32_t WorldBoss::rank() const {
    for (size_t n = 0; n < mRanks.size(); ++n)
        if (mRanks[n]->a_accountId == mSelf) return int32_t(n + 1);
    return 0;
}

std::shared_ptr<air::SCMD2401> WorldBoss::boss(const air::SCMD2401& data) const {
    auto out = std::make_shared<air::SCMD2401>(data);
    out->a_bossId = mBoss;
    out->c_curBlood = mBlood;
    out->d_totalBlood = mTotal;
    return out;
}

// Starts from a copy of the data, so the kill awards stay as given, and replaces the merit, the
// place and the rank awards.
std::shared_ptr<air::SCMD2404> WorldBoss::score(const air::SCMD2404* data, const std::vector<Award>& awards) const {
    auto out = data ? std::make_shared<air::SCMD2404>(*data) : std::make_shared<air::SCMD2404>();
    if (!data) out->d_killGets.clear();
    out->a_gongxun = mMerit;
    out->b_rank = rank();
    out->c_rankGets.clear();
    const int32_t place = out->b_rank;
    for (const auto& award : awards) {
        // Without a place there is no award. Otherwise the first range that holds the place wins:
        // place 5 passes over 1-1 and takes 4-10, and the break keeps it to one award.
        if (place <= 0 || place < award.first || place > award.last) continue;
        auto get = std::make_shared<air::SCMD2404Get>();
        get->a_id = award.item;
        get->b_num = award.count;
        out->c_rankGets.push_back(std::move(get));
        break;
    }
    return out;
}

std::shared_ptr<air::SCMD2405> WorldBoss::ranking() const {
    auto out = std::make_shared<air::SCMD2405>();
    out->a_ranks.clear();
    // Each row is copied, since sharing the pointers would let a change to the answer reach the
    // kept ranking.
    for (const auto& row : mRanks) out->a_ranks.push_back(std::make_shared<air::SCMD2405Rank>(*row));
    return out;
}

// Changes just what is displayed; merit stays the same, so no new sort is needed.
void WorldBoss::showRole(const Self& role) {
    for (const auto& row : mRanks)
        if (row->a_accountId == role.account) show(*row, role);
}

std::shared_ptr<air::SCMD2406> WorldBoss::cooldown() const {
    auto out = std::make_shared<air::SCMD2406>();
    out->a_cdtime = mCooldown;
    return out;
}

WorldBoss::Grant WorldBoss::fight(int32_t boss, uint32_t now) {
    Grant out;
    const std::string asked = "world boss " + std::to_string(boss) + " fight";
    // The refusals are tried in this order, so a beaten boss is reported as beaten even during a
    // cooldown. The cooldown is an end time: once now equals it, a fight is granted.
    if (mBoss == 0 || boss != mBoss) {
        out.refusal = "没有这个首领。";
        out.note = asked + " refused: the boss is " + std::to_string(mBoss);
    } else if (mBlood <= 0) {
        out.refusal = BEATEN;
        out.note = asked + " refused: beaten";
    } else if (mCooldown > now) {
        out.refusal = COOLING;
        out.note = asked + " refused: cooling down for " + std::to_string(mCooldown - now) + " s";
    } else {
        out.granted = true;
        mWaiting = boss;
        // The cooldown runs from the grant and not from the result, so it holds even if no result
        // follows.
        mCooldown = now + COOLDOWN_SECONDS;
        out.note = asked + " granted";
    }
    return out;
}

WorldBoss::Result WorldBoss::result(int32_t boss, int64_t damage, const Self& self) {
    Result out;
    // Compared before mWaiting is cleared, and cleared whatever boss is named: a grant counts for
    // one result, and a result for another boss uses it up too. Zero means that no fight waits, so
    // boss 0 cannot match.
    const bool waiting = boss != 0 && boss == mWaiting;
    mWaiting = 0;
    if (!waiting) {
        out.note = "world boss " + std::to_string(boss) + " result refused: no fight of it waits";
        return out;
    }
    out.fought = true;
    // Damage counts up to the blood that is left: 500 against 300 strikes for 300. Negative damage
    // strikes for 0.
    const int32_t struck = int32_t(std::clamp<int64_t>(damage, 0, mBlood));
    mBlood -= struck;
    // The division rounds down, but a fight that counted earns at least 1 merit, even with no
    // damage.
    const int32_t merit = std::max(1, struck / DAMAGE_PER_MERIT);
    // Added in 64 bits and capped, so the total stops at the largest 32-bit value.
    mMerit = int32_t(std::min<int64_t>(int64_t(mMerit) + merit, INT32_MAX));
    out.earned = std::make_shared<air::SCMD2403>();
    out.earned->a_gongxun = merit;
    out.earned->b_gold = int32_t(std::min<int64_t>(int64_t(merit) * GOLD_PER_MERIT, INT32_MAX));

    std::shared_ptr<air::SCMD2405Rank> row;
    for (const auto& each : mRanks)
        if (each->a_accountId == mSelf) row = each;
    if (!row) {
        row = std::make_shared<air::SCMD2405Rank>();
        row->a_accountId = mSelf;
        mRanks.push_back(row);
    }
    show(*row, self);
    row->e_gongxun = mMerit;
    // Must come before the note below, which calls rank(). On equal merit the former order stays,
    // so a role that only draws level remains below the row it caught up with.
    std::stable_sort(mRanks.begin(), mRanks.end(),
                     [](const auto& a, const auto& b) { return a->e_gongxun > b->e_gongxun; });
    out.note = "world boss " + std::to_string(boss) + " struck for " + std::to_string(struck) + ", blood " +
               std::to_string(mBlood) + "/" + std::to_string(mTotal) + ", merit +" + std::to_string(merit) + " to " +
               std::to_string(mMerit) + ", place " + std::to_string(rank());
    return out;
}

// The price applies while the cooldown runs and is 0 otherwise. Nothing is cleared or paid here.
int64_t WorldBoss::clearPrice(uint32_t now, int32_t price) const { return mCooldown > now ? std::max(0, price) : 0; }

// load reads these back by position, so the two orders must match. The waiting boss is saved too,
// so a granted fight can still be settled after a load.
void WorldBoss::save(StateWriter& out) const {
    out.number(mBoss);
    out.number(mBlood);
    out.number(mTotal);
    out.number(mMerit);
    out.number(mCooldown);
    out.number(mWaiting);
    out.messages(mRanks);
}

void WorldBoss::load(StateReader& in) {
    mBoss = in.int32();
    mBlood = in.int32();
    mTotal = in.int32();
    mMerit = in.int32();
    mCooldown = uint32_t(in.number());
    mWaiting = in.int32();
    mRanks.clear();
    // Null rows are dropped because rank, showRole and the sort read each row without a check.
    for (auto& row : in.messageList<air::SCMD2405Rank>())
        if (row) mRanks.push_back(std::move(row));
}

}  // namespace server::game
