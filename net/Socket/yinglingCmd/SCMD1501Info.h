#pragma once
// Full stats of one hero; also the hero store's own record of them, which features
// build and adjust themselves.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1501Advan.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"
#include "net/Socket/yinglingCmd/SCMD1501Stone.h"

namespace Socket::yinglingCmd {

class SCMD1501Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1501Info,
        (uint, a_mercId),
        (Int16, b_mercCfgId),
        (int, d_hp),
        (int, e_maxHp),
        (int, h_att),
        (int, i_def),
        (Int16, j_str),
        (Int16, k_int),
        (Int16, l_aig),
        (Array<SCMD1501Skill>, o_skill, proto),
        (Array<SCMD1501SkillLevel>, p_skills_level, proto),
        (Array<SCMD1501Stone>, q_stone, proto),
        (Int16, r_lead_skill),
        (Int16, s_aoyi_skill),
        (Int16, t_talent),
        (Int16, u_total_talent),
        (Int16, v_use_talent_item_num),
        (Array<SCMD1501Advan>, w_advan_list, proto))
};

}  // namespace Socket::yinglingCmd
