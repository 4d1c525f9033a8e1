/*
 * Gathers one card per player from loosely shaped reply bodies, and turns a card or a sample-world
 * player into a look-up answer. note walks a whole body and hands each object it reaches to
 * noteRecord, which finds the id, name and figures by trying lists of known field names. In a card
 * 0 means untold, and level and hero keep the first value told, so the order in which bodies are
 * noted can change the outcome. Both lookUp forms are static, read no stored cards and build their
 * answer from copies of the shape.
 */
#include "server/game/PlayerCards.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"

namespace server::game {

namespace {

// The field names the answers' player rows use, by what they hold.
constexpr std::initializer_list<const char*> ID_FIELDS = {"b_playerID", "b_accountId", "a0_accountId", "e_accountId",
                                                          "a_roleId",   "d_playerId",  "a_accountId"};
constexpr std::initializer_list<const char*> NAME_FIELDS = {"c_playerName", "e_name", "c_name",       "a1_name",
                                                            "d_name",       "c_roleName", "e_playerName", "b_name",
                                                            "b0_name"};
constexpr std::initializer_list<const char*> LEVEL_FIELDS = {"f_level", "c_lev",  "f_role_lv", "d_roleLevel",
                                                             "d_level", "d_lev", "i_lev"};
// g_point is left out on purpose of this list, because noteRecord lets it overwrite a power
// already noted. A row with e_battlePoint 500 sets 500, a later g_point of 9000 makes it 9000, and
// a further e_battlePoint of 700 changes nothing.
constexpr std::initializer_list<const char*> POWER_FIELDS = {"e_battlePoint", "e_battle_point", "j_point"};
constexpr std::initializer_list<const char*> HERO_FIELDS = {"d_ylCfgID", "e_cfg"};

// Nesting deeper than any answer's: a deeper body is not walked further.
constexpr int MAX_DEPTH = 16;

// The order of the names is their priority, and a field that is present ends the search even when
// its value is of no use. With b_playerID 0 and a_roleId 7 the id found is 0, and noteRecord
// ignores the record.
runtime::Value first(const runtime::Value& record, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        runtime::Value v = record.get(name);
        if (!v.isUndefined() && !v.isNull()) return v;
    }
    return {};
}

// A missing field and a value that is not numeric both give 0, which the cards read as untold.
int32_t number(const runtime::Value& record, std::initializer_list<const char*> names) {
    const runtime::Value v = first(record, names);
    return v.isNumeric() ? v.toInt() : 0;
}

// Calls back for an object before going into its members, so an outer record is noted ahead of
// those nested in it. Arrays use up a level too: with the body at depth 0, an array member is at 1
// and its rows are at 2. A value that is neither array nor object ends its branch.
void walk(const runtime::Value& v, int depth, const std::function<void(const runtime::Value&)>& onObject) {
    if (depth > MAX_DEPTH) return;
    if (v.isArray()) {
        for (size_t i = 0; i < v.length(); ++i) walk(v.at(i), depth + 1, onObject);
        return;
    }
    const auto fields = v.getMap();
    if (!fields) return;
    onObject(v);
    for (const auto& [name, field] : *fields) walk(field, depth + 1, onObject);
}

void fill(int32_t& field, int32_t value) {
    if (field == 0) field = value;
}

}  // namespace

bool PlayerCards::looksUpFrom(int32_t replyId) {
    switch (replyId) {
        case 1301:
        case 1302:
        case 1304:
        case 1305:
        case 1900:
        case 2806: return true;
        default: return false;
    }
}

void PlayerCards::note(int32_t replyId, const runtime::Value& body) {
    if (!looksUpFrom(replyId)) return;
    walk(body, 0, [this](const runtime::Value& record) { noteRecord(record); });
}

void PlayerCards::noteRecord(const runtime::Value& record) {
    const runtime::Value id = first(record, ID_FIELDS);
    const runtime::Value name = first(record, NAME_FIELDS);
    // The walk delivers every kind of object, not just player rows; needing both a positive id and
    // a non-empty name is what sorts the others out.
    if (!id.isNumeric() || id.toInt() <= 0 || !name.isString() || name.toString().empty()) return;
    auto found = mCards.find(id.toInt());
    if (found == mCards.end()) {
        // A full map turns away new ids only; players already known still get their gaps filled.
        if (mCards.size() >= MAX_PLAYERS) return;
        // The name is settled here and later rows do not change it. The other members start at 0.
        found = mCards.emplace(id.toInt(), PlayerCard{name.toString()}).first;
    }
    PlayerCard& card = found->second;
    fill(card.level, number(record, LEVEL_FIELDS));
    // The fight-point ranking's points are the player's power, which a hero's row only stands in for.
    if (const int32_t team = number(record, {"g_point"}); team > 0)
        card.power = team;
    else
        fill(card.power, number(record, POWER_FIELDS));
    // The hero, its level and its stats are taken together from one row and then left alone, so
    // figures of two different heroes never mix in a card.
    if (card.hero == 0 && number(record, HERO_FIELDS) > 0) {
        card.hero = number(record, HERO_FIELDS);
        // A hero ranking's row: the hero's own level and stats.
        card.heroLevel = number(record, {"d_lv"});
        card.attack = number(record, {"g_att"});
        card.defence = number(record, {"h_def"});
        card.hitPoints = number(record, {"i_hp"});
    }
}

// The pointer stays good while further bodies are noted, since a std::map does not move its
// entries and none are erased here. It ends with this object.
const PlayerCard* PlayerCards::find(int32_t id) const {
    auto found = mCards.find(id);
    return found == mCards.end() ? nullptr : &found->second;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1540> PlayerCards::lookUp(const Socket::yinglingCmd::SCMD1540& shape,
                                                                   const PlayerCard& card) {
    namespace yl = Socket::yinglingCmd;
    // The two lists are emptied and refilled with copies of their entries, because the copied
    // message would otherwise share them with the shape and the edits below would reach it.
    auto out = std::make_shared<yl::SCMD1540>(shape);
    out->f_name = card.name;
    if (card.power > 0) out->c_point = card.power;
    out->a_mercList.clear();
    out->b_exList.clear();
    for (const auto& hero : shape.a_mercList) {
        if (!hero) continue;
        auto mine = std::make_shared<yl::SCMD1500Info>(*hero);
        // Heroes are only lowered, never raised: for a player of level 40, one at 55 becomes 40
        // and one at 30 stays. A card without a level sets no cap.
        if (card.level > 0 && mine->c_lv && mine->c_lv->value > card.level)
            mine->c_lv = Socket::Int16(static_cast<int16_t>(card.level));
        out->a_mercList.push_back(mine);
    }
    for (const auto& stats : shape.b_exList)
        if (stats) out->b_exList.push_back(std::make_shared<yl::SCMD1501Info>(*stats));
    // The hero the player is shown with leads the line-up.
    if (card.hero > 0 && !out->a_mercList.empty()) {
        auto& lead = *out->a_mercList.front();
        lead.b_mercCfgId = Socket::Int16(static_cast<int16_t>(card.hero));
        if (card.heroLevel > 0) lead.c_lv = Socket::Int16(static_cast<int16_t>(card.heroLevel));
        for (auto& stats : out->b_exList) {
            // a_mercId ties a stats row to its hero. Figures the card does not know keep the
            // shape's values, and without a matching row no stats are added.
            if (stats->a_mercId != lead.a_mercId) continue;
            stats->b_mercCfgId = lead.b_mercCfgId;
            if (card.attack > 0) stats->h_att = card.attack;
            if (card.defence > 0) stats->i_def = card.defence;
            if (card.hitPoints > 0) stats->d_hp = stats->e_maxHp = card.hitPoints;
        }
    }
    return out;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1540> PlayerCards::lookUp(const Socket::yinglingCmd::SCMD1540* shape,
                                                                   const WorldPlayer& player) {
    namespace yl = Socket::yinglingCmd;
    auto out = shape ? std::make_shared<yl::SCMD1540>(*shape) : std::make_shared<yl::SCMD1540>();
    out->f_name = player.name;
    out->c_point = player.power;
    out->a_mercList.clear();
    out->b_exList.clear();
    // Gives copies of the shape's hero and stats rows for the same configuration id, or new rows
    // where it has none, so the caller may overwrite them freely. Should an id occur twice in the
    // shape, the last row counts.
    auto shaped = [&](int32_t hero) {
        std::pair<std::shared_ptr<yl::SCMD1500Info>, std::shared_ptr<yl::SCMD1501Info>> found{
            std::make_shared<yl::SCMD1500Info>(), std::make_shared<yl::SCMD1501Info>()};
        if (!shape) return found;
        for (const auto& h : shape->a_mercList)
            if (h && valueOf(h->b_mercCfgId) == hero) found.first = std::make_shared<yl::SCMD1500Info>(*h);
        for (const auto& s : shape->b_exList)
            if (s && valueOf(s->b_mercCfgId) == hero) found.second = std::make_shared<yl::SCMD1501Info>(*s);
        return found;
    };
    for (size_t i = 0; i < player.lineUp.size(); ++i) {
        const WorldHero& hero = player.lineUp[i];
        auto [info, stats] = shaped(hero.hero);
        // Ids and positions are counted from 1 in line-up order, so the third hero gets 3 for
        // both. The stats row repeats the id, replacing whatever the shape had, which keeps the
        // two lists matched.
        info->a_mercId = uint32_t(i + 1);
        info->b_mercCfgId = Socket::Int16(static_cast<int16_t>(hero.hero));
        info->c_lv = Socket::Int16(static_cast<int16_t>(hero.level));
        info->d_chuzhan = Socket::Int8(1);
        info->e_pos = Socket::Int16(static_cast<int16_t>(i + 1));
        stats->a_mercId = info->a_mercId;
        stats->b_mercCfgId = info->b_mercCfgId;
        stats->h_att = hero.stats.att;
        stats->i_def = hero.stats.def;
        stats->d_hp = stats->e_maxHp = hero.stats.hp;
        out->a_mercList.push_back(info);
        out->b_exList.push_back(stats);
    }
    return out;
}

}  // namespace server::game
