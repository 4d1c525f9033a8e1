/*
 * Loads the served hero tables into maps and answers questions about stats, levels, skills and
 * experience from them. Loading joins rows by definition and throws on summon, experience or
 * breakthrough rows with values outside their range. The queries change nothing in the tables:
 * level caps and experience go through a definition's star, while stats and skills are looked up
 * by the definition itself. A missing row gives a neutral result such as 0, no value or the
 * caller's fallback.
 */
#include "server/game/HeroTables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/GameData.h"

namespace server::game {

namespace {

namespace fs = std::filesystem;

// Halves go up, as the client rounds; out-of-range values are held at the ends.
int32_t rounded(double x) {
    // 2.5 becomes 3 and -2.5 becomes -2.
    const double r = std::floor(x + 0.5);
    // Only NaN differs from itself; it has no order for the clamp to work with.
    if (!(r == r)) return 0;
    return int32_t(std::clamp(r, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

// A missing column, NaN or infinity counts as 0, so one bad cell cannot spoil the sums in at().
double numberOr0(const runtime::Value& row, const char* name) {
    if (!row.has(name)) return 0;
    const double v = row.get(name).toNumber();
    return std::isfinite(v) ? v : 0;
}

}  // namespace

HeroTables HeroTables::load(const std::string& dataFolder) {
    HeroTables tables;
    // Filled by the definitions and used by the growth rows, so the definition table has to be
    // read first.
    std::map<int32_t, int32_t> startLevels;
    forEachServedRow((fs::path(dataFolder) / DEFINITION_TABLE).string(), [&](const runtime::Value& row) {
        if (!row.isMap()) return;
        const int32_t lv = row.get("initLv").toInt();
        startLevels[row.get("id").toInt()] = lv;
        tables.stars[row.get("id").toInt()] = row.get("star").toInt();
        tables.pictures[row.get("id").toInt()] = row.get("resId").toInt();
    });
    forEachServedRow((fs::path(dataFolder) / GROWTH_TABLE).string(), [&](const runtime::Value& row) {
        if (!row.isMap()) return;
        Growth g;
        g.att = numberOr0(row, "attValue");
        g.def = numberOr0(row, "defValue");
        g.hp = numberOr0(row, "hpValue");
        g.attFactor = numberOr0(row, "attFactor");
        g.defFactor = numberOr0(row, "defFactor");
        g.hpFactor = numberOr0(row, "hpFactor");
        const int32_t id = row.get("mercId").toInt();
        // A growth row without a definition keeps the starting level 1.
        if (auto start = startLevels.find(id); start != startLevels.end()) g.initLv = start->second;
        tables.growth[id] = g;
    });
    pugi::xml_document doc;
    const std::string summons = (fs::path(dataFolder) / SUMMON_TABLE).string();
    if (readServedTable(summons, doc))
        for (const auto& item : doc.document_element().children("item")) {
            Price price{item.attribute("gold").as_int(), item.attribute("zuanshi").as_int(),
                        item.attribute("shuijing").as_int()};
            const int32_t id = item.attribute("id").as_int();
            // A missing price attribute reads as 0 and is allowed; a negative one stops the whole
            // load.
            if (id <= 0 || price.gold < 0 || price.diamonds < 0 || price.crystals < 0)
                throw std::runtime_error(summons + ": summon kind " + std::to_string(id) +
                                         " needs an id above 0 and prices of 0 or more");
            tables.summonPrices[id] = price;
            // Only kinds with a start time above 0 get an entry. A negative number of uses is held
            // at 0, which means no daily limit.
            if (item.attribute("freeStartTime").as_int() > 0)
                tables.freeSummons[id] = std::max(0, item.attribute("times").as_int());
        }
    pugi::xml_document exp;
    const std::string expPath = (fs::path(dataFolder) / EXPERIENCE_TABLE).string();
    if (readServedTable(expPath, exp))
        for (const auto& item : exp.document_element().children("item")) {
            const int32_t star = item.attribute("id").as_int(), lv = item.attribute("lv").as_int();
            const Experience row{item.attribute("needExp").as_int(), item.attribute("killExp").as_int()};
            // A need of 0 or less would let rise() pass levels without spending experience.
            if (lv < 1 || row.need < 1 || row.fodder < 0)
                throw std::runtime_error(expPath + ": star " + std::to_string(star) + " level " + std::to_string(lv) +
                                         " needs a level and a needExp above 0 and a killExp of 0 or more");
            tables.experience[{star, lv}] = row;
        }
    pugi::xml_document tp;
    const std::string tpPath = (fs::path(dataFolder) / BREAKTHROUGH_TABLE).string();
    if (readServedTable(tpPath, tp))
        for (const auto& item : tp.document_element().children("item")) {
            const int32_t star = item.attribute("id").as_int();
            const Breakthrough row{item.attribute("defaultLvLimit").as_int(), item.attribute("lvGrap").as_int()};
            // A step of 0 is allowed: breakthroughs then leave the star's cap where it is.
            if (row.defaultCap < 1 || row.step < 0)
                throw std::runtime_error(tpPath + ": star " + std::to_string(star) +
                                         " needs a defaultLvLimit above 0 and a lvGrap of 0 or more");
            tables.breakthroughs[star] = row;
        }
    pugi::xml_document skills;
    if (readServedTable((fs::path(dataFolder) / SKILL_TABLE).string(), skills))
        for (const auto& item : skills.document_element().children("item")) {
            auto& slots = tables.skillSlots[item.attribute("id").as_int()];
            // A repeated id replaces the earlier slots instead of adding four more.
            slots.clear();
            for (int n = 1; n <= SKILL_SLOTS; ++n) {
                const std::string suffix = std::to_string(n);
                // Absent attributes read as 0, and skillsOpened() skips a slot whose skill is 0.
                // The slot is still stored, so each definition keeps SKILL_SLOTS entries in order.
                slots.push_back({item.attribute(("openLv" + suffix).c_str()).as_int(),
                                 item.attribute(("skillId" + suffix).c_str()).as_int()});
            }
        }
    pugi::xml_document sys;
    if (readServedTable((fs::path(dataFolder) / SYSTEM_TABLE).string(), sys))
        for (const auto& item : sys.document_element().children("item")) {
            const int32_t id = item.attribute("id").as_int();
            if (id == SYS_ROSTER_CAP) tables.rosterCap = std::max(0, item.attribute("value").as_int());
            if (id != SYS_FREE_REWARD) continue;
            // Brackets of either kind around "item,count", as the page reads it.
            std::string text = item.attribute("value").as_string();
            // "[{6001,5}]" becomes "6001,5", which gives item 6001 and count 5. A value without a
            // comma, or with either number at 0 or below, leaves the reward as it was.
            std::erase_if(text, [](char c) { return c == '[' || c == ']' || c == '{' || c == '}'; });
            const size_t comma = text.find(',');
            if (comma == std::string::npos) continue;
            const int32_t rewardItem = std::atoi(text.substr(0, comma).c_str());
            const int32_t count = std::atoi(text.substr(comma + 1).c_str());
            if (rewardItem > 0 && count > 0) tables.freeReward = {rewardItem, count};
        }
    return tables;
}

std::optional<HeroTables::Values> HeroTables::at(int32_t definition, int32_t level) const {
    auto it = growth.find(definition);
    if (it == growth.end()) return std::nullopt;
    const Growth& g = it->second;
    // The growth row holds the values at initLv, not at level 0. With an attack of 100 at level 1
    // and a factor of 2.5, level 10 gives 100 + 2.5 * 9 = 122.5, rounded to 123. The 64-bit
    // difference cannot overflow.
    const double d = double(int64_t(level) - g.initLv);
    return Values{rounded(g.att + g.attFactor * d), rounded(g.def + g.defFactor * d), rounded(g.hp + g.hpFactor * d)};
}

// The lower bound is left out and the upper one included: a rise from 10 to 20 reports a skill
// opening at 20 but not one at 10. Successive rises therefore never report the same slot twice.
std::vector<int32_t> HeroTables::skillsOpened(int32_t definition, int32_t fromLevel, int32_t toLevel) const {
    std::vector<int32_t> out;
    if (auto it = skillSlots.find(definition); it != skillSlots.end())
        for (const auto& slot : it->second)
            if (slot.skill > 0 && slot.opens > fromLevel && slot.opens <= toLevel) out.push_back(slot.skill);
    return out;
}

int32_t HeroTables::pictureOf(int32_t definition) const {
    auto it = pictures.find(definition);
    return it == pictures.end() ? 0 : it->second;
}

int32_t HeroTables::starOf(int32_t definition) const {
    auto it = stars.find(definition);
    return it == stars.end() ? 0 : it->second;
}

// Definitions of the same star share their experience rows. One without a star is looked up as
// star 0.
int32_t HeroTables::fodderExp(int32_t definition, int32_t level) const {
    auto it = experience.find({starOf(definition), level});
    return it == experience.end() ? 0 : it->second.fodder;
}

int32_t HeroTables::levelCap(int32_t definition, int32_t breakthroughs, int32_t fallback) const {
    // The parameter hides the map of the same name, hence `this->`.
    auto it = this->breakthroughs.find(starOf(definition));
    if (it == this->breakthroughs.end()) return fallback;
    // A default of 30 and a step of 10 give 50 after two breakthroughs. The result is held within
    // 1 and the largest 16-bit value, as a hero's level is stored in 16 bits.
    return int32_t(std::clamp<int64_t>(it->second.defaultCap + int64_t(std::max(0, breakthroughs)) * it->second.step, 1,
                                       std::numeric_limits<int16_t>::max()));
}

// Needs of 100 at level 1 and 150 at level 2, with 20 held and 260 gained: 280 - 100 - 150 leaves
// 30 at level 3. That 30 is kept if the cap is higher and dropped if the cap is 3. Negative
// experience counts as 0.
HeroTables::Rise HeroTables::rise(int32_t definition, int32_t level, int64_t exp, int32_t cap, int64_t gained) const {
    const int32_t star = starOf(definition);
    int64_t left = std::max<int64_t>(0, exp) + std::max<int64_t>(0, gained);
    while (level < cap) {
        auto row = experience.find({star, level});
        if (row == experience.end() || left < row->second.need) break;
        left -= row->second.need;
        ++level;
    }
    // A hero that starts at or above its cap keeps its level, but its experience still becomes 0.
    if (level >= cap) left = 0;
    return Rise{level, int32_t(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()))};
}

void HeroTables::move(Socket::yinglingCmd::SCMD1501Info& stats, int32_t fromDefinition, int32_t fromLevel,
                      int32_t toDefinition, int32_t toLevel) const {
    const auto from = at(fromDefinition, fromLevel), to = at(toDefinition, toLevel);
    if (!from || !to) return;
    // Only the difference is added: an attack of 500 whose table value goes from 100 to 120
    // becomes 520. The sum is made in 64 bits and held at the ends of the 32-bit range.
    auto moved = [](int32_t current, int32_t a, int32_t b) {
        return int32_t(std::clamp<int64_t>(int64_t(current) + b - a, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max()));
    };
    stats.h_att = moved(stats.h_att, from->att, to->att);
    stats.i_def = moved(stats.i_def, from->def, to->def);
    // Current and maximum hit points move by the same amount, so a wounded hero is not healed by
    // the move.
    stats.d_hp = moved(stats.d_hp, from->hp, to->hp);
    stats.e_maxHp = moved(stats.e_maxHp, from->hp, to->hp);
}

}  // namespace server::game
