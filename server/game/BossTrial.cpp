/*
 * Counts one role's boss trial tries and keeps the bosses open to it. The served table tells which
 * dungeons are trials and which boss is fought in each. The counters start from the data's state,
 * fought() uses up the tries and newDay() gives them back. A boss can be open but not yet
 * announced; state() then hides it until announce() is called for it.
 */
#include "server/game/BossTrial.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

TrialTable TrialTable::load(const std::string& dataFolder) {
    TrialTable table;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return table;
    for (const auto& boss : doc.document_element().children()) {
        // Comments, text and rows without a positive mapId are skipped. A row without a boss id
        // still counts its dungeon as a trial, but gives it no boss; if a dungeon appears twice,
        // emplace keeps the first boss.
        if (boss.type() != pugi::node_element || boss.attribute("mapId").as_int() <= 0) continue;
        table.dungeons.insert(boss.attribute("mapId").as_int());
        if (boss.attribute("id").as_int() > 0)
            table.bossOfDungeon.emplace(boss.attribute("mapId").as_int(), boss.attribute("id").as_int());
    }
    return table;
}

BossTrial::BossTrial(const Socket::bosstest::SCMD2005* start, const std::set<int32_t>& open,
                     const std::set<int32_t>& announced, bool anew) {
    // Without a data state all counters stay 0 and no boss is open.
    if (!start) return;
    if (!anew) {
        mOpen = open;
        // Just bosses that are open can wait for their announcement; other announced ids are
        // ignored.
        for (int32_t boss : announced)
            if (open.count(boss)) mUnannounced.insert(boss);
    }
    mTimes = anew ? 0 : std::max(0, valueOf(start->a_times));
    // The total is not raised to 0 like its neighbours, because -1 means that paid tries have no
    // limit.
    mTotal = valueOf(start->b_totalTimes);
    mFree = std::max(0, valueOf(start->c_freeTimes));
    mConsume = std::max(0, valueOf(start->d_consume));
}

std::shared_ptr<Socket::bosstest::SCMD2005> BossTrial::state(const Socket::bosstest::SCMD2005& data) const {
    auto out = std::make_shared<Socket::bosstest::SCMD2005>(data);
    out->a_times = Socket::Int32(mTimes);
    out->b_totalTimes = Socket::Int32(mTotal);
    out->c_freeTimes = Socket::Int32(mFree);
    out->d_consume = Socket::Int32(mConsume);
    out->e_bossList.clear();
    // The set is sorted upwards, so walking it backwards gives the highest id first.
    for (auto boss = mOpen.rbegin(); boss != mOpen.rend(); ++boss) {
        if (mUnannounced.count(*boss)) continue;
        auto entry = std::make_shared<Socket::bosstest::SCMD2006>();
        entry->a_bossId = Socket::Int16(static_cast<int16_t>(*boss));
        out->e_bossList.push_back(entry);
    }
    return out;
}

void BossTrial::newDay(int32_t freeTries) {
    mTimes = 0;
    mFree = std::max(0, freeTries);
}

bool BossTrial::announce(int32_t boss) { return mUnannounced.erase(boss) > 0; }

// A boss opened here is not put among those still to be announced, so state() lists it at once.
bool BossTrial::open(int32_t boss) { return mOpen.insert(boss).second; }

BossTrial::Try BossTrial::fought(int64_t crystalsHeld, int64_t diamondsHeld) {
    Try done;
    // Free tries go first and leave mTimes alone, so they do not count against the total of paid
    // ones.
    if (mFree > 0) {
        --mFree;
        done.counted = true;
        done.note = "a free try, " + std::to_string(mFree) + " left";
        return done;
    }
    // With a total of 3, paid tries pass while mTimes is 0, 1 or 2, and the next one is not
    // counted.
    if (mTotal != -1 && mTimes >= mTotal) {
        done.note = "no try was left: not counted";
        return done;
    }
    // The client asks to pay in crystals while any are held, else in diamonds.
    const int64_t price = mConsume;
    if (crystalsHeld + diamondsHeld < price) {
        done.note = "the price " + std::to_string(price) + " is not covered: not counted";
        return done;
    }
    // With a price of 50 and 30 crystals held, 30 crystals and 20 diamonds are due. The amounts
    // are just reported; taking them from the role is up to the caller.
    done.crystals = std::min(price, crystalsHeld);
    done.diamonds = price - done.crystals;
    ++mTimes;
    done.counted = true;
    done.note = "a paid try for " + std::to_string(price) + ", " + std::to_string(mTimes) + " of " +
                std::to_string(mTotal) + " used";
    return done;
}

std::shared_ptr<Socket::bosstest::SCMD2007> BossTrial::update(int32_t stamina) const {
    auto out = std::make_shared<Socket::bosstest::SCMD2007>();
    // The counters are 32 bits wide here but 16 in this message, so they are clamped and not cut
    // off.
    out->a_times = Socket::Int16(static_cast<int16_t>(std::clamp(mTimes, -32768, 32767)));
    out->b_total_times = Socket::Int16(static_cast<int16_t>(std::clamp(mTotal, -32768, 32767)));
    out->c_free_times = Socket::Int16(static_cast<int16_t>(std::clamp(mFree, -32768, 32767)));
    out->d_consume = Socket::Int32(mConsume);
    out->e_tiLi = Socket::Int32(stamina);
    return out;
}

void BossTrial::save(StateWriter& out) const {
    out.number(mTimes);
    out.number(mTotal);
    out.number(mFree);
    out.number(mConsume);
    out.numbers(mOpen);
    out.numbers(mUnannounced);
}

void BossTrial::load(StateReader& in) {
    mTimes = in.int32();
    mTotal = in.int32();
    mFree = in.int32();
    mConsume = in.int32();
    // Kept since the open bosses were; an older database keeps the data's.
    if (in.atEnd()) return;
    mOpen = in.numbers();
    mUnannounced = in.numbers();
}

}  // namespace server::game
