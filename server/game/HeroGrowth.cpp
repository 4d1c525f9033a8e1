/*
 * Changes one account's heroes in place for four requests and returns the frames in the order they
 * are to be sent. Each action finds its heroes through LevelUp::heroOf and turns a bad request
 * away before it edits a hero, then sends the hero list whole; jobChange and compose also carry
 * the stats record over to the new config. GrowthTables, filled by load, gives the recipes and
 * transfer prices. No state is kept between calls: heroes, stats, bag and tables come in as
 * arguments and the log line leaves through `note`.
 */
#include "server/game/HeroGrowth.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "net/Socket/yinglingCmd/CCMD1564.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "server/game/Bag.h"
#include "server/game/GameData.h"
#include "server/game/HeroTables.h"
#include "server/game/LevelUp.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

namespace {

namespace fs = std::filesystem;

// The pointer shares ownership with an empty one, so it points at the caller's list without owning
// it: frameOf gets the pointer type it is given elsewhere, and nothing is deleted when the pointer
// goes.
std::vector<uint8_t> heroList(msg::SCMD1500& heroes) {
    return frameOf(std::shared_ptr<msg::SCMD1500>(std::shared_ptr<msg::SCMD1500>{}, &heroes));
}

// A hero taking another config keeps its level: its stats record follows the
// tables from the old config to the new one, and goes out ahead of the hero list
// (the hero store takes the list after the stats). No frame without a record.
void moveStats(msg::SCMD1501& stats, const HeroTables& tables, const msg::SCMD1500Info& hero, int32_t fromCfg,
               int32_t fromLevel, std::vector<std::vector<uint8_t>>& frames) {
    // The first record with the hero's id is the one moved. It is changed in place, so the next
    // change starts from the new figures, and the frame carries that record alone.
    for (const auto& record : stats.a_mercList) {
        if (!record || record->a_mercId != hero.a_mercId) continue;
        // The target config and level are read from `hero`, so a caller changes the hero first and
        // passes in the config and level it had before.
        tables.move(*record, fromCfg, fromLevel, valueOf(hero.b_mercCfgId), valueOf(hero.c_lv));
        record->b_mercCfgId = hero.b_mercCfgId;
        auto changed = std::make_shared<msg::SCMD1501>();
        changed->a_mercList = {record};
        frames.push_back(frameOf(changed));
        return;
    }
}

}  // namespace

std::vector<std::vector<uint8_t>> HeroGrowth::breakthrough(msg::SCMD1500& heroes, const msg::CCMD1517& request,
                                                           std::string& note) {
    auto result = std::make_shared<msg::SCMD1517>();
    // The answer starts as a refusal, so the early returns send it as it stands.
    result->a_result = Socket::Int8(REFUSED);
    auto* hero = LevelUp::heroOf(heroes, request.a_mercId);
    const int32_t done = hero && hero->g_tupo ? hero->g_tupo->value : 0;
    // The count is held in an Int8, whose highest value is 127; a hero at that count is turned
    // away before done + 1 would leave the range. An unset count reads as 0.
    if (!hero || done >= MAX_BREAKTHROUGHS) {
        note = "breakthrough of " + std::string(hero ? "hero at its last breakthrough " : "unknown hero ") +
               std::to_string(request.a_mercId);
        return {frameOf(result)};
    }
    // Comes after the checks above because it takes heroes out of the list. An empty result means
    // none was taken, and the count then stays as it was.
    auto removed = LevelUp::takeFodder(heroes, request.a_mercId, request.b_mercArr);
    if (removed->a_mercList.empty()) {
        note = "breakthrough of hero " + std::to_string(request.a_mercId) + " without fodder of the account";
        return {frameOf(result)};
    }
    // The fodder left the list: the hero is looked up again.
    hero = LevelUp::heroOf(heroes, request.a_mercId);
    hero->g_tupo = Socket::Int8(done + 1);
    note = "hero " + std::to_string(request.a_mercId) + " broke through to " + std::to_string(done + 1);
    result->a_result = Socket::Int8(DONE);
    // The list goes out after the removal, already without the fodder and with the new count.
    return {frameOf(removed), heroList(heroes), frameOf(result)};
}

// The config is the one field of the hero that changes. `before` keeps the old config for
// moveStats, which needs both. No price is taken here.
std::vector<std::vector<uint8_t>> HeroGrowth::jobChange(msg::SCMD1500& heroes, msg::SCMD1501& stats,
                                                        const HeroTables& tables, const msg::CCMD1564& request,
                                                        std::string& note) {
    const int32_t heroId = request.a_worldId ? request.a_worldId->value : 0;
    const int32_t cfgId = request.b_mercCfgId ? request.b_mercCfgId->value : 0;
    auto* hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(heroId));
    // Unset fields were read as 0, so a request without a config ends here too.
    if (!hero || cfgId < 1) {
        note = "job change of " + std::string(hero ? "hero " : "unknown hero ") + std::to_string(heroId) +
               " to config " + std::to_string(cfgId) + " refused";
        return {};
    }
    const int32_t before = valueOf(hero->b_mercCfgId);
    if (cfgId == before) {
        note =
            "job change of hero " + std::to_string(heroId) + " to its own config " + std::to_string(cfgId) + " refused";
        return {};
    }
    hero->b_mercCfgId = Socket::Int16(cfgId);
    note = "hero " + std::to_string(heroId) + " changed to config " + std::to_string(cfgId);
    auto answer = std::make_shared<msg::SCMD1564>();
    answer->a_worldId = Socket::Int32(heroId);
    answer->b_mercCfgId = Socket::Int16(cfgId);
    std::vector<std::vector<uint8_t>> frames;
    moveStats(stats, tables, *hero, before, valueOf(hero->c_lv), frames);
    frames.push_back(heroList(heroes));
    frames.push_back(frameOf(answer));
    return frames;
}

// Goes over the material slots twice: the first pass counts what is held and notes what to spend,
// the second spends it. A return from the first pass therefore leaves bag and heroes as they were.
// Then the level is capped if the star changed, the config is set and the stats follow.
std::vector<std::vector<uint8_t>> HeroGrowth::compose(msg::SCMD1500& heroes, msg::SCMD1501& stats, Bag& bag,
                                                      const HeroTables& tables, const GrowthTables& growth,
                                                      const msg::CCMD1520& request, std::string& note) {
    auto result = std::make_shared<msg::SCMD1520>();
    result->is_success = 0;
    auto* hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.id));
    const int32_t cfg = hero ? valueOf(hero->b_mercCfgId) : 0;
    // An unknown hero looks up config 0, for which load admits no recipe.
    auto recipe = growth.recipes.find(cfg);
    if (!hero || recipe == growth.recipes.end()) {
        note = "star-up of " + std::string(hero ? "hero without a recipe " : "unknown hero ") + std::to_string(request.id);
        return {frameOf(result)};
    }
    const int32_t level = valueOf(hero->c_lv);
    if (level < recipe->second.level) {
        note = "star-up of hero " + std::to_string(request.id) + " below level " + std::to_string(recipe->second.level);
        return {frameOf(result)};
    }
    // Every material is checked before any is spent.
    std::vector<int32_t> heroesSpent;
    std::map<int32_t, int64_t> itemsClaimed;  // two slots may name one item
    const auto& materials = recipe->second.materials;
    // Slots past the fifth are neither checked nor spent; the spending loop below has the same
    // bound and has to keep it.
    for (size_t i = 0; i < std::min(materials.size(), GrowthTables::MATERIAL_SLOTS); ++i) {
        const auto& m = materials[i];
        if (m.num <= 0) continue;
        int32_t held = 0;
        if (m.type == GrowthTables::Material::ITEM) {
            // What earlier slots claimed is deducted first. With 5 of an item in the bag and two
            // slots asking 3 each, the first claims 3, the second sees 2 left and the star-up is
            // refused; checked each alone, both would pass.
            const int64_t left = int64_t(bag.count(m.id)) - itemsClaimed[m.id];
            held = int32_t(std::clamp<int64_t>(left, 0, INT32_MAX));
            if (held >= m.num) itemsClaimed[m.id] += m.num;
        } else {
            // The search stops once the slot is filled. The hero being raised cannot pay for
            // itself, and one picked for an earlier slot is passed over: with three copies and two
            // slots asking 2 each, the second slot finds one and the star-up is refused.
            for (const auto& other : heroes.a_mercList) {
                if (held >= m.num) break;
                if (!other || other.get() == hero || valueOf(other->b_mercCfgId) != m.id ||
                    valueOf(other->d_chuzhan) != 0 || valueOf(other->h_lock) != 0 ||
                    std::find(heroesSpent.begin(), heroesSpent.end(), int32_t(other->a_mercId)) != heroesSpent.end())
                    continue;
                heroesSpent.push_back(int32_t(other->a_mercId));
                ++held;
            }
        }
        if (held < m.num) {
            note = "star-up of hero " + std::to_string(request.id) + " short of " +
                   (m.type == GrowthTables::Material::ITEM ? "item " : "heroes of config ") + std::to_string(m.id);
            return {frameOf(result)};
        }
    }
    std::vector<std::vector<uint8_t>> frames;
    Bag::Taken taken;
    // Nothing below refuses any more. The items of all slots gather in one Taken, from which their
    // frames are built together.
    for (size_t i = 0; i < std::min(materials.size(), GrowthTables::MATERIAL_SLOTS); ++i)
        if (materials[i].num > 0 && materials[i].type == GrowthTables::Material::ITEM)
            bag.take(materials[i].id, materials[i].num, taken);
    for (auto& frame : Bag::framesOf(taken)) frames.push_back(std::move(frame));
    if (!heroesSpent.empty()) {
        frames.push_back(frameOf(LevelUp::takeFodder(heroes, uint32_t(request.id), heroesSpent)));
        // `hero` points into the list that just lost entries, so it is fetched again before it is
        // written to.
        hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.id));
    }
    const int32_t to = recipe->second.to;
    const int32_t star = tables.starOf(to);
    // A config of the same star leaves the level alone. With a first cap of 50 for the new star, a
    // hero at level 60 ends at 50 and one at 40 stays at 40. A star without a row, or with a cap
    // of 0, sets no limit.
    if (star != tables.starOf(cfg)) {
        auto first = tables.breakthroughs.find(star);
        if (first != tables.breakthroughs.end() && first->second.defaultCap > 0)
            hero->c_lv = Socket::Int16(std::min(level, first->second.defaultCap));
    }
    hero->b_mercCfgId = Socket::Int16(to);
    note = "hero " + std::to_string(request.id) + " composed from config " + std::to_string(cfg) + " to " +
           std::to_string(to) + " for " + std::to_string(materials.size()) + " materials";
    result->is_success = 1;
    // Gets `level`, read before the cap, as hero->c_lv may be lower by now: for 60 capped to 50,
    // the record moves from level 60 on the old config to level 50 on the new one.
    moveStats(stats, tables, *hero, cfg, level, frames);
    frames.push_back(heroList(heroes));
    frames.push_back(frameOf(result));
    return frames;
}

bool HeroGrowth::deliverable(const msg::SCMD1500& heroes, const msg::CCMD1541& request) {
    // heroOf is called with a list it may change, so the const is cast away; the heroes are only
    // looked up and compared here.
    auto& list = const_cast<msg::SCMD1500&>(heroes);
    auto* taker = LevelUp::heroOf(list, static_cast<uint32_t>(request.a_id));
    auto* giver = LevelUp::heroOf(list, static_cast<uint32_t>(request.b_id));
    return taker && giver && taker != giver;
}

// Has to be asked before `deliver`, which resets the giver's figures: afterwards the parts that
// moved would cost 0.
int32_t HeroGrowth::transferItems(const msg::SCMD1500& heroes, const HeroTables& tables, const GrowthTables& growth,
                                  const msg::CCMD1541& request) {
    if (!deliverable(heroes, request)) return 0;
    auto& list = const_cast<msg::SCMD1500&>(heroes);
    const auto& taker = *LevelUp::heroOf(list, static_cast<uint32_t>(request.a_id));
    const auto& giver = *LevelUp::heroOf(list, static_cast<uint32_t>(request.b_id));
    int64_t items = 0;
    if (valueOf(request.h_normal) == 1) {
        // The receiver's level is not looked at, since `deliver` puts the giver back to level 1
        // whichever of the two is higher.
        if (valueOf(giver.c_lv) >= 2) items += growth.transferCost(GrowthTables::COST_LEVEL, valueOf(giver.c_lv));
        // Star and count are joined into one table value: a giver of star 5 with 3 breakthroughs
        // looks up 53.
        if (valueOf(giver.g_tupo) > valueOf(taker.g_tupo))
            items += growth.transferCost(GrowthTables::COST_BREAKTHROUGH,
                                         tables.starOf(valueOf(giver.b_mercCfgId)) * 10 + valueOf(giver.g_tupo));
    }
    if (valueOf(request.f_advance) == 1 && valueOf(giver.i_advan_lv) > valueOf(taker.i_advan_lv))
        items += growth.transferCost(GrowthTables::COST_ADVANCE, valueOf(giver.i_advan_lv));
    // Summed in 64 bits and cut to one full stack, so the result fits the return type.
    return int32_t(std::min<int64_t>(items, Bag::MAX_STACK));
}

std::vector<std::vector<uint8_t>> HeroGrowth::deliver(msg::SCMD1500& heroes, const msg::CCMD1541& request,
                                                      std::string& note) {
    auto* taker = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.a_id));
    auto* giver = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.b_id));
    if (!taker || !giver || taker == giver) {
        note = "transfer from hero " + std::to_string(request.b_id) + " to " + std::to_string(request.a_id) + " refused";
        return {heroList(heroes)};
    }
    // Experience belongs to its level, so both are copied or neither. At equal levels the receiver
    // keeps its own experience.
    if (valueOf(request.h_normal) == 1 && valueOf(giver->c_lv) > valueOf(taker->c_lv)) {
        taker->c_lv = giver->c_lv;
        taker->f_exp = giver->f_exp;
    }
    if (valueOf(request.h_normal) == 1) {
        // Merged apart from the level: a receiver at level 30 with 2 breakthroughs and a giver at
        // level 50 with 1 end at level 50 with 2 and level 1 with 0. The giver is reset after its
        // values are read.
        taker->g_tupo = Socket::Int8(std::max(valueOf(taker->g_tupo), valueOf(giver->g_tupo)));
        giver->c_lv = Socket::Int16(1);
        giver->f_exp = 0;
        giver->g_tupo = Socket::Int8(0);
    }
    if (valueOf(request.f_advance) == 1) {
        taker->i_advan_lv = Socket::Int8(std::max(valueOf(taker->i_advan_lv), valueOf(giver->i_advan_lv)));
        giver->i_advan_lv = Socket::Int8(0);
    }
    note = "growth of hero " + std::to_string(request.b_id) + " moved to hero " + std::to_string(request.a_id);
    return {heroList(heroes)};
}

int32_t GrowthTables::transferCost(int32_t kind, int32_t value) const {
    auto rows = transferCosts.find(kind);
    if (rows == transferCosts.end()) return 0;
    // Relies on the ascending order made by load. With rows (10, 1) and (20, 3), a value of 10
    // costs 1 and 11 costs 3, while 21 passes the last threshold and costs 0.
    for (const auto& [threshold, items] : rows->second)
        if (threshold >= value) return items;
    return 0;
}

GrowthTables GrowthTables::load(const std::string& dataFolder) {
    GrowthTables tables;
    pugi::xml_document doc;
    // Material lists by id, in their rows' order.
    std::map<int32_t, std::vector<Material>> lists;
    const std::string materials = (fs::path(dataFolder) / MATERIAL_TABLE).string();
    // Read ahead of the recipes, which copy their material list by id.
    if (readServedTable(materials, doc))
        for (const auto& item : doc.document_element().children("item"))
            lists[item.attribute("id").as_int()].push_back(
                {item.attribute("type").as_int(), item.attribute("item_id").as_int(), item.attribute("num").as_int()});
    const std::string composes = (fs::path(dataFolder) / COMPOSE_TABLE).string();
    if (readServedTable(composes, doc)) {
        int row = 0;
        for (const auto& item : doc.document_element().children("item")) {
            const int32_t from = item.attribute("mer1").as_int();
            const int32_t to = item.attribute("mer2").as_int();
            // The target is stored in a hero as an Int16, hence the upper bound. A missing
            // attribute reads as 0 and fails the same test; `row` counts from 0.
            if (from <= 0 || to <= 0 || to > 32767)
                throw std::runtime_error(composes + ": item " + std::to_string(row) +
                                         " needs mer1 and mer2 from 1 to 32767");
            auto list = lists.find(item.attribute("stuff_id").as_int());
            // emplace leaves an existing key alone, so a later row with the same mer1 is dropped.
            // A stuff_id without rows gives an empty material list.
            tables.recipes.emplace(from, Recipe{to, item.attribute("lv").as_int(),
                                                list == lists.end() ? std::vector<Material>{} : list->second});
            ++row;
        }
    }
    const std::string costs = (fs::path(dataFolder) / TRANSFER_TABLE).string();
    if (readServedTable(costs, doc)) {
        for (const auto& item : doc.document_element().children("item")) {
            const int32_t kind = item.attribute("id").as_int();
            tables.transferCosts[kind].emplace_back(item.attribute("num").as_int(),
                                                    std::max(0, item.attribute("item_num").as_int()));
            // Settles on the first level row whose item_id is not 0.
            if (kind == COST_LEVEL && tables.transferItem == 0)
                tables.transferItem = item.attribute("item_id").as_int();
        }
        // Pairs sort by threshold and then by items, so of two rows with one threshold
        // transferCost returns the smaller amount.
        for (auto& [kind, rows] : tables.transferCosts) std::stable_sort(rows.begin(), rows.end());
    }
    const auto values = readSystemValues(dataFolder);
    tables.itemPrice = std::max(0, systemValue(values, SYS_ITEM_PRICE));
    tables.jobChangePrice = std::max(0, systemValue(values, SYS_JOB_CHANGE_PRICE));
    return tables;
}

}  // namespace server::game
