#include "server/game/HeroGrowth.h"

#include <memory>

#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1564.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "server/game/LevelUp.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

namespace {

std::vector<uint8_t> heroList(msg::SCMD1500& heroes) {
    return frameOf(std::shared_ptr<msg::SCMD1500>(std::shared_ptr<msg::SCMD1500>{}, &heroes));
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

std::vector<std::vector<uint8_t>> HeroGrowth::jobChange(msg::SCMD1500& heroes, const msg::CCMD1564& request,
                                                        std::string& note) {
    const int32_t heroId = request.a_worldId ? request.a_worldId->value : 0;
    const int32_t cfgId = request.b_mercCfgId ? request.b_mercCfgId->value : 0;
    auto* hero = LevelUp::heroOf(heroes, static_cast<uint32_t>(heroId));
    if (!hero || cfgId < 1) {
        note = "job change of " + std::string(hero ? "hero " : "unknown hero ") + std::to_string(heroId) +
               " to config " + std::to_string(cfgId) + " refused";
        return {};
    }
    hero->b_mercCfgId = Socket::Int16(cfgId);
    note = "hero " + std::to_string(heroId) + " changed to config " + std::to_string(cfgId);
    auto answer = std::make_shared<msg::SCMD1564>();
    answer->a_worldId = Socket::Int32(heroId);
    answer->b_mercCfgId = Socket::Int16(cfgId);
    return {heroList(heroes), frameOf(answer)};
}

}  // namespace server::game
