#include "server/game/Rankings.h"

#include <algorithm>
#include <memory>

#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// Takes the role's rows out of `rows`, puts `own` after every row with more
// points and numbers the places from 1; returns the role's place.
template <class Node, class Points>
int32_t place(std::vector<std::shared_ptr<Node>>& rows, int32_t userId, std::shared_ptr<Node> own, Points points) {
    std::erase_if(rows, [&](const auto& row) { return !row || row->b_accountId == userId; });
    const int32_t mine = points(*own);
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return points(*row) < mine; });
    const auto index = at - rows.begin();
    rows.insert(at, std::move(own));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->a_rank = Socket::Int16(int16_t(std::min<size_t>(i + 1, INT16_MAX)));
    return int32_t(index) + 1;
}

}  // namespace

int32_t Rankings::heroPoints(int32_t attack, int32_t defence, int32_t hitPoints) {
    return int32_t(std::clamp<int64_t>(int64_t(attack) + defence + hitPoints, 0, INT32_MAX));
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
        for (size_t i = 0; i < ranking.d_rankList.size(); ++i)
            ranking.d_rankList[i]->a_rank = Socket::Int16(int16_t(std::min<size_t>(i + 1, INT16_MAX)));
        return;
    }
    auto own = std::make_shared<Socket::rankCmd::SCMD1304Node>();
    own->b_accountId = role.userId;
    own->c_name = role.name;
    own->d_lv = Socket::Int16(int16_t(valueOf(bestHero->c_lv)));
    own->e_cfg = Socket::Int16(int16_t(valueOf(best->b_mercCfgId)));
    own->f_role_lv = Socket::Int16(int16_t(role.level));
    own->g_att = best->h_att;
    own->h_def = best->i_def;
    own->i_hp = best->e_maxHp;
    own->j_point = heroPoints(best->h_att, best->i_def, best->e_maxHp);
    own->k_lead_skill = Socket::Int16(int16_t(valueOf(best->r_lead_skill)));
    own->l_aoyi_skill = Socket::Int16(int16_t(valueOf(best->s_aoyi_skill)));
    own->m_str = Socket::Int16(int16_t(valueOf(best->j_str)));
    own->n_int = Socket::Int16(int16_t(valueOf(best->k_int)));
    own->o_aig = Socket::Int16(int16_t(valueOf(best->l_aig)));
    own->p_advan_lv = Socket::Int8(int8_t(valueOf(bestHero->i_advan_lv)));
    own->q_skill = best->o_skill;
    own->r_skills_level = best->p_skills_level;
    ranking.c_myRank =
        place(ranking.d_rankList, role.userId, std::move(own), [](const auto& row) { return row.j_point; });
}

void Rankings::placePower(Socket::rankCmd::SCMD1305& ranking, const RankedRole& role, int32_t power) {
    auto own = std::make_shared<Socket::rankCmd::SCMD1305Node>();
    own->d_guild_name = std::string();
    for (const auto& row : ranking.d_rankList)
        if (row && row->b_accountId == role.userId) own->d_guild_name = row->d_guild_name;
    own->b_accountId = role.userId;
    own->c_name = role.name;
    own->e_lv = Socket::Int16(int16_t(role.level));
    own->f_pic = Socket::Int16(int16_t(role.head));
    own->g_point = power;
    ranking.c_myRank =
        place(ranking.d_rankList, role.userId, std::move(own), [](const auto& row) { return row.g_point; });
}

}  // namespace server::game
