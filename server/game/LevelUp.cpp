/*
 * Answers a level-up request by turning fodder heroes into experience for one hero, changing the
 * account's hero list and stat records in place. answer first checks the hero and the fodder and
 * adds up the experience without changing anything, then takeFodder removes the heroes and raise
 * applies the gain. The frames are built last, from the changed lists, so they show the state
 * after the rise. raise depends only on a hero, the stat records and an amount, so it also serves
 * gains that come without fodder.
 */
#include "server/game/LevelUp.h"

#include <algorithm>
#include <memory>
#include <set>

#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "server/game/HeroTables.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

// The pointer reaches into an object the list owns, so it holds only while that object stays in
// the list. Empty slots are passed over.
msg::SCMD1500Info* LevelUp::heroOf(msg::SCMD1500& heroes, uint32_t id) {
    for (const auto& hero : heroes.a_mercList)
        if (hero && hero->a_mercId == id) return hero.get();
    return nullptr;
}

// Each id is looked up in the list as it stands after the earlier removals, so a repeated id finds
// nothing the second time. With heroes 7, 8 and 9, hero 7 rising and the ids 8, 8, 7, only 8
// leaves.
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
        // The erase ends the iterator's use, so the id was copied into the answer's entry before
        // it.
        list.erase(fodder);
    }
    return removed;
}

// The hero's level and experience change even when it has no stat record; the record's part comes
// after and is skipped then. A hero without a level counts as level 1.
LevelUp::Raised LevelUp::raise(msg::SCMD1500Info& hero, msg::SCMD1501& stats, const HeroTables& tables,
                                int64_t gained) {
    Raised out;
    const int32_t cfg = hero.b_mercCfgId ? hero.b_mercCfgId->value : 0;
    out.from = hero.c_lv ? hero.c_lv->value : 1;
    // The cap depends on the hero's g_tupo as well as its configuration, and is worked out before
    // the gain is applied.
    const int32_t cap = tables.levelCap(cfg, hero.g_tupo ? hero.g_tupo->value : 0, MAX_LEVEL);
    const auto rise = tables.rise(cfg, out.from, hero.f_exp, cap, gained);
    out.to = rise.level;
    hero.f_exp = rise.exp;
    hero.c_lv = Socket::Int16(out.to);
    out.skills = tables.skillsOpened(cfg, out.from, out.to);
    // Without a break, the last record with the hero's id is the one used.
    for (const auto& r : stats.a_mercList)
        if (r && r->a_mercId == hero.a_mercId) out.record = r;
    if (!out.record) return out;
    auto& record = *out.record;
    // Taken before the tables move the record, since the record is changed in place and its old
    // values are gone afterwards.
    out.att = record.h_att;
    out.def = record.i_def;
    out.hp = record.e_maxHp;
    // The record's values beyond the tables' (gear, talents) stay as they were.
    tables.move(record, cfg, out.from, cfg, out.to);
    // The skills the new level opens join the hero's, at their first level.
    for (int32_t skill : out.skills) {
        // A skill already in the record is left alone, so it is neither listed twice nor set back
        // to level 1.
        const bool held = std::any_of(record.o_skill.begin(), record.o_skill.end(),
                                      [&](const auto& s) { return s && s->a_skillId && s->a_skillId->value == skill; });
        if (held) continue;
        auto entry = std::make_shared<msg::SCMD1501Skill>();
        entry->a_skillId = Socket::Int16(skill);
        record.o_skill.push_back(entry);
        // A skill has an entry in two lists, the skill itself and its level; both are added
        // together so that they stay matched.
        auto level = std::make_shared<msg::SCMD1501SkillLevel>();
        level->a_skillId = Socket::Int16(skill);
        level->b_level = Socket::Int16(1);
        record.p_skills_level.push_back(level);
    }
    return out;
}

// Every refusal returns before heroes or stats are changed, so a refused request costs the account
// nothing.
std::vector<std::vector<uint8_t>> LevelUp::answer(msg::SCMD1500& heroes, msg::SCMD1501& stats,
                                                  const HeroTables& tables, const msg::CCMD1511& request,
                                                  std::string& note) {
    auto result = std::make_shared<msg::SCMD1511>();
    if (!heroOf(heroes, request.a_mercId)) {
        note = "level-up of unknown hero " + std::to_string(request.a_mercId);
        result->a_result = NO_HERO;
        return {frameOf(result)};
    }
    // What the fodder give, as the client previews it; a locked one stops the level-up.
    int64_t gained = 0;
    // Each fodder hero pays once however often the request names it, which matches takeFodder
    // removing it once. The hero itself and unknown ids are passed over by the same tests in both
    // places.
    std::set<uint32_t> counted;
    for (int32_t id : request.b_mercArr) {
        const auto* fodder = heroOf(heroes, static_cast<uint32_t>(id));
        if (!fodder || fodder->a_mercId == request.a_mercId || !counted.insert(fodder->a_mercId).second) continue;
        if (fodder->h_lock && fodder->h_lock->value > 0) {
            note = "level-up of hero " + std::to_string(request.a_mercId) + " refused: fodder " + std::to_string(id) +
                   " is locked";
            result->a_result = LOCKED_FODDER;
            return {frameOf(result)};
        }
        // A fodder hero without a level counts as level 1, as the rising hero does in raise.
        gained += tables.fodderExp(fodder->b_mercCfgId ? fodder->b_mercCfgId->value : 0,
                                   fodder->c_lv ? fodder->c_lv->value : 1);
    }
    auto removed = takeFodder(heroes, request.a_mercId, request.b_mercArr);
    // Nothing was removed, so the lists are still as they came and the request can be refused
    // here.
    if (removed->a_mercList.empty()) {
        note = "level-up of hero " + std::to_string(request.a_mercId) + " without fodder of the account";
        result->a_result = NO_FODDER;
        return {frameOf(result)};
    }
    // The fodder's stats go with them.
    std::erase_if(stats.a_mercList, [&](const auto& r) {
        // Matches by the ids really removed, not by those requested, so the record of the rising
        // hero stays even if the request names it.
        return r && std::any_of(removed->a_mercList.begin(), removed->a_mercList.end(),
                                [&](const auto& gone) { return gone && gone->a_mercId == r->a_mercId; });
    });
    // Never null here: the hero was found at the start and takeFodder does not remove it.
    auto& hero = *heroOf(heroes, request.a_mercId);
    const auto raised = raise(hero, stats, tables, gained);
    const int32_t cfg = hero.b_mercCfgId ? hero.b_mercCfgId->value : 0;
    const int32_t oldLv = raised.from, newLv = raised.to;
    const auto& record = raised.record;
    auto details = std::make_shared<msg::SCMD1519>();
    // Old and new configuration are the same, as a level-up changes only the level.
    details->a_old_cfg = Socket::Int16(cfg);
    details->b_new_cfg = Socket::Int16(cfg);
    details->c_old_lv = Socket::Int16(oldLv);
    details->d_new_lv = Socket::Int16(newLv);
    details->k_skills = raised.skills;
    // Without a stat record the details keep the message's own initial values for the stats. The
    // old values come from raise's copies, the new ones from the record it has already moved.
    if (record) {
        details->e_old_att = raised.att;
        details->g_old_def = raised.def;
        details->i_old_hp = raised.hp;
        details->f_new_att = record->h_att;
        details->h_new_def = record->i_def;
        details->j_new_hp = record->e_maxHp;
    }
    note = "hero " + std::to_string(request.a_mercId) + " gained " + std::to_string(gained) + " experience, level " +
           std::to_string(oldLv) + " to " + std::to_string(newLv) + " with " + std::to_string(hero.f_exp) + " in it";
    result->a_result = DONE;
    // A pointer that owns nothing: frameOf takes a shared pointer, but heroes belongs to the
    // caller and must not be deleted here. It is used only while this call runs.
    auto list1500 = std::shared_ptr<msg::SCMD1500>(std::shared_ptr<msg::SCMD1500>{}, &heroes);
    std::vector<std::vector<uint8_t>> frames = {frameOf(removed)};
    if (record) {
        auto changed = std::make_shared<msg::SCMD1501>();
        // Carries the one changed record instead of the account's whole list.
        changed->a_mercList = {record};
        frames.push_back(frameOf(changed));
    }
    frames.push_back(frameOf(list1500));
    frames.push_back(frameOf(details));
    frames.push_back(frameOf(result));
    return frames;
}

}  // namespace server::game
