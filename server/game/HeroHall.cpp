/*
 * Keeps one role's hero hall: the entries left, a level, a cool-down end and the enemy met at each
 * difficulty. The constructor takes these from the served messages, and load replaces them with
 * what save wrote. state and info turn them into frames, while refresh swaps the enemy of one
 * difficulty and reports the price in its Grant. The swap is made in mInfo, so later info frames
 * and saves show it.
 */
#include "server/game/HeroHall.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace hall = Socket::ylhouse;

// Row order is kept, because refresh steps through the enemies in it. Types above 127 are dropped
// since they are sent as an Int8. Without the table the list stays empty and refresh refuses.
HeroHallTables HeroHallTables::load(const std::string& dataFolder) {
    HeroHallTables tables;
    pugi::xml_document doc;
    if (readServedTable((std::filesystem::path(dataFolder) / ENEMY_TABLE).string(), doc))
        for (const auto& item : doc.document_element().children("item")) {
            const int32_t type = item.attribute("id").as_int(), monster = item.attribute("monsterModelId").as_int();
            if (type > 0 && type <= 127 && monster > 0) tables.enemies.emplace_back(type, monster);
        }
    const auto values = readSystemValues(dataFolder);
    tables.refreshPrice = std::max(0, systemValue(values, SYS_REFRESH_PRICE));
    return tables;
}

HeroHall::HeroHall(const HeroHallTables& tables, const hall::SCMD4900* state, const hall::SCMD4901* info)
    : mTables(tables), mInfo(std::make_shared<hall::SCMD4901>()) {
    mInfo->a_yingLingDianInfo.clear();
    if (info) {
        // Own copies: a refresh changes this role's enemies only.
        for (const auto& entry : info->a_yingLingDianInfo)
            if (entry) mInfo->a_yingLingDianInfo.push_back(std::make_shared<hall::SCMD4901Info>(*entry));
    }
    if (state) {
        // Kept within what a restart reads back.
        mLeft = std::max(0, valueOf(state->a_leftTime));
        mCoolDownEnd = std::max(0, valueOf(state->b_cd));
        mZeroLevel = std::max(0, valueOf(state->c_zeroLevel));
    }
}

HeroHall::Frame HeroHall::state() const {
    // Values are clamped before they are narrowed: 200 would go out as 127 instead of wrapping to
    // a negative number.
    auto answer = std::make_shared<hall::SCMD4900>();
    answer->a_leftTime = Socket::Int8(static_cast<int8_t>(std::clamp(mLeft, 0, 127)));
    answer->b_cd = Socket::Int32(static_cast<int32_t>(std::clamp<int64_t>(mCoolDownEnd, 0, INT32_MAX)));
    answer->c_zeroLevel = Socket::Int8(static_cast<int8_t>(std::clamp(mZeroLevel, 0, 127)));
    return frameOf(answer);
}

HeroHall::Frame HeroHall::info() const { return frameOf(mInfo); }

// Both refusals come before the first write, so a refused refresh leaves the enemies as they were.
// The diamonds are compared with the price but not taken; `diamonds` in the Grant tells the caller
// what it costs.
HeroHall::Grant HeroHall::refresh(int32_t difficulty, int64_t diamonds) {
    Grant out;
    hall::SCMD4901Info* entry = nullptr;
    for (const auto& one : mInfo->a_yingLingDianInfo)
        if (valueOf(one->a_type) == difficulty) entry = one.get();
    if (!entry || mTables.enemies.empty()) {
        out.refusal = "没有这个难度。";
        out.note = "hero hall refresh of difficulty " + std::to_string(difficulty) + " refused: no such difficulty";
        return out;
    }
    if (diamonds < mTables.refreshPrice) {
        out.refusal = "钻石不足。";
        out.note = "hero hall refresh needs " + std::to_string(mTables.refreshPrice) + " diamonds";
        return out;
    }
    // The first enemy of the table after the current type, going round.
    const int32_t current = valueOf(entry->c_monsterTypeId);
    auto at = std::find_if(mTables.enemies.begin(), mTables.enemies.end(),
                           [current](const auto& enemy) { return enemy.first == current; });
    // A type missing from the table starts at the first row. With rows of types 1, 1, 2, 3, a
    // current 1 skips its second row and gives 2, and a current 3 runs off the end and returns to
    // the first row. If the table has a single type, the same first row comes up again and is
    // still granted.
    auto next = at == mTables.enemies.end() ? mTables.enemies.begin() : at + 1;
    while (next != mTables.enemies.end() && next->first == current) ++next;
    if (next == mTables.enemies.end()) next = mTables.enemies.begin();
    entry->c_monsterTypeId = Socket::Int8(static_cast<int8_t>(next->first));
    auto monster = std::make_shared<hall::SCMD4901MonsterInfo>();
    monster->a_monsterId = Socket::Int32(next->second);
    // Puts a new list in place instead of writing to the old monsters, which the copied entry may
    // share with the served message.
    entry->d_monsterArr = {monster};
    auto answer = std::make_shared<hall::SCMD4902>();
    answer->a_type = Socket::Int8(static_cast<int8_t>(difficulty));
    answer->b_monsterTypeId = entry->c_monsterTypeId;
    answer->c_monsterArr = entry->d_monsterArr;
    out.granted = true;
    out.diamonds = mTables.refreshPrice;
    out.answer = frameOf(answer);
    out.note = "hero hall difficulty " + std::to_string(difficulty) + " now meets enemy type " +
               std::to_string(next->first) + " for " + std::to_string(out.diamonds) + " diamonds";
    return out;
}

// Values are written without names, so load must read them in this same order: entries, level,
// cool-down, enemies.
void HeroHall::save(StateWriter& out) const {
    out.number(mLeft);
    out.number(mZeroLevel);
    out.number(mCoolDownEnd);
    out.message(mInfo);
}

void HeroHall::load(StateReader& in) {
    // The bounds are those state clamps to, so a restored value goes out unchanged.
    mLeft = int32_t(in.number(0, 127, "hero hall entries"));
    mZeroLevel = int32_t(in.number(0, 127, "hero hall level"));
    mCoolDownEnd = in.number(0, INT32_MAX, "hero hall cool-down");
    mInfo = in.message<hall::SCMD4901>();
}

}  // namespace server::game
