/*
 * Keeps a role's place in the sign-in cycle and looks up what each day pays. Both info and claim
 * first call reach, which moves the cycle on when the server's day has changed, and only then read
 * the claimable days. A claim returns the goods but pays nothing itself; that is the caller's
 * part. The table is passed in at each call, so the saved state holds only the cycle, the active
 * day, the claimable days and the server day last seen.
 */
#include "server/game/SignIn.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

SignInTable SignInTable::load(const std::string& dataFolder) {
    SignInTable table;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return table;
    for (const auto& row : doc.document_element().children()) {
        const int32_t turn = row.attribute("turn").as_int(), day = row.attribute("id").as_int();
        // Rows outside days 1 to 30 are skipped, and so is a second row for the same cycle and
        // day: the first one wins.
        if (day < 1 || day > SignIn::DAYS || table.days.count({turn, day})) continue;
        Goods goods;
        // Drops goods without an item or a count, so a row may end with an empty list; it is
        // stored all the same and still counts for hasTurn.
        auto add = [&](int32_t item, int32_t count) {
            if (item > 0 && count > 0) goods.emplace_back(item, count);
        };
        add(row.attribute("goldId").as_int(), row.attribute("goldNum").as_int());
        // Crystals are read only when the row gives no diamonds: diamondNum 0 with crystalNum 20
        // adds 20 of item 531.
        if (row.attribute("diamondNum").as_int() > 0)
            add(row.attribute("diamond").as_int(), row.attribute("diamondNum").as_int());
        else
            add(CRYSTAL_ITEM, row.attribute("crystalNum").as_int());
        add(row.attribute("goodsId").as_int(), row.attribute("goodsNum").as_int());
        table.days.emplace(std::pair{turn, day}, std::move(goods));
    }
    return table;
}

const SignInTable::Goods& SignInTable::goodsOf(int32_t turn, int32_t day) const {
    // Static, so the reference returned for an unknown day stays valid after the call.
    static const Goods none;
    auto it = days.find({turn, day});
    return it == days.end() ? none : it->second;
}

bool SignInTable::hasTurn(int32_t turn) const {
    // Days start at 1, so this finds the cycle's first row or, without one, a later cycle's. With
    // rows for cycles 1 and 3 only, asking for 2 lands on cycle 3 and the comparison gives false.
    auto it = days.lower_bound({turn, 0});
    return it != days.end() && it->first.first == turn;
}

SignIn::SignIn(const Socket::dailyawardCmd::SCMD3900* start, int64_t today) : mDay(today) {
    if (!start) {
        mClaimable.insert(mActiveDay);
        return;
    }
    // A start at day 0 is allowed: the next new server day then reaches day 1.
    mActiveDay = std::clamp<int32_t>(valueOf(start->a_activeDay), 0, DAYS);
    mTurn = valueOf(start->c_turn);
    for (const auto& entry : start->b_canGet)
        if (entry && valueOf(entry->a_day) >= 1 && valueOf(entry->a_day) <= DAYS)
            mClaimable.insert(valueOf(entry->a_day));
}

void SignIn::reach(int64_t today, const SignInTable& table) {
    // Repeated calls on one day change nothing, and neither does a clock set back.
    if (today <= mDay) return;
    mDay = today;
    if (mActiveDay >= DAYS) {
        mActiveDay = 1;
        if (table.hasTurn(mTurn + 1)) ++mTurn;
    } else {
        // One step however many server days have passed: from active day 5 last seen on day 100, a
        // visit on day 103 reaches day 6, and only 6 can be claimed.
        ++mActiveDay;
    }
    // Days passed without a claim are gone.
    mClaimable = {mActiveDay};
}

std::shared_ptr<Socket::dailyawardCmd::SCMD3900> SignIn::info(int64_t today, const SignInTable& table) {
    reach(today, table);
    auto info = std::make_shared<Socket::dailyawardCmd::SCMD3900>();
    info->a_activeDay = Socket::Int8(static_cast<int8_t>(mActiveDay));
    info->c_turn = Socket::Int8(static_cast<int8_t>(mTurn));
    info->b_canGet.clear();
    for (int32_t day : mClaimable) {
        auto entry = std::make_shared<Socket::dailyawardCmd::SCMD3900Get>();
        entry->a_day = Socket::Int8(static_cast<int8_t>(day));
        info->b_canGet.push_back(entry);
    }
    return info;
}

SignIn::Claim SignIn::claim(int32_t day, int64_t today, const SignInTable& table) {
    reach(today, table);
    Claim claim;
    if (!mClaimable.count(day)) {
        // With active day 6, a refused claim of day 5 gets the taken text, while 0 or 7 gets the
        // not-yet text.
        claim.refused = day >= 1 && day <= mActiveDay ? TEXT_TAKEN : TEXT_NOT_YET;
        return claim;
    }
    // Erased before the goods are looked up, so a day without a table row is claimed too and pays
    // an empty list.
    mClaimable.erase(day);
    claim.day = day;
    claim.goods = table.goodsOf(mTurn, day);
    return claim;
}

// The order of the fields is the format: load must read them back in exactly this order.
void SignIn::save(StateWriter& out) const {
    out.number(mTurn);
    out.number(mActiveDay);
    out.numbers(mClaimable);
    out.number(mDay);
}

void SignIn::load(StateReader& in) {
    mTurn = in.int32();
    mActiveDay = in.int32();
    mClaimable = in.numbers();
    mDay = in.number();
    // Checked after the fields are set, so an object whose load has thrown already holds the
    // values read and should not be used further.
    if (mActiveDay < 0 || mActiveDay > DAYS) throw std::runtime_error("a sign-in day outside the cycle");
}

}  // namespace server::game
