/*
 * Charges a summon to the purse and hands out the next scripted reply for it. The constructor
 * picks the usable replies out of the data's frames, and summon walks them in a ring. Only the
 * place in that ring is saved, since the script itself comes from the data.
 */
#include "server/game/Summons.h"

#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"

namespace server::game {

// Frames of another id or message type are skipped, so summon can dereference each entry kept.
Summons::Summons(const ReplyFrames* script) {
    if (!script) return;
    for (const auto& frame : *script)
        if (frame.id == Socket::yinglingCmd::SCMD1514::CMD)
            if (auto got = std::dynamic_pointer_cast<const Socket::yinglingCmd::SCMD1514>(frame.message))
                mScript.push_back(got);
}

Summons::Result Summons::summon(int32_t kind, const HeroTables& tables, Socket::economyCmd::SCMD2500& purse,
                                size_t heroes) {
    Result out;
    auto price = tables.summonPrices.find(kind);
    if (price == tables.summonPrices.end() || mScript.empty()) {
        out.code = CODE_REFUSED;
        out.refused = "没有这种召唤。";
        return out;
    }
    // A cap of 0 or below sets no limit.
    if (tables.rosterCap > 0 && heroes >= size_t(tables.rosterCap)) {
        out.code = CODE_ROSTER_FULL;
        out.refused = "英灵数量已达上限。";
        return out;
    }
    const auto& p = price->second;
    // Only the first price above 0 counts: a kind at 100 gold and 20 diamonds costs 100 gold
    // alone.
    if (p.gold > 0) {
        if (purse.b_gold < uint32_t(p.gold)) {
            out.code = CODE_NO_GOLD;
            out.refused = "金币不足。";
            return out;
        }
        out.paid.gold = p.gold;
    } else if (p.diamonds > 0) {
        if (purse.d_diamond < uint32_t(p.diamonds)) {
            out.code = CODE_NO_DIAMONDS;
            out.refused = "钻石不足。";
            return out;
        }
        out.paid.diamonds = p.diamonds;
    } else if (p.crystals > 0) {
        if (purse.c_crystal < uint32_t(p.crystals)) {
            out.code = CODE_REFUSED;
            out.refused = "水晶不足。";
            return out;
        }
        out.paid.crystals = p.crystals;
    }
    // Every refusal has returned by now, and the currencies not charged subtract 0.
    purse.b_gold -= uint32_t(out.paid.gold);
    purse.d_diamond -= uint32_t(out.paid.diamonds);
    purse.c_crystal -= uint32_t(out.paid.crystals);
    // With 3 entries, place 2 hands out the third and the next place is 0.
    out.got = std::make_shared<Socket::yinglingCmd::SCMD1514>(*mScript[mNext % mScript.size()]);
    mNext = (mNext + 1) % mScript.size();
    return out;
}

void Summons::save(StateWriter& out) const { out.number(int64_t(mNext)); }

void Summons::load(StateReader& in) {
    const int64_t next = in.number();
    if (next < 0) throw std::runtime_error("stored summon place " + std::to_string(next) + " is out of range");
    // The script may have another length than at the save: place 7 in 5 entries becomes 2.
    mNext = mScript.empty() ? 0 : size_t(next) % mScript.size();
}

}  // namespace server::game
