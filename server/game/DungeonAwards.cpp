/*
 * Works out what won runs of a chapter dungeon give. Loading joins the tables step by step:
 * monsters give groups their worth, and groups give it to the dungeons they are placed in, after
 * which the drop table adds goods and heroes. At run time give scales the experience and gold by
 * the number of runs and picks the drops by run number, so the same run number yields the same
 * drop. It counts no wins itself; the caller passes the first run's number and moves its own count
 * on.
 */
#include "server/game/DungeonAwards.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/DungeonLevels.h"
#include "server/game/GameData.h"

namespace server::game {

namespace {

// The whole numbers of a comma list, leaving out what reads as 0 (as the client does).
std::vector<int32_t> idsOf(const std::string& list) {
    // Order and repeats are kept: "3,0,5,3" gives 3, 5, 3.
    std::vector<int32_t> ids;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, ',');) {
        const int32_t id = runtime::Value(part).toInt();
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

// A binary table's rows; a key shared by several rows holds them as a list.
void forEachRow(const std::string& path, const std::function<void(const runtime::Value&)>& each) {
    forEachServedRow(path, [&](const runtime::Value& row) {
        if (!row.isArray()) return each(row);
        for (size_t i = 0; i < row.length(); ++i) each(row.at(i));
    });
}

}  // namespace

DungeonAwards DungeonAwards::load(const std::string& dataFolder, const DungeonLevels& chapters) {
    namespace fs = std::filesystem;
    const fs::path folder(dataFolder);
    struct Worth {
        int64_t exp = 0, gold = 0;
    };
    // Built first, because the group sums below look their monsters up here.
    std::map<int32_t, Worth> monsters;
    const std::string monsterPath = (folder / MONSTERS).string();
    forEachRow(monsterPath, [&](const runtime::Value& row) {
        const Worth worth{row.get("exp").toInt(), row.get("gold").toInt()};
        if (worth.exp < 0 || worth.gold < 0)
            throw std::runtime_error(monsterPath + ": monster " + row.get("id").toString() +
                                     " gives an exp or gold below 0");
        monsters[row.get("id").toInt()] = worth;
    });
    std::map<int32_t, Worth> groups;
    forEachRow((folder / GROUPS).string(), [&](const runtime::Value& row) {
        Worth sum;
        // A monster listed twice counts twice, and an id without a monster row adds nothing.
        for (const int32_t monster : idsOf(row.get("monsterList").toString())) {
            auto found = monsters.find(monster);
            if (found == monsters.end()) continue;
            sum.exp += found->second.exp;
            sum.gold += found->second.gold;
        }
        groups[row.get("id").toInt()] = sum;
    });
    DungeonAwards table;
    // Indexing creates an empty award for the dungeon. The steps below only fill awards that
    // exist, so this line decides which dungeons of() knows, even those that end up giving
    // nothing.
    for (const auto& [copy, level] : chapters.levels) table.awards[copy];
    forEachRow((folder / PLACEMENTS).string(), [&](const runtime::Value& row) {
        auto award = table.awards.find(row.get("id").toInt());
        auto group = groups.find(row.get("mgId").toInt());
        if (award == table.awards.end() || group == groups.end()) return;
        // Added, not assigned, as a dungeon can have several groups placed in it.
        award->second.exp += group->second.exp;
        award->second.gold += group->second.gold;
    });
    pugi::xml_document drops;
    if (readServedTable((folder / DROPS).string(), drops))
        for (const auto& item : drops.document_element().children("item")) {
            auto award = table.awards.find(item.attribute("id").as_int());
            if (award == table.awards.end()) continue;
            // Assigned, so a later item with the same id replaces the earlier lists.
            award->second.goods = idsOf(item.attribute("goods").as_string());
            award->second.heroes = idsOf(item.attribute("merc").as_string());
        }
    return table;
}

const DungeonAwards::Award* DungeonAwards::of(int32_t copy) const {
    auto found = awards.find(copy);
    return found == awards.end() ? nullptr : &found->second;
}

namespace {

int32_t inTurn(const std::vector<int32_t>* drops, int64_t run) {
    // An empty list has to leave here, since the modulo below would divide by zero.
    if (!drops || drops->empty() || run < 0) return 0;
    // With 3 drops, run 7 takes index 7 % 3 = 1, the second drop.
    return (*drops)[static_cast<size_t>(run % static_cast<int64_t>(drops->size()))];
}

// One row a drop, counted, in the order of its first drop.
template <typename Drop>
std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2003AwardGet>> rows(int64_t firstRun, int32_t times, Drop drop) {
    std::map<int32_t, int32_t> dropped;
    std::vector<int32_t> order;
    for (int32_t n = 0; n < times; ++n)
        if (const int32_t id = drop(firstRun + n); id != 0 && dropped[id]++ == 0) order.push_back(id);
    std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2003AwardGet>> out;
    for (const int32_t id : order) {
        auto got = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
        got->a_cfgId = Socket::Int16(static_cast<int16_t>(id));
        got->b_num = dropped[id];
        out.push_back(std::move(got));
    }
    return out;
}

}  // namespace

int32_t DungeonAwards::dropOf(int32_t copy, int64_t run) const {
    const Award* award = of(copy);
    return inTurn(award ? &award->goods : nullptr, run);
}

int32_t DungeonAwards::heroOf(int32_t copy, int64_t run) const {
    const Award* award = of(copy);
    return inTurn(award ? &award->heroes : nullptr, run);
}

bool DungeonAwards::give(Socket::minorFightCmd::SCMD2003& result, int32_t copy, int64_t firstRun, int32_t times) const {
    const Award* award = of(copy);
    if (!award) return false;
    const auto total = [times](int64_t each) {
        // A negative times counts as 0, and the total stops at the unsigned field's maximum.
        return static_cast<uint32_t>(std::clamp<int64_t>(each * std::max(times, 0), 0, UINT32_MAX));
    };
    result.h1_exp = total(award->exp);
    // The heroes' experience sits in a signed field with a lower bound, so 3,000,000,000 stays
    // whole in h1_exp and becomes 2,147,483,647 here.
    result.p_role_exp = static_cast<int32_t>(std::min<int64_t>(result.h1_exp, INT32_MAX));
    result.e_gold = total(award->gold);
    // Replaces the goods already in the result, and the next line does the same for heroes.
    result.k_goods = rows(firstRun, times, [&](int64_t run) { return dropOf(copy, run); });
    result.j_yl = rows(firstRun, times, [&](int64_t run) { return heroOf(copy, run); });
    return true;
}

}  // namespace server::game
