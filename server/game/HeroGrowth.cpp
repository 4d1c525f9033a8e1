#include "server/game/HeroGrowth.h"

#include <algorithm>
#include <memory>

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
#include "server/game/HeroTables.h"
#include "server/game/LevelUp.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

namespace {

std::vector<uint8_t> heroList(msg::SCMD1500& heroes) {
    return frameOf(std::shared_ptr<msg::SCMD1500>(std::shared_ptr<msg::SCMD1500>{}, &heroes));
}

// A hero taking another config keeps its level: its stats record follows the
// tables from the old config to the new one, and goes out ahead of the hero list
// (the hero store takes the list after the stats). No frame without a record.
void moveStats(msg::SCMD1501& stats, const HeroTables& tables, const msg::SCMD1500Info& hero, int32_t fromCfg,
               std::vector<std::vector<uint8_t>>& frames) {
    for (const auto& record : stats.a_mercList) {
        if (!record || record->a_mercId != hero.a_mercId) continue;
        const int32_t level = valueOf(hero.c_lv);
        tables.move(*record, fromCfg, level, valueOf(hero.b_mercCfgId), level);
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
    result->a_result = Socket::Int8(REFUSED);
    auto* hero = LevelUp::heroOf(heroes, request.a_mercId);
    const int32_t done = hero && hero->g_tupo ? hero->g_tupo->value : 0;
    if (!hero || done >= MAX_BREAKTHROUGHS) {
        note = "breakthrough of " + std::string(hero ? "hero at its last breakthrough " : "unknown hero ") +
               std::to_string(request.a_mercId);
        return {frameOf(result)};
    }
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
    return {frameOf(removed), heroList(heroes), frameOf(result)};
}

std::vector<std::vector<uint8_t>> HeroGrowth::jobChange(msg::SCMD1500& heroes, msg::SCMD1501& stats,
                                                        const HeroTables& tables, const msg::CCMD1564& request,
                                                        std::string& note) {
    const int32_t heroId = request.a_worldId ? request.a_worldId->value : 0;
    const int32_t cfgId = request.b_mercCfgId ? request.b_mercCfgId->value : 0;
    auto* hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(heroId));
    if (!hero || cfgId < 1) {
        note = "job change of " + std::string(hero ? "hero " : "unknown hero ") + std::to_string(heroId) +
               " to config " + std::to_string(cfgId) + " refused";
        return {};
    }
    const int32_t before = valueOf(hero->b_mercCfgId);
    hero->b_mercCfgId = Socket::Int16(cfgId);
    note = "hero " + std::to_string(heroId) + " changed to config " + std::to_string(cfgId);
    auto answer = std::make_shared<msg::SCMD1564>();
    answer->a_worldId = Socket::Int32(heroId);
    answer->b_mercCfgId = Socket::Int16(cfgId);
    std::vector<std::vector<uint8_t>> frames;
    moveStats(stats, tables, *hero, before, frames);
    frames.push_back(heroList(heroes));
    frames.push_back(frameOf(answer));
    return frames;
}

std::vector<std::vector<uint8_t>> HeroGrowth::compose(msg::SCMD1500& heroes, msg::SCMD1501& stats,
                                                      const HeroTables& tables, const msg::CCMD1520& request,
                                                      const std::map<int32_t, int32_t>& recipes, std::string& note) {
    auto result = std::make_shared<msg::SCMD1520>();
    result->is_success = 0;
    auto* hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.id));
    const int32_t cfg = hero ? valueOf(hero->b_mercCfgId) : 0;
    auto recipe = recipes.find(cfg);
    if (!hero || recipe == recipes.end()) {
        note = "star-up of " + std::string(hero ? "hero without a recipe " : "unknown hero ") + std::to_string(request.id);
        return {frameOf(result)};
    }
    hero->b_mercCfgId = Socket::Int16(recipe->second);
    note = "hero " + std::to_string(request.id) + " composed from config " + std::to_string(cfg) + " to " +
           std::to_string(recipe->second);
    result->is_success = 1;
    std::vector<std::vector<uint8_t>> frames;
    moveStats(stats, tables, *hero, cfg, frames);
    frames.push_back(heroList(heroes));
    frames.push_back(frameOf(result));
    return frames;
}

std::vector<std::vector<uint8_t>> HeroGrowth::deliver(msg::SCMD1500& heroes, const msg::CCMD1541& request,
                                                      std::string& note) {
    auto* taker = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.a_id));
    auto* giver = LevelUp::heroOf(heroes, static_cast<uint32_t>(request.b_id));
    if (!taker || !giver || taker == giver) {
        note = "transfer from hero " + std::to_string(request.b_id) + " to " + std::to_string(request.a_id) + " refused";
        return {heroList(heroes)};
    }
    if (valueOf(request.h_normal) == 1 && valueOf(giver->c_lv) > valueOf(taker->c_lv)) {
        taker->c_lv = giver->c_lv;
        taker->f_exp = giver->f_exp;
    }
    if (valueOf(request.h_normal) == 1) {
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

}  // namespace server::game
