/*
 * Entry of SCMD1304's d_rankList, with its single values first and two nested arrays last. The
 * skill and skill level records are borrowed from yinglingCmd, so a change to the fields of either
 * one also changes what a ranking entry carries.
 */
#pragma once
// A ranked hero with its owner, stats and skills.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"

namespace Socket::rankCmd {

class SCMD1304Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1304Node,
        (Int16, a_rank),
        (int, b_accountId),
        (String, c_name),
        (Int16, d_lv),
        (Int16, e_cfg),
        (Int16, f_role_lv),
        (int, g_att),
        (int, h_def),
        (int, i_hp),
        (int, j_point),
        (Int16, k_lead_skill),
        (Int16, l_aoyi_skill),
        (Int16, m_str),
        (Int16, n_int),
        (Int16, o_aig),
        (Int8, p_advan_lv),
        (Array<yinglingCmd::SCMD1501Skill>, q_skill, proto),
        (Array<yinglingCmd::SCMD1501SkillLevel>, r_skills_level, proto))
};

}  // namespace Socket::rankCmd
