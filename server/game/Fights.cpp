/*
 * Fights the battles of a walk on the server and writes each as a record of stamped actions for
 * the client to play. The role's line-up becomes the heroes, the data's fight supplies the
 * defenders, and every strike goes through one routine that draws its luck from a seed. A plain
 * battle is fought to its end in one call, while a hand fight is kept between calls and moves on
 * one turn for each choice of skills. Heroes' hit points carry over from fight to fight within a
 * walk, and so does the team's anger. A run sets the anger first, then each part of a walk is
 * started before its battles are asked for.
 */
#include "server/game/Fights.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "core/Config/ConfigProcessor.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100InitSkill.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fight = Socket::minorFightCmd;

// Without the file the table stays empty and no skill has a cooldown; a file that does not decode
// throws, with its path in the message.
SkillTurns SkillTurns::load(const std::string& dataFolder) {
    SkillTurns turns;
    const std::string path = (std::filesystem::path(dataFolder) / TABLE).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return turns;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ByteArray data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    try {
        auto table = Config::ConfigProcessor::decodeTable(data, "skillMain.cfg");
        for (const auto& key : table->keys()) {
            const runtime::Value row = table->get(key);
            const int32_t id = row.get("id").toInt();
            const Turns skill{std::max(0, row.get("init_turn").toInt()), std::max(0, row.get("turn").toInt())};
            // Only skills that wait at some time get a row, so a lookup that finds nothing means
            // no cooldown.
            if (id > 0 && (skill.atStart > 0 || skill.afterUse > 0)) turns.rows[id] = skill;
        }
    } catch (const runtime::Error& e) {
        throw std::runtime_error("the skill table " + path + " does not read: " + e.message());
    }
    return turns;
}

// Joins the two lists by hero id: who stands in the team and where comes from the first, the
// fighting figures from the second. A team member without a record in the second is left out, so
// the result can be empty.
std::vector<Fights::Hero> Fights::lineUp(const Socket::yinglingCmd::SCMD1500& heroes,
                                         const Socket::yinglingCmd::SCMD1501& stats) {
    std::vector<const Socket::yinglingCmd::SCMD1500Info*> team;
    for (const auto& hero : heroes.a_mercList)
        if (hero && valueOf(hero->d_chuzhan) == 1) team.push_back(hero.get());
    // The stable sort keeps heroes that share a position in the order of the list.
    std::stable_sort(team.begin(), team.end(), [](auto* a, auto* b) { return valueOf(a->e_pos) < valueOf(b->e_pos); });
    // With nobody marked for the team, the first hero of the list goes alone.
    if (team.empty() && !heroes.a_mercList.empty() && heroes.a_mercList.front())
        team.push_back(heroes.a_mercList.front().get());
    std::vector<Hero> out;
    for (const auto* member : team) {
        for (const auto& record : stats.a_mercList) {
            if (!record || record->a_mercId != member->a_mercId) continue;
            Hero hero;
            hero.id = int32_t(member->a_mercId);
            hero.cfg = valueOf(member->b_mercCfgId);
            hero.level = valueOf(member->c_lv);
            // The maximum is raised to at least 1 first, because clamping needs an upper bound
            // that is not below the lower one.
            hero.maxHp = std::max(1, record->e_maxHp);
            hero.hp = std::clamp(record->d_hp, 0, hero.maxHp);
            hero.advance = valueOf(member->i_advan_lv);
            takeStats(hero, stats);
            out.push_back(std::move(hero));
            break;
        }
    }
    return out;
}

// Refreshes attack, defence and skills of a hero already built, leaving hit points and level
// alone. Without a record for the hero's id it returns false and changes nothing.
bool Fights::takeStats(Hero& hero, const Socket::yinglingCmd::SCMD1501& stats) {
    for (const auto& record : stats.a_mercList) {
        if (!record || int32_t(record->a_mercId) != hero.id) continue;
        hero.attack = std::max(1, record->h_att);
        hero.defence = std::max(0, record->i_def);
        hero.skills.clear();
        // A skill's index in this list is its cooldown slot later on. Entries without a positive
        // id are dropped, so the skills behind them move up.
        for (const auto& skill : record->o_skill)
            if (skill && valueOf(skill->a_skillId) > 0) hero.skills.push_back(valueOf(skill->a_skillId));
        return true;
    }
    return false;
}

namespace {

template <class Skill>
std::vector<std::shared_ptr<Skill>> skillsOf(const std::vector<int32_t>& ids) {
    std::vector<std::shared_ptr<Skill>> out;
    for (int32_t id : ids) {
        auto skill = std::make_shared<Skill>();
        skill->a_id = Socket::Int16(static_cast<int16_t>(id));
        out.push_back(std::move(skill));
    }
    return out;
}

}  // namespace

// Reduces the walk to its first battle event; a walk without one ends up with no events at all.
void Fights::keepFirstBattle(fight::SCMD20000& walk) {
    std::vector<std::shared_ptr<fight::SCMD20000Event>> kept;
    for (const auto& event : walk.c_events)
        if (event && valueOf(event->b_type) == fight::SCMD20000Event::TYPE_BATTLE) {
            kept.push_back(event);
            break;
        }
    walk.c_events = std::move(kept);
}

// The anger is counted in hundredths of the maximum's unit: with a maximum of 5 it runs from 0 to
// 500. A maximum of 0 or less falls back to the default.
void Fights::enterRun(int32_t startAnger, int32_t maxAnger) {
    mMaxAnger = maxAnger > 0 ? maxAnger : DEFAULT_MAX_ANGER;
    mAnger = std::clamp(startAnger, 0, mMaxAnger * 100);
}

void Fights::startWalk(fight::SCMD20000& walk, const std::vector<Hero>& heroes) {
    // Only the battles this part shows are kept: ids the client makes up are fought, not kept.
    mPartBattles.clear();
    mFirstBattle = 0;
    for (const auto& event : walk.c_events)
        if (event && valueOf(event->b_type) == fight::SCMD20000Event::TYPE_BATTLE) {
            // A null record marks a battle that is shown but not yet fought; battle() fills it in.
            mPartBattles.emplace(static_cast<int32_t>(event->c_key), nullptr);
            if (mFirstBattle == 0) mFirstBattle = static_cast<int32_t>(event->c_key);
        }
    // A walk's later parts carry no heroes: they go on with those walking.
    if (walk.a_attenders.empty() || heroes.empty()) return;
    // Only a walk that brings its own heroes gets here. It drops the hit points carried from the
    // last walk and any hand fight still open.
    mWalkHp.clear();
    mHand = {};
    walk.a_attenders.clear();
    for (const auto& hero : heroes) {
        auto unit = std::make_shared<fight::SCMD20000Init>();
        unit->a_Id = hero.id;
        unit->b_cfgId = Socket::Int16(static_cast<int16_t>(hero.cfg));
        unit->c_hp = hero.hp;
        unit->d_lev = Socket::Int16(static_cast<int16_t>(hero.level));
        unit->e_maxHp = hero.maxHp;
        unit->f_advanLv = Socket::Int8(static_cast<int8_t>(hero.advance));
        unit->g_skills = skillsOf<fight::SCMD2100InitSkill>(hero.skills);
        walk.a_attenders.push_back(std::move(unit));
        mWalkHp[hero.id] = hero.hp;
    }
}

// Heroes are placed before defenders, and that order is also the order in which units strike and
// the one in which heroes pick their target.
std::vector<Fights::Unit> Fights::unitsOf(const fight::SCMD2100& data, const std::vector<Hero>& heroes) const {
    std::vector<Unit> units;
    for (const auto& hero : heroes) {
        Unit unit;
        unit.id = hero.id;
        unit.cfg = hero.cfg;
        unit.account = mAccount;
        unit.level = hero.level;
        unit.maxHp = hero.maxHp;
        auto walked = mWalkHp.find(hero.id);
        // The hit points left by the last fight win over those of the line-up: a hero who came out
        // with 40 of 100 starts here with 40, and one who fell starts with 0 and does not act.
        unit.hp = walked == mWalkHp.end() ? hero.hp : walked->second;
        unit.attack = hero.attack;
        unit.defence = hero.defence;
        unit.advance = hero.advance;
        unit.skills = hero.skills;
        unit.hero = true;
        for (size_t slot = 0; slot < SLOTS && slot < unit.skills.size(); ++slot)
            if (auto turns = mTurns.rows.find(unit.skills[slot]); turns != mTurns.rows.end())
                unit.cds[slot] = turns->second.atStart;
        units.push_back(std::move(unit));
    }
    // The defenders: the data's units of no player (its own heroes stand for the attackers).
    int32_t attackers = 0;
    // The first account other than 0 is taken as the attacking side. With units of accounts 7, 7,
    // 0 and 9, the two of account 7 are skipped and the other two become defenders.
    for (const auto& init : data.b_inits)
        if (init && init->e_accountId != 0 && attackers == 0) attackers = init->e_accountId;
    for (const auto& init : data.b_inits) {
        if (!init || (init->e_accountId != 0 && init->e_accountId == attackers)) continue;
        Unit unit;
        unit.id = init->b_battleId;
        unit.cfg = valueOf(init->c_cfgId);
        unit.account = init->e_accountId;
        unit.level = std::max(1, valueOf(init->f_lev));
        unit.maxHp = std::max(1, init->g_maxHp);
        unit.hp = std::clamp(init->d_hp, 0, unit.maxHp);
        // The defenders' attack is made up from their level: level 10 strikes with 30.
        unit.attack = unit.level * 3;
        for (const auto& skill : init->i_skills)
            if (skill) unit.skills.push_back(valueOf(skill->a_id));
        units.push_back(std::move(unit));
    }
    return units;
}

// A side without units counts as fallen, so a fight without defenders is won before the first
// strike.
bool Fights::sideAlive(const Fight& fight, bool heroes) {
    return std::any_of(fight.units.begin(), fight.units.end(),
                       [&](const Unit& u) { return u.hero == heroes && u.hp > 0; });
}

// One strike of one unit: picks a target, takes its hit points and appends the action to the
// record. With nobody left to hit it returns false before touching the stamp or the draw counter.
bool Fights::act(Fight& fight, Unit& actor, int32_t skill, double strength, int16_t& stamp, fight::SCMD2100& into) {
    std::vector<Unit*> targets;
    for (auto& unit : fight.units)
        if (unit.hero != actor.hero && unit.hp > 0) targets.push_back(&unit);
    if (targets.empty()) return false;
    // The seed is made of the fight, the account and a counter that rises with each strike, so the
    // same fight fought from the same state gives the same figures, while its strikes differ from
    // one another.
    std::seed_seq seq{uint32_t(fight.id), uint32_t(mAccount), fight.draws++};
    std::mt19937 random(seq);
    // Heroes strike the first defender standing; defenders any hero.
    Unit& target = actor.hero ? *targets.front() : *targets[random() % targets.size()];
    // A spread of 90 to 110 percent.
    const int32_t spread = 90 + int32_t(random() % 21);
    // At a spread of 100, a hero with attack 50 and strength 1.5 does 75, less half of a defence
    // of 30, which is 60. A defender with attack 30 against a defence of 20 does 30 less a
    // quarter, which is 25. At least 1 gets through.
    const int32_t damage =
        std::max(1, int32_t(actor.attack * strength * spread / 100) - (actor.hero ? target.defence / 2 : target.defence / 4));
    // The hit points stop at 0, yet the full figure is still reported: 60 damage on a target with
    // 40 left is sent as -40 hit points and -60 damage.
    const int32_t applied = std::min(damage, target.hp);
    target.hp -= applied;
    auto action = std::make_shared<fight::SCMD2100Action>();
    // Raised before use, so the first action has stamp 1, after the units' own entries at 0. The
    // caller's counter runs on through the whole record.
    action->a_timestamp = Socket::Int16(++stamp);
    action->b_battleId = actor.id;
    action->c_skillId = Socket::Int16(static_cast<int16_t>(skill));
    action->d_damageHp = 0;
    action->f_buffs.clear();
    action->e_hits.clear();
    auto hit = std::make_shared<fight::SCMD2100Hit>();
    hit->a_battleId = target.id;
    hit->b_damageHp = -applied;
    hit->c_status = Socket::Int8(0);
    // Signed as the hit point change: the client shows a positive figure as a gain.
    hit->d_dmg = -damage;
    action->e_hits.push_back(std::move(hit));
    into.c_actions.push_back(std::move(action));
    // The notice shares the action's stamp, so the bar moves as the action plays.
    const int32_t gain = actor.hero ? std::clamp(mMaxAnger * 100 - mAnger, 0, ANGER_PER_ACTION) : 0;
    if (gain > 0) {
        mAnger += gain;
        auto notice = std::make_shared<fight::SCMD2100ON>();
        notice->a_timestamp = Socket::Int16(stamp);
        notice->b_type = Socket::Int8(fight::SCMD2100ON::TYPE_ANGER);
        // The team goes in the upper 16 bits and the gain in the lower ones; a gain of 50 for a
        // team numbered 1 would read 65536 + 50 = 65586.
        notice->c_arg = int32_t(uint32_t(TEAM) << 16 | uint32_t(gain));
        into.g_otherNotice.push_back(std::move(notice));
    }
    return true;
}

// Takes the units as they stand now, so it has to be called before the first strike: the actions
// appended later count down from these hit points.
std::shared_ptr<fight::SCMD2100> Fights::record(const Fight& fight, int32_t kind) const {
    auto out = std::make_shared<fight::SCMD2100>();
    out->a_battleId = fight.id;
    out->i_type = Socket::Int8(static_cast<int8_t>(kind));
    out->j_turn = Socket::Int16(static_cast<int16_t>(std::max(1, fight.turn)));
    // Marked as the last turn from the start; a hand fight that goes on overwrites this.
    out->k_next_turn = Socket::Int16(static_cast<int16_t>(fight::SCMD2100::FIGHT_OVER));
    out->e_isWin = Socket::Int8(0);
    out->d_buffDamages.clear();
    out->b_inits.clear();
    out->c_actions.clear();
    out->f_names.clear();
    out->g_otherNotice.clear();
    out->h_auras.clear();
    out->l_skill_cd.clear();
    // The attackers' entry names their team, which the anger notices address.
    auto attackers = std::make_shared<fight::SCMD2100Name>();
    attackers->a_accountId = mAccount;
    attackers->b_name = mName;
    attackers->c_TeamId = Socket::Int8(static_cast<int8_t>(TEAM));
    out->f_names.push_back(std::move(attackers));
    for (const auto& unit : fight.units) {
        auto init = std::make_shared<fight::SCMD2100Init>();
        init->a_timestamp = Socket::Int16(0);
        init->b_battleId = unit.id;
        init->c_cfgId = Socket::Int16(static_cast<int16_t>(unit.cfg));
        init->d_hp = unit.hp;
        init->e_accountId = unit.account;
        init->f_lev = Socket::Int16(static_cast<int16_t>(unit.level));
        init->g_maxHp = unit.maxHp;
        init->h_advanLv = Socket::Int8(static_cast<int8_t>(unit.advance));
        init->i_skills = skillsOf<fight::SCMD2100InitSkill>(unit.skills);
        out->b_inits.push_back(std::move(init));
    }
    return out;
}

// Stores the heroes' hit points for the next unitsOf(); the defenders' end with their fight.
void Fights::remember(const Fight& fight) {
    for (const auto& unit : fight.units)
        if (unit.hero) mWalkHp[unit.id] = unit.hp;
}

void Fights::carryCooldowns(const Fight& fight, fight::SCMD2100& record) {
    record.l_skill_cd.clear();
    for (const auto& unit : fight.units) {
        if (!unit.hero) continue;
        auto cd = std::make_shared<fight::SCMD2100SkillCD>();
        cd->a_id = unit.id;
        cd->b_cd1 = Socket::Int8(static_cast<int8_t>(unit.cds[0]));
        cd->c_cd2 = Socket::Int8(static_cast<int8_t>(unit.cds[1]));
        cd->d_cd3 = Socket::Int8(static_cast<int8_t>(unit.cds[2]));
        cd->e_cd4 = Socket::Int8(static_cast<int8_t>(unit.cds[3]));
        record.l_skill_cd.push_back(std::move(cd));
    }
}

std::shared_ptr<fight::SCMD2100> Fights::battle(const fight::SCMD2100& data, int32_t id, const std::vector<Hero>& heroes) {
    const int32_t kind = valueOf(data.i_type) == fight::SCMD2100::TYPE_TURN ? fight::SCMD2100::TYPE_TURN
                                                                            : fight::SCMD2100::TYPE_BATTLE;
    const auto shown = kind == fight::SCMD2100::TYPE_BATTLE ? mPartBattles.find(id) : mPartBattles.end();
    // A battle already fought in this part is answered with the same record. Fighting it again
    // would take the heroes' hit points and add anger a second time.
    if (shown != mPartBattles.end() && shown->second) return shown->second;
    Fight fight;
    fight.id = id;
    fight.turn = 1;
    fight.units = unitsOf(data, heroes);
    auto out = record(fight, kind);
    int16_t stamp = 0;
    if (kind == fight::SCMD2100::TYPE_BATTLE) {
        // Units strike in list order, and each is checked when its turn comes, so one felled
        // earlier in the round no longer strikes. Each uses its first skill, and cooldowns play no
        // part.
        for (size_t round = 0; round < MAX_ROUNDS && sideAlive(fight, true) && sideAlive(fight, false); ++round)
            for (auto& unit : fight.units)
                if (unit.hp > 0) act(fight, unit, unit.skills.empty() ? 0 : unit.skills.front(), 1.0, stamp, *out);
        // Won only if no defender stands: a battle that runs out of rounds counts as lost.
        out->e_isWin = Socket::Int8(sideAlive(fight, false) ? 0 : 1);
        remember(fight);
        if (shown != mPartBattles.end()) shown->second = out;
        return out;
    }
    // A hand fight: the defenders open it; the player chooses the heroes' skills next.
    for (auto& unit : fight.units)
        if (!unit.hero && unit.hp > 0) act(fight, unit, unit.skills.empty() ? 0 : unit.skills.front(), 1.0, stamp, *out);
    const bool over = !sideAlive(fight, true) || !sideAlive(fight, false);
    out->e_isWin = Socket::Int8(!sideAlive(fight, false) ? 1 : 0);
    out->k_next_turn = Socket::Int16(static_cast<int16_t>(over ? fight::SCMD2100::FIGHT_OVER : 2));
    carryCooldowns(fight, *out);
    remember(fight);
    // The copy keeps hit points, cooldowns and the draw counter for turn() to go on with; a fight
    // already decided leaves nothing to go on with.
    mHand = over ? Fight{} : fight;
    return out;
}

// Plays one turn of the open hand fight: the heroes strike with the chosen skills, then the
// defenders still standing answer. For any other fight id it returns null, with the reason in the
// note, and the open fight stays as it was.
std::shared_ptr<fight::SCMD2100> Fights::turn(const fight::CCMD2101& choice, std::string& note) {
    if (mHand.id == 0 || choice.a_fight_id != mHand.id) {
        note = "hand fight " + std::to_string(choice.a_fight_id) + " is not running";
        return nullptr;
    }
    // A reference, so every change below is made to the kept fight itself.
    Fight& fight = mHand;
    ++fight.turn;
    auto out = record(fight, fight::SCMD2100::TYPE_TURN);
    int16_t stamp = 0;
    size_t chosen = 0, waiting = 0;
    for (auto& unit : fight.units) {
        if (!unit.hero || unit.hp <= 0) continue;
        // The first skill is the fallback when the hero has no entry, names a skill it does not
        // have, or names one that is still cooling down.
        int32_t skill = unit.skills.empty() ? 0 : unit.skills.front();
        size_t slot = 0;
        for (const auto& entry : choice.b_list) {
            if (!entry || entry->a_role_id != unit.id) continue;
            auto at = std::find(unit.skills.begin(), unit.skills.end(), entry->b_skill);
            // For a skill not found this equals the size of the list, which is no valid slot; the
            // next line leaves the loop before it is used.
            const size_t asked = size_t(at - unit.skills.begin());
            if (at == unit.skills.end()) break;
            // A skill still cooling down is not used: the first one stands in.
            if (asked < SLOTS && unit.cds[asked] >= 1) {
                ++waiting;
                break;
            }
            skill = entry->b_skill;
            slot = asked;
            ++chosen;
            break;
        }
        // The count goes down before the used skill is set, so that a skill keeps its full wait.
        // With a wait of 2, used on turn 2, it is refused on turn 3 at 2 and on turn 4 at 1, and
        // is free on turn 5.
        for (size_t s = 0; s < SLOTS; ++s) unit.cds[s] = std::max(0, unit.cds[s] - 1);
        if (slot < SLOTS && slot < unit.skills.size())
            if (auto turns = mTurns.rows.find(unit.skills[slot]); turns != mTurns.rows.end())
                unit.cds[slot] = turns->second.afterUse;
        // Any skill but the first strikes half as hard again.
        act(fight, unit, skill, slot == 0 ? 1.0 : 1.5, stamp, *out);
    }
    for (auto& unit : fight.units)
        if (!unit.hero && unit.hp > 0) act(fight, unit, unit.skills.empty() ? 0 : unit.skills.front(), 1.0, stamp, *out);
    const bool won = !sideAlive(fight, false);
    // Running out of turns ends the fight too, and without a win it counts as lost.
    const bool over = won || !sideAlive(fight, true) || size_t(fight.turn) >= MAX_TURNS;
    out->e_isWin = Socket::Int8(won ? 1 : 0);
    out->k_next_turn = Socket::Int16(static_cast<int16_t>(over ? fight::SCMD2100::FIGHT_OVER : fight.turn + 1));
    carryCooldowns(fight, *out);
    remember(fight);
    note = "hand fight " + std::to_string(fight.id) + " turn " + std::to_string(fight.turn) + ": " +
           std::to_string(chosen) + " skills chosen, " + std::to_string(waiting) + " still cooling down" +
           (over ? (won ? ", won" : ", lost") : "");
    // This comes last because `fight` refers to the same object: the cooldowns, hit points and
    // note above must be taken from it before it is emptied.
    if (over) mHand = {};
    return out;
}

}  // namespace server::game
