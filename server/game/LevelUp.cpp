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

std::vector<std::vector<uint8_t>> LevelUp::answer(msg::SCMD1500& heroes, const msg::CCMD1511& request,
                                                  std::string& note) {
    auto& list = heroes.a_mercList;
    auto find = [&list](uint32_t id) {
        return std::find_if(list.begin(), list.end(), [id](const auto& h) { return h && h->a_mercId == id; });
    };
    auto result = std::make_shared<msg::SCMD1511>();
    if (find(request.a_mercId) == list.end()) {
        note = "level-up of unknown hero " + std::to_string(request.a_mercId);
        result->a_result = NO_HERO;
        return {frameOf(result)};
    }
    auto removed = std::make_shared<msg::SCMD1502>();
    removed->a_mercList.clear();
    for (int32_t id : request.b_mercArr) {
        const auto fodder = find(static_cast<uint32_t>(id));
        if (fodder == list.end() || (*fodder)->a_mercId == request.a_mercId) continue;
        auto gone = std::make_shared<msg::SCMD1502Merc>();
        gone->a_mercId = (*fodder)->a_mercId;
        removed->a_mercList.push_back(gone);
        list.erase(fodder);
    }
    if (removed->a_mercList.empty()) {
        note = "level-up of hero " + std::to_string(request.a_mercId) + " without fodder of the account";
        result->a_result = NO_FODDER;
        return {frameOf(result)};
    }
    auto& hero = **find(request.a_mercId);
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
