#include "server/game/LevelUp.h"

#include <algorithm>
#include <memory>

#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

msg::SCMD1500Info* LevelUp::heroOf(msg::SCMD1500& heroes, uint32_t id) {
    for (const auto& hero : heroes.a_mercList)
        if (hero && hero->a_mercId == id) return hero.get();
    return nullptr;
}

std::shared_ptr<msg::SCMD1502> LevelUp::takeFodder(msg::SCMD1500& heroes, uint32_t heroId,
                                                   const std::vector<int32_t>& ids) {
    auto& list = heroes.a_mercList;
    auto removed = std::make_shared<msg::SCMD1502>();
    removed->a_mercList.clear();
    for (int32_t id : ids) {
        const auto fodder = std::find_if(list.begin(), list.end(), [id](const auto& h) {
            return h && h->a_mercId == static_cast<uint32_t>(id);
        });
        if (fodder == list.end() || (*fodder)->a_mercId == heroId) continue;
        auto gone = std::make_shared<msg::SCMD1502Merc>();
        gone->a_mercId = (*fodder)->a_mercId;
        removed->a_mercList.push_back(gone);
        list.erase(fodder);
    }
    return removed;
}

std::vector<std::vector<uint8_t>> LevelUp::answer(msg::SCMD1500& heroes, const msg::CCMD1511& request,
                                                  std::string& note) {
    auto result = std::make_shared<msg::SCMD1511>();
    if (!heroOf(heroes, request.a_mercId)) {
        note = "level-up of unknown hero " + std::to_string(request.a_mercId);
        result->a_result = NO_HERO;
        return {frameOf(result)};
    }
    auto removed = takeFodder(heroes, request.a_mercId, request.b_mercArr);
    if (removed->a_mercList.empty()) {
        note = "level-up of hero " + std::to_string(request.a_mercId) + " without fodder of the account";
        result->a_result = NO_FODDER;
        return {frameOf(result)};
    }
    auto& hero = *heroOf(heroes, request.a_mercId);
    const int32_t cfg = hero.b_mercCfgId ? hero.b_mercCfgId->value : 0;
    const int32_t oldLv = hero.c_lv ? hero.c_lv->value : 1;
    const auto gained = static_cast<int32_t>(removed->a_mercList.size());
    const int32_t newLv = std::min(MAX_LEVEL, oldLv + gained);
    hero.c_lv = Socket::Int16(newLv);
    hero.f_exp = 0;
    auto details = std::make_shared<msg::SCMD1519>();
    details->a_old_cfg = Socket::Int16(cfg);
    details->b_new_cfg = Socket::Int16(cfg);
    details->c_old_lv = Socket::Int16(oldLv);
    details->d_new_lv = Socket::Int16(newLv);
    details->k_skills.clear();
    note = "hero " + std::to_string(request.a_mercId) + " rose from level " + std::to_string(oldLv) + " to " +
           std::to_string(newLv);
    result->a_result = DONE;
    auto list1500 = std::shared_ptr<msg::SCMD1500>(std::shared_ptr<msg::SCMD1500>{}, &heroes);
    return {frameOf(removed), frameOf(list1500), frameOf(details), frameOf(result)};
}

}  // namespace server::game
