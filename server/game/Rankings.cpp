#include "server/game/Rankings.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4800Info.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "server/game/CombatPower.h"
#include "server/game/MessageData.h"
#include "server/game/SampleWorld.h"

namespace server::game {

namespace {

Socket::Int16 short16(int32_t v) { return Socket::Int16(int16_t(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX))); }

template <class Node>
void numberPlaces(std::vector<std::shared_ptr<Node>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->a_rank = short16(int32_t(std::min<size_t>(i + 1, INT16_MAX)));
}

// Takes the role's rows out of `rows`, puts `own` after every row `ahead` of it
// and numbers the places from 1; returns the role's place.
template <class Node, class Ahead>
int32_t place(std::vector<std::shared_ptr<Node>>& rows, int32_t userId, std::shared_ptr<Node> own, Ahead ahead) {
    std::erase_if(rows, [&](const auto& row) { return !row || row->b_accountId == userId; });
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return !ahead(*row, *own); });
    const auto index = at - rows.begin();
    rows.insert(at, std::move(own));
    numberPlaces(rows);
    return int32_t(index) + 1;
}

// The world's players ordered by `before` (a tie keeps the roster's order).
template <class Before>
std::vector<const WorldPlayer*> ordered(const SampleWorld& world, Before before) {
    std::vector<const WorldPlayer*> players;
    for (const auto& player : world.players()) players.push_back(&player);
    std::stable_sort(players.begin(), players.end(), [&](const auto* a, const auto* b) { return before(*a, *b); });
    return players;
}

template <class Ranking>
void keepTopOf(Ranking& ranking) {
    auto& rows = ranking.d_rankList;
    if (rows.size() <= Rankings::MAX_ROWS) return;
    std::shared_ptr<typename std::decay_t<decltype(rows)>::value_type::element_type> own;
    if (ranking.c_myRank > int32_t(Rankings::MAX_ROWS) && size_t(ranking.c_myRank) <= rows.size())
        own = rows[size_t(ranking.c_myRank - 1)];
    rows.resize(Rankings::MAX_ROWS);
    if (own) rows.push_back(own);
}

bool personAhead(int32_t level, int32_t honour, int32_t ownLevel, int32_t ownHonour) {
    return level != ownLevel ? level > ownLevel : honour >= ownHonour;
}

}  // namespace

int32_t Rankings::heroPoints(int32_t attack, int32_t defence, int32_t hitPoints) {
    return CombatPower::ofHero({attack, defence, hitPoints});
}

void Rankings::fillPersons(Socket::rankCmd::SCMD1302& ranking, const SampleWorld& world) {
    if (world.players().empty()) return;
    // What the world does not hold (help counts, exploration) stays the data's row's.
    std::map<int32_t, std::shared_ptr<Socket::rankCmd::SCMD1302Node>> data;
    for (const auto& row : ranking.d_rankList)
        if (row) data.emplace(row->b_accountId, row);
    ranking.d_rankList.clear();
    for (const auto* player : ordered(world, [](const auto& a, const auto& b) {
             return a.level != b.level ? a.level > b.level : a.honour > b.honour;
         })) {
        auto row = data.count(player->id) ? std::make_shared<Socket::rankCmd::SCMD1302Node>(*data.at(player->id))
                                          : std::make_shared<Socket::rankCmd::SCMD1302Node>();
        row->b_accountId = player->id;
        row->c_lev = Socket::Int8(int8_t(std::min(player->level, int32_t(INT8_MAX))));
        row->e_name = player->name;
        row->h_honour = player->honour;
        ranking.d_rankList.push_back(row);
    }
    numberPlaces(ranking.d_rankList);
}

void Rankings::fillHeroes(Socket::rankCmd::SCMD1304& ranking, const SampleWorld& world) {
    if (world.players().empty()) return;
    ranking.d_rankList.clear();
    auto points = [](const WorldPlayer& p) {
        const auto& hero = p.best();
        return heroPoints(hero.stats.att, hero.stats.def, hero.stats.hp);
    };
    for (const auto* player : ordered(world, [&](const auto& a, const auto& b) { return points(a) > points(b); })) {
        const WorldHero& hero = player->best();
        auto row = std::make_shared<Socket::rankCmd::SCMD1304Node>();
        row->b_accountId = player->id;
        row->c_name = player->name;
        row->d_lv = short16(player->level);
        row->e_cfg = short16(hero.hero);
        row->f_role_lv = short16(hero.level);
        row->g_att = hero.stats.att;
        row->h_def = hero.stats.def;
        row->i_hp = hero.stats.hp;
        row->j_point = points(*player);
        row->q_skill.clear();
        row->r_skills_level.clear();
        ranking.d_rankList.push_back(row);
    }
    numberPlaces(ranking.d_rankList);
}

void Rankings::fillPower(Socket::rankCmd::SCMD1305& ranking, const SampleWorld& world) {
    if (world.players().empty()) return;
    ranking.d_rankList.clear();
    for (const auto* player : ordered(world, [](const auto& a, const auto& b) { return a.power > b.power; })) {
        auto row = std::make_shared<Socket::rankCmd::SCMD1305Node>();
        row->b_accountId = player->id;
        row->c_name = player->name;
        row->d_guild_name = player->guild;
        row->e_lv = short16(player->level);
        row->f_pic = short16(player->head);
        row->g_point = player->power;
        ranking.d_rankList.push_back(row);
    }
    numberPlaces(ranking.d_rankList);
}

void Rankings::placePerson(Socket::rankCmd::SCMD1302& ranking, const RankedRole& role) {
    auto own = std::make_shared<Socket::rankCmd::SCMD1302Node>();
    for (const auto& row : ranking.d_rankList)
        if (row && row->b_accountId == role.userId) own = std::make_shared<Socket::rankCmd::SCMD1302Node>(*row);
    own->b_accountId = role.userId;
    own->e_name = role.name;
    own->c_lev = Socket::Int8(int8_t(std::clamp(role.level, 0, int32_t(INT8_MAX))));
    ranking.c_myRank = place(ranking.d_rankList, role.userId, own, [](const auto& row, const auto& mine) {
        return personAhead(valueOf(row.c_lev), row.h_honour, valueOf(mine.c_lev), mine.h_honour);
    });
}

void Rankings::placeHero(Socket::rankCmd::SCMD1304& ranking, const RankedRole& role,
                         const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::SCMD1501& stats) {
    const Socket::yinglingCmd::SCMD1501Info* best = nullptr;
    const Socket::yinglingCmd::SCMD1500Info* bestHero = nullptr;
    for (const auto& record : stats.a_mercList) {
        if (!record) continue;
        auto hero = std::find_if(heroes.a_mercList.begin(), heroes.a_mercList.end(),
                                 [&](const auto& h) { return h && h->a_mercId == record->a_mercId; });
        if (hero == heroes.a_mercList.end()) continue;
        if (!best || heroPoints(record->h_att, record->i_def, record->e_maxHp) >
                         heroPoints(best->h_att, best->i_def, best->e_maxHp))
            best = record.get(), bestHero = hero->get();
    }
    std::erase_if(ranking.d_rankList, [&](const auto& row) { return !row || row->b_accountId == role.userId; });
    if (!best) {
        ranking.c_myRank = 0;
        numberPlaces(ranking.d_rankList);
        return;
    }
    auto own = std::make_shared<Socket::rankCmd::SCMD1304Node>();
    own->b_accountId = role.userId;
    own->c_name = role.name;
    own->d_lv = short16(role.level);
    own->e_cfg = short16(valueOf(best->b_mercCfgId));
    own->f_role_lv = short16(valueOf(bestHero->c_lv));
    own->g_att = best->h_att;
    own->h_def = best->i_def;
    own->i_hp = best->e_maxHp;
    own->j_point = heroPoints(best->h_att, best->i_def, best->e_maxHp);
    own->k_lead_skill = short16(valueOf(best->r_lead_skill));
    own->l_aoyi_skill = short16(valueOf(best->s_aoyi_skill));
    own->m_str = short16(valueOf(best->j_str));
    own->n_int = short16(valueOf(best->k_int));
    own->o_aig = short16(valueOf(best->l_aig));
    own->p_advan_lv = Socket::Int8(int8_t(valueOf(bestHero->i_advan_lv)));
    own->q_skill = best->o_skill;
    own->r_skills_level = best->p_skills_level;
    ranking.c_myRank = place(ranking.d_rankList, role.userId, std::move(own),
                             [](const auto& row, const auto& mine) { return row.j_point >= mine.j_point; });
}

void Rankings::placePower(Socket::rankCmd::SCMD1305& ranking, const RankedRole& role, int32_t power) {
    auto own = std::make_shared<Socket::rankCmd::SCMD1305Node>();
    own->b_accountId = role.userId;
    own->c_name = role.name;
    own->d_guild_name = role.guild;
    own->e_lv = short16(role.level);
    own->f_pic = short16(role.head);
    own->g_point = power;
    ranking.c_myRank = place(ranking.d_rankList, role.userId, std::move(own),
                             [](const auto& row, const auto& mine) { return row.g_point >= mine.g_point; });
}

void Rankings::keepTop(Socket::rankCmd::SCMD1302& ranking) { keepTopOf(ranking); }
void Rankings::keepTop(Socket::rankCmd::SCMD1304& ranking) { keepTopOf(ranking); }
void Rankings::keepTop(Socket::rankCmd::SCMD1305& ranking) { keepTopOf(ranking); }

void Rankings::fillGuilds(Socket::rankCmd::SCMD1303& ranking, const SampleWorld& world,
                          const std::vector<GuildStanding>& local) {
    auto& rows = ranking.d_rankList;
    std::erase_if(rows, [](const auto& row) { return !row; });
    for (auto& row : rows) row = std::make_shared<Socket::rankCmd::SCMD1303Node>(*row);
    if (!world.players().empty())
        for (auto& row : rows) {
            int32_t members = 0;
            int64_t honour = 0;  // the roster's honours may each reach the field's bound
            for (const auto& player : world.players())
                if (!player.guild.empty() && player.guild == row->c_guildName.value_or("")) {
                    ++members;
                    honour += player.honour;
                }
            row->d_guildMemberNum = Socket::Int8(int8_t(std::min(members, int32_t(INT8_MAX))));
            row->f_totalHonour = int32_t(std::min<int64_t>(honour, INT32_MAX));
        }
    for (const auto& guild : local) {
        auto at = std::find_if(rows.begin(), rows.end(),
                               [&](const auto& row) { return valueOf(row->b_guildId) == guild.id; });
        if (at == rows.end()) {
            rows.push_back(std::make_shared<Socket::rankCmd::SCMD1303Node>());
            at = rows.end() - 1;
            (*at)->e_explorationRate = 0;
        }
        auto& row = **at;
        row.b_guildId = short16(guild.id);
        row.c_guildName = guild.name;
        row.g_guildIcon = Socket::Int8(int8_t(std::clamp(guild.icon, 0, int32_t(INT8_MAX))));
        row.d_guildMemberNum = Socket::Int8(int8_t(std::clamp(guild.members, 0, int32_t(INT8_MAX))));
        row.d_totalguildMemberNum = Socket::Int8(int8_t(std::clamp(guild.memberLimit, 0, int32_t(INT8_MAX))));
        row.f_totalHonour = guild.honour;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->f_totalHonour > b->f_totalHonour; });
    numberPlaces(rows);
}

void Rankings::placeGuild(Socket::rankCmd::SCMD1303& ranking, const std::string& guild) {
    numberPlaces(ranking.d_rankList);
    ranking.c_myRank = 0;
    if (guild.empty()) return;
    for (size_t i = 0; i < ranking.d_rankList.size(); ++i)
        if (ranking.d_rankList[i] && ranking.d_rankList[i]->c_guildName.value_or("") == guild)
            ranking.c_myRank = int32_t(i) + 1;
}

void Rankings::fillTitles(Socket::title::SCMD4803& holders, const Socket::rankCmd::SCMD1305& power,
                          const Socket::rankCmd::SCMD1302& persons, const Socket::rankCmd::SCMD1304& heroes,
                          const Socket::rankCmd::SCMD1303& guilds) {
    struct Holder {
        int32_t id = 0;
        std::string name;
    };
    // The holder of place `rank` (from 1) of a title type; none past the list.
    auto holderOf = [&](int32_t type, int32_t rank) -> std::optional<Holder> {
        const size_t at = size_t(rank - 1);
        if (rank < 1) return std::nullopt;
        switch (type) {
            case 1:
                if (at < power.d_rankList.size())
                    return Holder{power.d_rankList[at]->b_accountId, power.d_rankList[at]->c_name.value_or("")};
                break;
            case 2:
                if (at < persons.d_rankList.size())
                    return Holder{persons.d_rankList[at]->b_accountId, persons.d_rankList[at]->e_name.value_or("")};
                break;
            case 3:
                if (at < heroes.d_rankList.size())
                    return Holder{heroes.d_rankList[at]->b_accountId, heroes.d_rankList[at]->c_name.value_or("")};
                break;
            case 4:
                if (at < guilds.d_rankList.size())
                    return Holder{valueOf(guilds.d_rankList[at]->b_guildId),
                                  guilds.d_rankList[at]->c_guildName.value_or("")};
                break;
            default: break;
        }
        return std::nullopt;
    };
    std::erase_if(holders.a_titleRankList, [&](auto& row) {
        if (!row) return true;
        const auto holder = holderOf(valueOf(row->a_titleType), valueOf(row->b_rank));
        if (!holder) return true;
        row->d_playerId = Socket::Int32(holder->id);
        row->e_playerName = holder->name;
        return false;
    });
}

void Rankings::ownTitles(Socket::title::SCMD4800& own, const Socket::title::SCMD4803& holders, int32_t userId) {
    own.a_myTitleLis.clear();
    for (const auto& row : holders.a_titleRankList) {
        // A guild's title (type 4) names the guild, not the player.
        if (!row || valueOf(row->a_titleType) == 4 || valueOf(row->d_playerId) != userId) continue;
        auto title = std::make_shared<Socket::title::SCMD4800Info>();
        title->a_titleType = row->a_titleType;
        title->b_titleId = row->c_titleId;
        own.a_myTitleLis.push_back(title);
    }
}

}  // namespace server::game
