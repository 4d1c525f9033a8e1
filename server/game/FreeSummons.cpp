/*
 * Decides whether a kind's free summon may be taken now and builds the two answers that show it.
 * Each kind follows either a daily count or a waiting moment, and perDay picks which. Every check,
 * use and answer first brings the state to the day of the given time, so a change of day needs no
 * timer. A caller runs check before use, since use takes the free summon without asking again.
 */
#include "server/game/FreeSummons.h"

#include <algorithm>

#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

FreeSummons::FreeSummons(const std::map<int32_t, int32_t>& kinds, const msg::SCMD1526* moments,
                         const msg::SCMD1528* counts, int64_t now)
    : mDay(serverDayOf(now)) {
    // A daily limit below 0 counts as 0, which means no limit; moment 0 means ready at once.
    for (const auto& [kind, perDay] : kinds) mKinds[kind] = Kind{std::max(0, perDay), 0, std::max(0, perDay)};
    if (moments)
        for (const auto& entry : moments->a_List)
            if (entry)
                if (auto it = mKinds.find(valueOf(entry->a_Id)); it != mKinds.end())
                    it->second.moment = std::max(0, valueOf(entry->b_RemainSeconds));
    // Counts matter for limited kinds alone and stay within the day's uses: with 3 a day, a data
    // count of 5 starts as 3.
    if (counts)
        for (const auto& entry : counts->a_arr)
            if (entry)
                if (auto it = mKinds.find(valueOf(entry->a_type)); it != mKinds.end() && it->second.perDay > 0)
                    it->second.left = std::clamp(valueOf(entry->b_times), 0, it->second.perDay);
}

void FreeSummons::renew(int64_t now) {
    const int64_t day = serverDayOf(now);
    if (day == mDay) return;
    mDay = day;
    // Moments stay as they are: check ignores them for limited kinds, and moments() answers 0
    // while uses are left.
    for (auto& [kind, state] : mKinds)
        if (state.perDay > 0) state.left = state.perDay;
}

int32_t FreeSummons::check(int32_t kind, int64_t now, std::string& refused) {
    renew(now);
    auto it = mKinds.find(kind);
    // A kind without free summons gives 0 too; isFree tells it apart.
    if (it == mKinds.end()) return 0;
    const Kind& state = it->second;
    if (state.perDay > 0 && state.left <= 0) {
        refused = "今天的免费次数已经用完了。";
        return CODE_USED_UP;
    }
    if (state.perDay <= 0 && state.moment > now) {
        refused = "免费召唤还没有准备好。";
        return CODE_WAITING;
    }
    return 0;
}

void FreeSummons::use(int32_t kind, int64_t now) {
    renew(now);
    auto it = mKinds.find(kind);
    if (it == mKinds.end()) return;
    Kind& state = it->second;
    if (state.perDay > 0) {
        state.left = std::max(0, state.left - 1);
        // With 2 left, one use leaves 1 and moment 0; the next leaves 0 and sets the moment to the
        // next day's number times DAY_SECONDS.
        state.moment = state.left > 0 ? 0 : (mDay + 1) * DAY_SECONDS;
    } else {
        state.moment = now + WAIT_SECONDS;
    }
}

std::shared_ptr<msg::SCMD1526> FreeSummons::moments(int64_t now) {
    renew(now);
    auto out = std::make_shared<msg::SCMD1526>();
    out->a_List.clear();
    for (const auto& [kind, state] : mKinds) {
        auto entry = std::make_shared<msg::SCMD1526Info>();
        entry->a_Id = Socket::Int16(kind);
        // A limited kind with uses left is ready whatever its moment was.
        const int64_t moment = state.perDay > 0 && state.left > 0 ? 0 : state.moment;
        // Whatever its name says, the field carries the moment itself, not the seconds until it,
        // cut to what an Int32 holds.
        entry->b_RemainSeconds = Socket::Int32(static_cast<int32_t>(std::clamp<int64_t>(moment, 0, INT32_MAX)));
        out->a_List.push_back(entry);
    }
    return out;
}

std::shared_ptr<msg::SCMD1528> FreeSummons::counts(int64_t now) {
    renew(now);
    auto out = std::make_shared<msg::SCMD1528>();
    out->a_arr.clear();
    for (const auto& [kind, state] : mKinds) {
        if (state.perDay <= 0) continue;
        auto entry = std::make_shared<msg::SCMD1528Info>();
        entry->a_type = Socket::Int8(kind);
        entry->b_times = Socket::Int32(state.left);
        out->a_arr.push_back(entry);
    }
    return out;
}

// The daily limit is not saved, as the constructor takes it from the table; load must read the
// values in this same order.
void FreeSummons::save(StateWriter& out) const {
    out.number(mDay);
    out.number(int64_t(mKinds.size()));
    for (const auto& [kind, state] : mKinds) {
        out.number(kind);
        out.number(state.moment);
        out.number(state.left);
    }
}

void FreeSummons::load(StateReader& in) {
    mDay = in.number();
    for (size_t n = in.count(); n > 0; --n) {
        // All three values are read before the lookup, so a dropped kind does not shift those
        // after it.
        const int32_t kind = in.int32();
        const int64_t moment = in.number();
        const int32_t left = in.int32();
        // A kind the table no longer has free summons for is left out.
        if (auto it = mKinds.find(kind); it != mKinds.end()) {
            it->second.moment = std::max<int64_t>(0, moment);
            it->second.left = std::clamp(left, 0, it->second.perDay);
        }
    }
}

}  // namespace server::game
