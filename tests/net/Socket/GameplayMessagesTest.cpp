// The gameplay messages of heroes, dungeon runs, battles and the early dungeon,
// fight and story packages, one row per class: field order, decoding from a
// fixture written from the field tables (under the command id that registers
// the class), fresh objects' defaults, the coding of the requests, and every
// class reading its own coding back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/copyCmd/SCMD200.h"
#include "net/Socket/copyCmd/SCMD200Area.h"
#include "net/Socket/copyCmd/SCMD201.h"
#include "net/Socket/copyCmd/SCMD201Copy.h"
#include "net/Socket/copyCmd/SCMD203.h"
#include "net/Socket/copyCmd/SCMD203EventNode.h"
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/copyCmd/SCMD203GainGoods.h"
#include "net/Socket/copyCmd/SCMD203GainMerc.h"
#include "net/Socket/copyCmd/SCMD203PlayMerc.h"
#include "net/Socket/copyCmd/SCMD203WalkNode.h"
#include "net/Socket/copyCmd/SCMD204.h"
#include "net/Socket/copyCmd/SCMD204Hide.h"
#include "net/Socket/copyCmd/SCMD206.h"
#include "net/Socket/copyCmd/SCMD207.h"
#include "net/Socket/copyCmd/SCMD207_Good.h"
#include "net/Socket/falseBattleCmd/SCMD110.h"
#include "net/Socket/fightCmd/SCMD300.h"
#include "net/Socket/fightCmd/SCMD301.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Buffer.h"
#include "net/Socket/fightCmd/Vo/SCMD301_AttackRecord_Enemy.h"
#include "net/Socket/fightCmd/Vo/SCMD301_InSceneRecord.h"
#include "net/Socket/fightCmd/Vo/SCMD301_MoveRecord.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2008.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD20000Event.h"
#include "net/Socket/minorFightCmd/SCMD20000EventBlood.h"
#include "net/Socket/minorFightCmd/SCMD20000Gain.h"
#include "net/Socket/minorFightCmd/SCMD20000Goods.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD20000MonMove.h"
#include "net/Socket/minorFightCmd/SCMD20000Move.h"
#include "net/Socket/minorFightCmd/SCMD20000Step.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2002BoxNode.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2003YLLevUp.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "net/Socket/minorFightCmd/SCMD2008Node.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2012YCInfo.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2013Info.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Aura.h"
#include "net/Socket/minorFightCmd/SCMD2100Buff.h"
#include "net/Socket/minorFightCmd/SCMD2100BuffDamage.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100InitSkill.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "net/Socket/storyCmd/SCMD3300.h"
#include "net/Socket/storyCmd/SCMD3301.h"
#include "net/Socket/storyCmd/SCMD3302.h"
#include "net/Socket/storyCmd/SCMD3303.h"
#include "net/Socket/vocationAwake/CCMD1559.h"
#include "net/Socket/vocationAwake/CCMD1560.h"
#include "net/Socket/vocationAwake/CCMD1561.h"
#include "net/Socket/vocationAwake/SCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1501.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1517.h"
#include "net/Socket/yinglingCmd/CCMD1518.h"
#include "net/Socket/yinglingCmd/CCMD1519.h"
#include "net/Socket/yinglingCmd/CCMD1520.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/CCMD1524.h"
#include "net/Socket/yinglingCmd/CCMD1525.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1536.h"
#include "net/Socket/yinglingCmd/CCMD1537.h"
#include "net/Socket/yinglingCmd/CCMD1541.h"
#include "net/Socket/yinglingCmd/CCMD1544.h"
#include "net/Socket/yinglingCmd/CCMD1545.h"
#include "net/Socket/yinglingCmd/CCMD1546.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/CCMD1555.h"
#include "net/Socket/yinglingCmd/CCMD1562.h"
#include "net/Socket/yinglingCmd/CCMD1563.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1501Advan.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"
#include "net/Socket/yinglingCmd/SCMD1501Stone.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1504.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1518.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1523Info.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1555Info.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "net/Socket/yinglingCmd/SCMD1562.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "net/Socket/ylexchange/CCMD1549.h"
#include "net/Socket/ylexchange/CCMD1550.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"
#include "tests/net/support/WireBytes.h"
#include "tests/support/MessageTables.h"

using namespace Socket;
using namespace testsupport;
using namespace wirebytes;

namespace {

// Every class of these packages (a function: the descriptions are not built
// while the program starts).
const std::vector<OrderRow>& gameplayOrders() {
    // Being a function-local static, the table is built on the first call and kept until the
    // program ends, so the tests that use it share one copy and pay for the describe() calls once.
    // Each row pairs a class description with its field names, parted by single spaces. An empty
    // string means that the class has no fields, as for CCMD1500, CCMD1544, CCMD1561 and CCMD1562.
    // Element classes that travel only inside another message's array have rows of their own too,
    // so a fault in a nested record shows up under its own name as well as under its parent's.
    static const std::vector<OrderRow> rows = {
        {yinglingCmd::CCMD1500::describe(), ""},
        {yinglingCmd::SCMD1500::describe(), "a_mercList"},
        {yinglingCmd::SCMD1500Info::describe(),
         "a_mercId b_mercCfgId c_lv d_chuzhan e_pos f_exp g_tupo h_lock i_advan_lv"},
        {yinglingCmd::CCMD1501::describe(), "a_mercList"},
        {yinglingCmd::SCMD1501::describe(), "a_mercList"},
        {yinglingCmd::SCMD1501Info::describe(),
         "a_mercId b_mercCfgId d_hp e_maxHp h_att i_def j_str k_int l_aig o_skill p_skills_level q_stone r_lead_skill "
         "s_aoyi_skill t_talent u_total_talent v_use_talent_item_num w_advan_list"},
        {yinglingCmd::SCMD1501Skill::describe(), "a_skillId"},
        {yinglingCmd::SCMD1501SkillLevel::describe(), "a_skillId b_level"},
        {yinglingCmd::SCMD1501Stone::describe(), "a_stoneId"},
        {yinglingCmd::SCMD1501Advan::describe(), "a_value"},
        {yinglingCmd::SCMD1502::describe(), "a_mercList"},
        {yinglingCmd::SCMD1502Merc::describe(), "a_mercId"},
        {yinglingCmd::SCMD1504::describe(), "a_base b_ex"},
        {yinglingCmd::CCMD1511::describe(), "a_mercId b_mercArr"},
        {yinglingCmd::SCMD1511::describe(), "a_result"},
        {yinglingCmd::CCMD1514::describe(), "a_type"},
        {yinglingCmd::SCMD1514::describe(), "a_mercList"},
        {yinglingCmd::SCMD1514Info::describe(), "a_type b_cfgId c_num d_flag"},
        {yinglingCmd::CCMD1515::describe(), "a_mercId b_state"},
        {yinglingCmd::CCMD1517::describe(), "a_mercId b_mercArr"},
        {yinglingCmd::SCMD1517::describe(), "a_result"},
        {yinglingCmd::CCMD1518::describe(), "a"},
        {yinglingCmd::SCMD1518::describe(), "a"},
        {yinglingCmd::CCMD1519::describe(), "a"},
        {yinglingCmd::SCMD1519::describe(),
         "a_old_cfg b_new_cfg c_old_lv d_new_lv e_old_att f_new_att g_old_def h_new_def i_old_hp j_new_hp k_skills"},
        {yinglingCmd::CCMD1520::describe(), "id"},
        {yinglingCmd::SCMD1520::describe(), "is_success"},
        {yinglingCmd::CCMD1521::describe(), "a_mercId b_state"},
        {yinglingCmd::CCMD1522::describe(), "a"},
        {yinglingCmd::SCMD1522::describe(), "point"},
        {yinglingCmd::CCMD1523::describe(), "a_mercList"},
        {yinglingCmd::SCMD1523::describe(), "a_arr"},
        {yinglingCmd::SCMD1523Info::describe(), "a_id b_num"},
        {yinglingCmd::CCMD1524::describe(), "a_id b_stone"},
        {yinglingCmd::CCMD1525::describe(), "a_id b_stone"},
        {yinglingCmd::SCMD1526::describe(), "a_List"},
        {yinglingCmd::SCMD1526Info::describe(), "a_Id b_RemainSeconds"},
        {yinglingCmd::SCMD1527::describe(), "a_Current b_Max"},
        {yinglingCmd::SCMD1528::describe(), "a_arr"},
        {yinglingCmd::SCMD1528Info::describe(), "a_type b_times"},
        {yinglingCmd::SCMD1530::describe(), "a_aoyi_times b_lead_times c_aoyi_id d_lead_id"},
        {yinglingCmd::CCMD1535::describe(), "a_id b_id"},
        {yinglingCmd::CCMD1536::describe(), "a_mercId b_autoBuy c_mustSucess d_skillId"},
        {yinglingCmd::CCMD1537::describe(), "a_mercId"},
        {yinglingCmd::SCMD1540::describe(), "a_mercList b_exList c_point d_cost e_tot_cost f_name"},
        {yinglingCmd::CCMD1541::describe(),
         "a_id b_id c_aoyi d_lead e_talent f_advance g_vocationAwake h_normal i_autoBuy"},
        {yinglingCmd::SCMD1542::describe(), "a_arr"},
        {yinglingCmd::SCMD1542Info::describe(), "a_yinglingId"},
        {yinglingCmd::CCMD1544::describe(), ""},
        {yinglingCmd::SCMD1544::describe(), "a_talentList"},
        {yinglingCmd::SCMD1544Info::describe(), "a_mercId b_attrList c_skillList d_cd e_leftTime f_talenPoint"},
        {yinglingCmd::SCMD1544AttrInfo::describe(), "a_attrIndex b_attrLevel"},
        {yinglingCmd::SCMD1544SkillInfo::describe(), "a_skillIndex b_skillLevel"},
        {yinglingCmd::CCMD1545::describe(), "a_mercId b_useSpeedGoods"},
        {yinglingCmd::CCMD1546::describe(), "a_merId"},
        {yinglingCmd::CCMD1548::describe(), "a_mercId b_isLock"},
        {yinglingCmd::CCMD1555::describe(), "a_mercId b_times"},
        {yinglingCmd::SCMD1555::describe(), "a_list"},
        {yinglingCmd::SCMD1555Info::describe(), "a_id"},
        {yinglingCmd::SCMD1556::describe(), "a_free b_cost c_cost"},
        {yinglingCmd::SCMD1557::describe(), "a_times b_cost"},
        {yinglingCmd::CCMD1562::describe(), ""},
        {yinglingCmd::SCMD1562::describe(), "a_zhengrongId"},
        {yinglingCmd::CCMD1563::describe(), "a_zhengrongId"},
        {yinglingCmd::SCMD1564::describe(), "a_worldId b_mercCfgId"},
        {ylexchange::CCMD1549::describe(), "a_type"},
        {ylexchange::SCMD1549::describe(), "a_type b_merId c_freeTime"},
        {ylexchange::CCMD1550::describe(), "a_merCfgId b_merIds"},
        {ylexchange::SCMD1550::describe(), "a_type b_merId"},
        {vocationAwake::CCMD1559::describe(), "a_merId b_awakeid"},
        {vocationAwake::SCMD1559::describe(), "a_merId b_awakeId"},
        {vocationAwake::CCMD1560::describe(), "a_merId b_awakeId c_skillId"},
        {vocationAwake::SCMD1560::describe(), "a_awakeId b_merId c_vocationList"},
        {vocationAwake::SCMD1560Info::describe(), "a_awakeId b_skillId c_level"},
        {vocationAwake::CCMD1561::describe(), ""},
        {vocationAwake::SCMD1561::describe(), "a_vocationList"},
        {minorFightCmd::CCMD20000::describe(), "cpoyId teamId"},
        {minorFightCmd::SCMD20000::describe(), "a_attenders b_steps c_events d_exAttends"},
        {minorFightCmd::SCMD20000Init::describe(), "a_Id b_cfgId c_hp d_lev e_maxHp f_advanLv g_skills"},
        {minorFightCmd::SCMD20000Step::describe(), "a_stepNum b_monMove c_playerMove d_explor"},
        {minorFightCmd::SCMD20000MonMove::describe(), "a_id b_x c_y"},
        {minorFightCmd::SCMD20000Move::describe(), "a_x b_y"},
        {minorFightCmd::SCMD20000Event::describe(), "a_stepNum b_type c_key d_gain e_goods f_useStep g_bloods"},
        {minorFightCmd::SCMD20000Gain::describe(), "a_type b_value"},
        {minorFightCmd::SCMD20000Goods::describe(), "a_goodsCfgId b_num"},
        {minorFightCmd::SCMD20000EventBlood::describe(), "a_mercId b_blood"},
        {minorFightCmd::SCMD2001::describe(), "a_copyList"},
        {minorFightCmd::SCMD2001Copy::describe(), "a_copyId b_explorationStatus c_hideExplorationRate d_isHideOpen"},
        {minorFightCmd::SCMD2002::describe(),
         "a_copyId b_smallMapExplorationState c_boxList d_actionPower e_maxAnger f_startAnger"},
        {minorFightCmd::SCMD2002BoxNode::describe(), "a_boxId"},
        {minorFightCmd::CCMD2003::describe(), "a_copyId"},
        {minorFightCmd::SCMD2003::describe(),
         "a_fightType b_isWin c_explore d_isGet e_gold f_diamond g_crystal h1_exp h2_levAfterAward h3_expAfterAward "
         "h4_expTotalAfterAward i_deepCopyId j_levUpYl j_yl k_goods l_sexplore m_bossId n_awardCopyId o_power_cost "
         "p_role_exp"},
        {minorFightCmd::SCMD2003YLLevUp::describe(), "a_mercCfgId b_levPre c_levNext"},
        {minorFightCmd::SCMD2003AwardGet::describe(), "a_cfgId b_num"},
        {minorFightCmd::CCMD2008::describe(), "a_status b_page"},
        {minorFightCmd::SCMD2008::describe(), "a_totalPage b_currentPage c_hideList"},
        {minorFightCmd::SCMD2008Node::describe(), "a_id b_state c_discover"},
        {minorFightCmd::SCMD2011::describe(), "a_limitCopyId b_limitLev"},
        {minorFightCmd::SCMD2012::describe(), "a_ysCopys"},
        {minorFightCmd::SCMD2012YCInfo::describe(), "a_areaId b_copyId c_copyLev d_status"},
        {minorFightCmd::SCMD2013::describe(), "a_diamond b_add_tiems c_tiems d_list"},
        {minorFightCmd::SCMD2013Info::describe(), "a_id b_times"},
        {minorFightCmd::CCMD2100::describe(), "a_type b_id c_turn"},
        {minorFightCmd::SCMD2100::describe(),
         "a_battleId b_inits c_actions d_buffDamages e_isWin f_names g_otherNotice h_auras i_type j_turn k_next_turn "
         "l_skill_cd"},
        {minorFightCmd::SCMD2100Init::describe(),
         "a_timestamp b_battleId c_cfgId d_hp e_accountId f_lev g_maxHp h_advanLv i_skills"},
        {minorFightCmd::SCMD2100InitSkill::describe(), "a_id"},
        {minorFightCmd::SCMD2100Action::describe(), "a_timestamp b_battleId c_skillId d_damageHp e_hits f_buffs"},
        {minorFightCmd::SCMD2100Hit::describe(), "a_battleId b_damageHp c_status d_dmg"},
        {minorFightCmd::SCMD2100Buff::describe(), "a_owner b_buffId c1_buffUniqueId c_remainTime"},
        {minorFightCmd::SCMD2100BuffDamage::describe(), "a_timestamp b_battleId c_buffId d_damageHp e_maxHpChange"},
        {minorFightCmd::SCMD2100Name::describe(), "a_accountId b_name c_TeamId"},
        {minorFightCmd::SCMD2100ON::describe(), "a_timestamp b_type c_arg"},
        {minorFightCmd::SCMD2100Aura::describe(), "a_accountId b_battleId c_bufferId"},
        {minorFightCmd::SCMD2100SkillCD::describe(), "a_id b_cd1 c_cd2 d_cd3 e_cd4"},
        {minorFightCmd::CCMD2101::describe(), "a_fight_id b_list"},
        {minorFightCmd::CCMD2101Info::describe(), "a_role_id b_skill"},
        {copyCmd::SCMD200::describe(), "a_areaList"},
        {copyCmd::SCMD200Area::describe(), "a_areaId"},
        {copyCmd::SCMD201::describe(), "a_copyList"},
        {copyCmd::SCMD201Copy::describe(), "a_copyId b_finishRate"},
        {copyCmd::SCMD203::describe(),
         "a_smallMapExplorationState b0_mercInit b1_explorationResult c_mercHp d_monsterHp e_gold f0_woods f1_exp "
         "f2_goods "
         "g_mercs h_hide i_finishRate j_walkNodes k_events"},
        {copyCmd::SCMD203ExplorationState::describe(), "a_state"},
        {copyCmd::SCMD203PlayMerc::describe(), "a_mercId b_hp"},
        {copyCmd::SCMD203GainGoods::describe(), "a_goodsId b_goodsNum"},
        {copyCmd::SCMD203GainMerc::describe(), "a_mercId"},
        {copyCmd::SCMD203WalkNode::describe(), "a_x b_y c_evnetId"},
        {copyCmd::SCMD203EventNode::describe(), "a_eventId b_eventType c_evnetData"},
        {copyCmd::SCMD204::describe(), "a_totalPage b_currentPage c_hideList"},
        {copyCmd::SCMD204Hide::describe(), "a_id b_state c_discover"},
        {copyCmd::SCMD206::describe(), "a_CopyId"},
        {copyCmd::SCMD207::describe(),
         "a_CopyId b_GoldCoin c_Wood d_Exp e_GoodList f_MerceList g_HiddenCopyId h_DiscoveryRate"},
        {copyCmd::SCMD207_Good::describe(), "a_GoodTypeId b_GoodNum"},
        {fightCmd::SCMD300::describe(), "a_SceneList"},
        {fightCmd::SCMD301::describe(), "a0_SceneId a1_FightId b_InSceneRecords c_MoveRecords d_AttackRecords"},
        {fightCmd::Vo::SCMD301_InSceneRecord::describe(),
         "a_TimeStamp b_MerceId c_MerceTypeId d_Blood e_Magic f_PosX g_PosY"},
        {fightCmd::Vo::SCMD301_MoveRecord::describe(), "a_TimeStamp b_MerceId c_TargetX d_TargetY"},
        {fightCmd::Vo::SCMD301_AttackRecord::describe(),
         "a_TimeStamp b_MerceId c_SkillTypeId d_HPChg e_MPChg f_EnemyList g_BufferList"},
        {fightCmd::Vo::SCMD301_AttackRecord_Enemy::describe(), "a_UnitId b_HPChg c_MPChg"},
        {fightCmd::Vo::SCMD301_AttackRecord_Buffer::describe(), "a_TargetList b_AssetsId c_Duration"},
        {falseBattleCmd::SCMD110::describe(), "a_isPlayBattle"},
        {storyCmd::SCMD3300::describe(), "openResult"},
        {storyCmd::SCMD3301::describe(), "a_result b_battleId"},
        {storyCmd::SCMD3302::describe(), "a_lastStoryId b_canStart"},
        {storyCmd::SCMD3303::describe(), "a_copyId"},
    };
    // Handing out a reference is sound because the vector outlives every caller. The round-trip
    // test loops over it directly and creates objects through each row's info, so a class added to
    // the table is covered by both the order test and the round-trip test with no further edit.
    // The decode, default and encode tables are written separately, and a new class needs its own
    // rows there.
    return rows;
}

}  // namespace

// The expected order is a plain comparison of character codes, and it is also the order in which
// the fixtures below lay the fields out. Digits sort before the underscore, so in SCMD2100Buff
// c1_buffUniqueId comes before c_remainTime, and in SCMD203 b0_mercInit and b1_explorationResult
// come before c_mercHp. When the prefixes are equal the next letter decides: j_levUpYl precedes
// j_yl in SCMD2003. Renaming a field can therefore move it within the message, which changes the
// bytes and not just the label, so odd spellings such as cpoyId or c_evnetId must be kept.
TEST(GameplayMessages, FieldsGoInNameOrder) { expectFieldOrders(gameplayOrders()); }

// A row holds a command id, a class description, the body bytes and the text that the decoded
// object must render to. Id 0 marks the element classes, which are reached through another class's
// array and not by a command. Array fields use up a position as well: in SCMD1501Info the three
// lists o, p and q are 10, 11 and 12, so the numbers jump from l_aig=9 to r_lead_skill=13. Inside
// an element the count restarts at 1, while an array of plain numbers holds the position of the
// array itself, as in k_skills=[11].
TEST(GameplayMessages, ServerClassesDecodeFromTheirFixtures) {
    // Every value is its field's position, counted from 1 within its record; an
    // array holds one element. An Int16 element reads as 8 bytes: size, value.
    const DecodeRow rows[] = {
        {1500, yinglingCmd::SCMD1500::describe(),
         cat({n(1), cat({i32(1), i16(2), i16(3), i8(4), i16(5), i32(6), i8(7), i8(8), i8(9)})}),
         "a_mercList=[{a_mercId=1 b_mercCfgId=2 c_lv=3 d_chuzhan=4 e_pos=5 f_exp=6 g_tupo=7 h_lock=8 i_advan_lv=9}]"},
        {0, yinglingCmd::SCMD1500Info::describe(),
         cat({i32(1), i16(2), i16(3), i8(4), i16(5), i32(6), i8(7), i8(8), i8(9)}),
         "a_mercId=1 b_mercCfgId=2 c_lv=3 d_chuzhan=4 e_pos=5 f_exp=6 g_tupo=7 h_lock=8 i_advan_lv=9"},
        {1501, yinglingCmd::SCMD1501::describe(),
         cat({n(1), cat({i32(1),
                         i16(2),
                         i32(3),
                         i32(4),
                         i32(5),
                         i32(6),
                         i16(7),
                         i16(8),
                         i16(9),
                         n(1),
                         cat({i16(1)}),
                         n(1),
                         cat({i16(1), i16(2)}),
                         n(1),
                         cat({i16(1)}),
                         i16(13),
                         i16(14),
                         i16(15),
                         i16(16),
                         i16(17),
                         n(1),
                         cat({i8(1)})})}),
         "a_mercList=[{a_mercId=1 b_mercCfgId=2 d_hp=3 e_maxHp=4 h_att=5 i_def=6 j_str=7 k_int=8 l_aig=9 "
         "o_skill=[{a_skillId=1}] p_skills_level=[{a_skillId=1 b_level=2}] q_stone=[{a_stoneId=1}] r_lead_skill=13 "
         "s_aoyi_skill=14 t_talent=15 u_total_talent=16 v_use_talent_item_num=17 w_advan_list=[{a_value=1}]}]"},
        {0, yinglingCmd::SCMD1501Info::describe(),
         cat({i32(1),
              i16(2),
              i32(3),
              i32(4),
              i32(5),
              i32(6),
              i16(7),
              i16(8),
              i16(9),
              n(1),
              cat({i16(1)}),
              n(1),
              cat({i16(1), i16(2)}),
              n(1),
              cat({i16(1)}),
              i16(13),
              i16(14),
              i16(15),
              i16(16),
              i16(17),
              n(1),
              cat({i8(1)})}),
         "a_mercId=1 b_mercCfgId=2 d_hp=3 e_maxHp=4 h_att=5 i_def=6 j_str=7 k_int=8 l_aig=9 o_skill=[{a_skillId=1}] "
         "p_skills_level=[{a_skillId=1 b_level=2}] q_stone=[{a_stoneId=1}] r_lead_skill=13 s_aoyi_skill=14 t_talent=15 "
         "u_total_talent=16 v_use_talent_item_num=17 w_advan_list=[{a_value=1}]"},
        {0, yinglingCmd::SCMD1501Skill::describe(), cat({i16(1)}), "a_skillId=1"},
        {0, yinglingCmd::SCMD1501SkillLevel::describe(), cat({i16(1), i16(2)}), "a_skillId=1 b_level=2"},
        {0, yinglingCmd::SCMD1501Stone::describe(), cat({i16(1)}), "a_stoneId=1"},
        {0, yinglingCmd::SCMD1501Advan::describe(), cat({i8(1)}), "a_value=1"},
        {1502, yinglingCmd::SCMD1502::describe(), cat({n(1), cat({i32(1)})}), "a_mercList=[{a_mercId=1}]"},
        {0, yinglingCmd::SCMD1502Merc::describe(), cat({i32(1)}), "a_mercId=1"},
        {1504, yinglingCmd::SCMD1504::describe(),
         cat({n(1), cat({i32(1), i16(2), i16(3), i8(4), i16(5), i32(6), i8(7), i8(8), i8(9)}), n(1),
              cat({i32(1),
                   i16(2),
                   i32(3),
                   i32(4),
                   i32(5),
                   i32(6),
                   i16(7),
                   i16(8),
                   i16(9),
                   n(1),
                   cat({i16(1)}),
                   n(1),
                   cat({i16(1), i16(2)}),
                   n(1),
                   cat({i16(1)}),
                   i16(13),
                   i16(14),
                   i16(15),
                   i16(16),
                   i16(17),
                   n(1),
                   cat({i8(1)})})}),
         "a_base=[{a_mercId=1 b_mercCfgId=2 c_lv=3 d_chuzhan=4 e_pos=5 f_exp=6 g_tupo=7 h_lock=8 i_advan_lv=9}] "
         "b_ex=[{a_mercId=1 b_mercCfgId=2 d_hp=3 e_maxHp=4 h_att=5 i_def=6 j_str=7 k_int=8 l_aig=9 "
         "o_skill=[{a_skillId=1}] p_skills_level=[{a_skillId=1 b_level=2}] q_stone=[{a_stoneId=1}] r_lead_skill=13 "
         "s_aoyi_skill=14 t_talent=15 u_total_talent=16 v_use_talent_item_num=17 w_advan_list=[{a_value=1}]}]"},
        {1511, yinglingCmd::SCMD1511::describe(), cat({i32(1)}), "a_result=1"},
        {1514, yinglingCmd::SCMD1514::describe(), cat({n(1), cat({i8(1), i16(2), i32(3), i8(4)})}),
         "a_mercList=[{a_type=1 b_cfgId=2 c_num=3 d_flag=4}]"},
        {0, yinglingCmd::SCMD1514Info::describe(), cat({i8(1), i16(2), i32(3), i8(4)}),
         "a_type=1 b_cfgId=2 c_num=3 d_flag=4"},
        {1517, yinglingCmd::SCMD1517::describe(), cat({i8(1)}), "a_result=1"},
        {1518, yinglingCmd::SCMD1518::describe(), cat({i16(1)}), "a=1"},
        {1519, yinglingCmd::SCMD1519::describe(),
         cat({i16(1), i16(2), i16(3), i16(4), i32(5), i32(6), i32(7), i32(8), i32(9), i32(10), n(1), i32(11)}),
         "a_old_cfg=1 b_new_cfg=2 c_old_lv=3 d_new_lv=4 e_old_att=5 f_new_att=6 g_old_def=7 h_new_def=8 i_old_hp=9 "
         "j_new_hp=10 k_skills=[11]"},
        {1520, yinglingCmd::SCMD1520::describe(), cat({i32(1)}), "is_success=1"},
        {1522, yinglingCmd::SCMD1522::describe(), cat({i32(1)}), "point=1"},
        {1523, yinglingCmd::SCMD1523::describe(), cat({n(1), cat({i16(1), i32(2)})}), "a_arr=[{a_id=1 b_num=2}]"},
        {0, yinglingCmd::SCMD1523Info::describe(), cat({i16(1), i32(2)}), "a_id=1 b_num=2"},
        {1526, yinglingCmd::SCMD1526::describe(), cat({n(1), cat({i16(1), i32(2)})}),
         "a_List=[{a_Id=1 b_RemainSeconds=2}]"},
        {0, yinglingCmd::SCMD1526Info::describe(), cat({i16(1), i32(2)}), "a_Id=1 b_RemainSeconds=2"},
        {1527, yinglingCmd::SCMD1527::describe(), cat({i32(1), i32(2)}), "a_Current=1 b_Max=2"},
        {1528, yinglingCmd::SCMD1528::describe(), cat({n(1), cat({i8(1), i32(2)})}), "a_arr=[{a_type=1 b_times=2}]"},
        {0, yinglingCmd::SCMD1528Info::describe(), cat({i8(1), i32(2)}), "a_type=1 b_times=2"},
        {1530, yinglingCmd::SCMD1530::describe(), cat({i8(1), i8(2), i16(3), i16(4)}),
         "a_aoyi_times=1 b_lead_times=2 c_aoyi_id=3 d_lead_id=4"},
        {1540, yinglingCmd::SCMD1540::describe(),
         cat({n(1), cat({i32(1), i16(2), i16(3), i8(4), i16(5), i32(6), i8(7), i8(8), i8(9)}), n(1),
              cat({i32(1),
                   i16(2),
                   i32(3),
                   i32(4),
                   i32(5),
                   i32(6),
                   i16(7),
                   i16(8),
                   i16(9),
                   n(1),
                   cat({i16(1)}),
                   n(1),
                   cat({i16(1), i16(2)}),
                   n(1),
                   cat({i16(1)}),
                   i16(13),
                   i16(14),
                   i16(15),
                   i16(16),
                   i16(17),
                   n(1),
                   cat({i8(1)})}),
              i32(3), i16(4), i16(5), str("f")}),
         "a_mercList=[{a_mercId=1 b_mercCfgId=2 c_lv=3 d_chuzhan=4 e_pos=5 f_exp=6 g_tupo=7 h_lock=8 i_advan_lv=9}] "
         "b_exList=[{a_mercId=1 b_mercCfgId=2 d_hp=3 e_maxHp=4 h_att=5 i_def=6 j_str=7 k_int=8 l_aig=9 "
         "o_skill=[{a_skillId=1}] p_skills_level=[{a_skillId=1 b_level=2}] q_stone=[{a_stoneId=1}] r_lead_skill=13 "
         "s_aoyi_skill=14 t_talent=15 u_total_talent=16 v_use_talent_item_num=17 w_advan_list=[{a_value=1}]}] "
         "c_point=3 d_cost=4 e_tot_cost=5 f_name=\"f\""},
        {1542, yinglingCmd::SCMD1542::describe(), cat({n(1), cat({i16(1)})}), "a_arr=[{a_yinglingId=1}]"},
        {0, yinglingCmd::SCMD1542Info::describe(), cat({i16(1)}), "a_yinglingId=1"},
        {1544, yinglingCmd::SCMD1544::describe(),
         cat({n(1), cat({i32(1), n(1), cat({i8(1), i8(2)}), n(1), cat({i8(1), i8(2)}), i32(4), i32(5), i8(6)})}),
         "a_talentList=[{a_mercId=1 b_attrList=[{a_attrIndex=1 b_attrLevel=2}] c_skillList=[{a_skillIndex=1 "
         "b_skillLevel=2}] d_cd=4 e_leftTime=5 f_talenPoint=6}]"},
        {0, yinglingCmd::SCMD1544Info::describe(),
         cat({i32(1), n(1), cat({i8(1), i8(2)}), n(1), cat({i8(1), i8(2)}), i32(4), i32(5), i8(6)}),
         "a_mercId=1 b_attrList=[{a_attrIndex=1 b_attrLevel=2}] c_skillList=[{a_skillIndex=1 b_skillLevel=2}] d_cd=4 "
         "e_leftTime=5 f_talenPoint=6"},
        {0, yinglingCmd::SCMD1544AttrInfo::describe(), cat({i8(1), i8(2)}), "a_attrIndex=1 b_attrLevel=2"},
        {0, yinglingCmd::SCMD1544SkillInfo::describe(), cat({i8(1), i8(2)}), "a_skillIndex=1 b_skillLevel=2"},
        {1555, yinglingCmd::SCMD1555::describe(), cat({n(1), cat({i8(1)})}), "a_list=[{a_id=1}]"},
        {0, yinglingCmd::SCMD1555Info::describe(), cat({i8(1)}), "a_id=1"},
        {1556, yinglingCmd::SCMD1556::describe(), cat({i8(1), i16(2), i16(3)}), "a_free=1 b_cost=2 c_cost=3"},
        {1557, yinglingCmd::SCMD1557::describe(), cat({i16(1), i32(2)}), "a_times=1 b_cost=2"},
        {1562, yinglingCmd::SCMD1562::describe(), cat({i8(1)}), "a_zhengrongId=1"},
        {1564, yinglingCmd::SCMD1564::describe(), cat({i32(1), i16(2)}), "a_worldId=1 b_mercCfgId=2"},
        {1549, ylexchange::SCMD1549::describe(), cat({i8(1), i32(2), i8(3)}), "a_type=1 b_merId=2 c_freeTime=3"},
        {1550, ylexchange::SCMD1550::describe(), cat({i8(1), i32(2)}), "a_type=1 b_merId=2"},
        {1559, vocationAwake::SCMD1559::describe(), cat({i32(1), i8(2)}), "a_merId=1 b_awakeId=2"},
        {1560, vocationAwake::SCMD1560::describe(), cat({i8(1), i32(2), n(1), cat({i8(1), i8(2), i8(3)})}),
         "a_awakeId=1 b_merId=2 c_vocationList=[{a_awakeId=1 b_skillId=2 c_level=3}]"},
        {0, vocationAwake::SCMD1560Info::describe(), cat({i8(1), i8(2), i8(3)}), "a_awakeId=1 b_skillId=2 c_level=3"},
        {1561, vocationAwake::SCMD1561::describe(), cat({n(1), cat({i8(1), i32(2), n(1), cat({i8(1), i8(2), i8(3)})})}),
         "a_vocationList=[{a_awakeId=1 b_merId=2 c_vocationList=[{a_awakeId=1 b_skillId=2 c_level=3}]}]"},
        {2000, minorFightCmd::SCMD20000::describe(),
         cat({n(1), cat({i32(1), i16(2), i32(3), i16(4), i32(5), i8(6), n(1), cat({i16(1)})}), n(1),
              cat({i16(1), n(1), cat({i16(1), i8(2), i8(3)}), n(1), cat({i8(1), i8(2)}), i8(4)}), n(1),
              cat({i16(1), i8(2), i32(3), n(1), cat({i8(1), i16(2)}), n(1), cat({i16(1), i8(2)}), i8(6), n(1),
                   cat({i32(1), i32(2)})}),
              n(1), cat({i32(1), i16(2), i32(3), i16(4), i32(5), i8(6), n(1), cat({i16(1)})})}),
         "a_attenders=[{a_Id=1 b_cfgId=2 c_hp=3 d_lev=4 e_maxHp=5 f_advanLv=6 g_skills=[{a_id=1}]}] "
         "b_steps=[{a_stepNum=1 b_monMove=[{a_id=1 b_x=2 c_y=3}] c_playerMove=[{a_x=1 b_y=2}] d_explor=4}] "
         "c_events=[{a_stepNum=1 b_type=2 c_key=3 d_gain=[{a_type=1 b_value=2}] e_goods=[{a_goodsCfgId=1 b_num=2}] "
         "f_useStep=6 g_bloods=[{a_mercId=1 b_blood=2}]}] d_exAttends=[{a_Id=1 b_cfgId=2 c_hp=3 d_lev=4 e_maxHp=5 "
         "f_advanLv=6 g_skills=[{a_id=1}]}]"},
        {0, minorFightCmd::SCMD20000Init::describe(),
         cat({i32(1), i16(2), i32(3), i16(4), i32(5), i8(6), n(1), cat({i16(1)})}),
         "a_Id=1 b_cfgId=2 c_hp=3 d_lev=4 e_maxHp=5 f_advanLv=6 g_skills=[{a_id=1}]"},
        {0, minorFightCmd::SCMD20000Step::describe(),
         cat({i16(1), n(1), cat({i16(1), i8(2), i8(3)}), n(1), cat({i8(1), i8(2)}), i8(4)}),
         "a_stepNum=1 b_monMove=[{a_id=1 b_x=2 c_y=3}] c_playerMove=[{a_x=1 b_y=2}] d_explor=4"},
        {0, minorFightCmd::SCMD20000MonMove::describe(), cat({i16(1), i8(2), i8(3)}), "a_id=1 b_x=2 c_y=3"},
        {0, minorFightCmd::SCMD20000Move::describe(), cat({i8(1), i8(2)}), "a_x=1 b_y=2"},
        {0, minorFightCmd::SCMD20000Event::describe(),
         cat({i16(1), i8(2), i32(3), n(1), cat({i8(1), i16(2)}), n(1), cat({i16(1), i8(2)}), i8(6), n(1),
              cat({i32(1), i32(2)})}),
         "a_stepNum=1 b_type=2 c_key=3 d_gain=[{a_type=1 b_value=2}] e_goods=[{a_goodsCfgId=1 b_num=2}] f_useStep=6 "
         "g_bloods=[{a_mercId=1 b_blood=2}]"},
        {0, minorFightCmd::SCMD20000Gain::describe(), cat({i8(1), i16(2)}), "a_type=1 b_value=2"},
        {0, minorFightCmd::SCMD20000Goods::describe(), cat({i16(1), i8(2)}), "a_goodsCfgId=1 b_num=2"},
        {0, minorFightCmd::SCMD20000EventBlood::describe(), cat({i32(1), i32(2)}), "a_mercId=1 b_blood=2"},
        {2001, minorFightCmd::SCMD2001::describe(), cat({n(1), cat({i16(1), i8(2), i8(3), i8(4)})}),
         "a_copyList=[{a_copyId=1 b_explorationStatus=2 c_hideExplorationRate=3 d_isHideOpen=4}]"},
        {0, minorFightCmd::SCMD2001Copy::describe(), cat({i16(1), i8(2), i8(3), i8(4)}),
         "a_copyId=1 b_explorationStatus=2 c_hideExplorationRate=3 d_isHideOpen=4"},
        {2002, minorFightCmd::SCMD2002::describe(),
         cat({i16(1), n(1), cat({i8(1)}), n(1), cat({i16(1)}), i16(4), i16(5), i16(6)}),
         "a_copyId=1 b_smallMapExplorationState=[{a_state=1}] c_boxList=[{a_boxId=1}] d_actionPower=4 e_maxAnger=5 "
         "f_startAnger=6"},
        {0, minorFightCmd::SCMD2002BoxNode::describe(), cat({i16(1)}), "a_boxId=1"},
        {2003, minorFightCmd::SCMD2003::describe(), cat({i8(1),   i8(2),
                                                         i8(3),   i8(4),
                                                         i32(5),  i32(6),
                                                         i32(7),  i32(8),
                                                         i16(9),  i32(10),
                                                         i32(11), i16(12),
                                                         n(1),    cat({i16(1), i16(2), i16(3)}),
                                                         n(1),    cat({i16(1), i32(2)}),
                                                         n(1),    cat({i16(1), i32(2)}),
                                                         i8(16),  i32(17),
                                                         i16(18), i8(19),
                                                         i32(20)}),
         "a_fightType=1 b_isWin=2 c_explore=3 d_isGet=4 e_gold=5 f_diamond=6 g_crystal=7 h1_exp=8 h2_levAfterAward=9 "
         "h3_expAfterAward=10 h4_expTotalAfterAward=11 i_deepCopyId=12 j_levUpYl=[{a_mercCfgId=1 b_levPre=2 "
         "c_levNext=3}] j_yl=[{a_cfgId=1 b_num=2}] k_goods=[{a_cfgId=1 b_num=2}] l_sexplore=16 m_bossId=17 "
         "n_awardCopyId=18 o_power_cost=19 p_role_exp=20"},
        {0, minorFightCmd::SCMD2003YLLevUp::describe(), cat({i16(1), i16(2), i16(3)}),
         "a_mercCfgId=1 b_levPre=2 c_levNext=3"},
        {0, minorFightCmd::SCMD2003AwardGet::describe(), cat({i16(1), i32(2)}), "a_cfgId=1 b_num=2"},
        {2008, minorFightCmd::SCMD2008::describe(), cat({i8(1), i8(2), n(1), cat({i16(1), i8(2), str("c")})}),
         "a_totalPage=1 b_currentPage=2 c_hideList=[{a_id=1 b_state=2 c_discover=\"c\"}]"},
        {0, minorFightCmd::SCMD2008Node::describe(), cat({i16(1), i8(2), str("c")}),
         "a_id=1 b_state=2 c_discover=\"c\""},
        {2011, minorFightCmd::SCMD2011::describe(), cat({i32(1), i16(2)}), "a_limitCopyId=1 b_limitLev=2"},
        {2012, minorFightCmd::SCMD2012::describe(), cat({n(1), cat({i16(1), i32(2), i16(3), i8(4)})}),
         "a_ysCopys=[{a_areaId=1 b_copyId=2 c_copyLev=3 d_status=4}]"},
        {0, minorFightCmd::SCMD2012YCInfo::describe(), cat({i16(1), i32(2), i16(3), i8(4)}),
         "a_areaId=1 b_copyId=2 c_copyLev=3 d_status=4"},
        {2013, minorFightCmd::SCMD2013::describe(), cat({i32(1), i8(2), i8(3), n(1), cat({i32(1), i8(2)})}),
         "a_diamond=1 b_add_tiems=2 c_tiems=3 d_list=[{a_id=1 b_times=2}]"},
        {0, minorFightCmd::SCMD2013Info::describe(), cat({i32(1), i8(2)}), "a_id=1 b_times=2"},
        {2100, minorFightCmd::SCMD2100::describe(),
         cat({i32(1), n(1), cat({i16(1), i32(2), i16(3), i32(4), i32(5), i16(6), i32(7), i8(8), n(1), cat({i16(1)})}),
              n(1),
              cat({i16(1), i32(2), i16(3), i32(4), n(1), cat({i32(1), i32(2), i8(3), i32(4)}), n(1),
                   cat({i32(1), i16(2), i16(3), i16(4)})}),
              n(1), cat({i16(1), i32(2), i16(3), i32(4), i32(5)}), i8(5), n(1), cat({i32(1), str("b"), i8(3)}), n(1),
              cat({i16(1), i8(2), i32(3)}), n(1), cat({i32(1), i32(2), i16(3)}), i8(9), i16(10), i16(11), n(1),
              cat({i32(1), i8(2), i8(3), i8(4), i8(5)})}),
         "a_battleId=1 b_inits=[{a_timestamp=1 b_battleId=2 c_cfgId=3 d_hp=4 e_accountId=5 f_lev=6 g_maxHp=7 "
         "h_advanLv=8 i_skills=[{a_id=1}]}] c_actions=[{a_timestamp=1 b_battleId=2 c_skillId=3 d_damageHp=4 "
         "e_hits=[{a_battleId=1 b_damageHp=2 c_status=3 d_dmg=4}] f_buffs=[{a_owner=1 b_buffId=2 c1_buffUniqueId=3 "
         "c_remainTime=4}]}] d_buffDamages=[{a_timestamp=1 b_battleId=2 c_buffId=3 d_damageHp=4 e_maxHpChange=5}] "
         "e_isWin=5 f_names=[{a_accountId=1 b_name=\"b\" c_TeamId=3}] g_otherNotice=[{a_timestamp=1 b_type=2 c_arg=3}] "
         "h_auras=[{a_accountId=1 b_battleId=2 c_bufferId=3}] i_type=9 j_turn=10 k_next_turn=11 l_skill_cd=[{a_id=1 "
         "b_cd1=2 c_cd2=3 d_cd3=4 e_cd4=5}]"},
        {0, minorFightCmd::SCMD2100Init::describe(),
         cat({i16(1), i32(2), i16(3), i32(4), i32(5), i16(6), i32(7), i8(8), n(1), cat({i16(1)})}),
         "a_timestamp=1 b_battleId=2 c_cfgId=3 d_hp=4 e_accountId=5 f_lev=6 g_maxHp=7 h_advanLv=8 i_skills=[{a_id=1}]"},
        {0, minorFightCmd::SCMD2100InitSkill::describe(), cat({i16(1)}), "a_id=1"},
        {0, minorFightCmd::SCMD2100Action::describe(),
         cat({i16(1), i32(2), i16(3), i32(4), n(1), cat({i32(1), i32(2), i8(3), i32(4)}), n(1),
              cat({i32(1), i16(2), i16(3), i16(4)})}),
         "a_timestamp=1 b_battleId=2 c_skillId=3 d_damageHp=4 e_hits=[{a_battleId=1 b_damageHp=2 c_status=3 d_dmg=4}] "
         "f_buffs=[{a_owner=1 b_buffId=2 c1_buffUniqueId=3 c_remainTime=4}]"},
        {0, minorFightCmd::SCMD2100Hit::describe(), cat({i32(1), i32(2), i8(3), i32(4)}),
         "a_battleId=1 b_damageHp=2 c_status=3 d_dmg=4"},
        {0, minorFightCmd::SCMD2100Buff::describe(), cat({i32(1), i16(2), i16(3), i16(4)}),
         "a_owner=1 b_buffId=2 c1_buffUniqueId=3 c_remainTime=4"},
        {0, minorFightCmd::SCMD2100BuffDamage::describe(), cat({i16(1), i32(2), i16(3), i32(4), i32(5)}),
         "a_timestamp=1 b_battleId=2 c_buffId=3 d_damageHp=4 e_maxHpChange=5"},
        {0, minorFightCmd::SCMD2100Name::describe(), cat({i32(1), str("b"), i8(3)}),
         "a_accountId=1 b_name=\"b\" c_TeamId=3"},
        {0, minorFightCmd::SCMD2100ON::describe(), cat({i16(1), i8(2), i32(3)}), "a_timestamp=1 b_type=2 c_arg=3"},
        {0, minorFightCmd::SCMD2100Aura::describe(), cat({i32(1), i32(2), i16(3)}),
         "a_accountId=1 b_battleId=2 c_bufferId=3"},
        {0, minorFightCmd::SCMD2100SkillCD::describe(), cat({i32(1), i8(2), i8(3), i8(4), i8(5)}),
         "a_id=1 b_cd1=2 c_cd2=3 d_cd3=4 e_cd4=5"},
        {200, copyCmd::SCMD200::describe(), cat({n(1), cat({i8(1)})}), "a_areaList=[{a_areaId=1}]"},
        {0, copyCmd::SCMD200Area::describe(), cat({i8(1)}), "a_areaId=1"},
        {201, copyCmd::SCMD201::describe(), cat({n(1), cat({i16(1), i8(2)})}),
         "a_copyList=[{a_copyId=1 b_finishRate=2}]"},
        {0, copyCmd::SCMD201Copy::describe(), cat({i16(1), i8(2)}), "a_copyId=1 b_finishRate=2"},
        {203, copyCmd::SCMD203::describe(), cat({n(1),    cat({i8(1)}),
                                                 n(1),    cat({i32(1), i32(2)}),
                                                 i8(3),   i8(4),
                                                 i8(5),   i32(6),
                                                 i32(7),  i32(8),
                                                 n(1),    cat({i16(1), i16(2)}),
                                                 n(1),    cat({i16(1)}),
                                                 i16(11), i8(12),
                                                 n(1),    cat({i8(1), i8(2), i8(3)}),
                                                 n(1),    cat({i8(1), i8(2), str("c")})}),
         "a_smallMapExplorationState=[{a_state=1}] b0_mercInit=[{a_mercId=1 b_hp=2}] b1_explorationResult=3 c_mercHp=4 "
         "d_monsterHp=5 e_gold=6 f0_woods=7 f1_exp=8 f2_goods=[{a_goodsId=1 b_goodsNum=2}] g_mercs=[{a_mercId=1}] "
         "h_hide=11 i_finishRate=12 j_walkNodes=[{a_x=1 b_y=2 c_evnetId=3}] k_events=[{a_eventId=1 b_eventType=2 "
         "c_evnetData=\"c\"}]"},
        {0, copyCmd::SCMD203ExplorationState::describe(), cat({i8(1)}), "a_state=1"},
        {0, copyCmd::SCMD203PlayMerc::describe(), cat({i32(1), i32(2)}), "a_mercId=1 b_hp=2"},
        {0, copyCmd::SCMD203GainGoods::describe(), cat({i16(1), i16(2)}), "a_goodsId=1 b_goodsNum=2"},
        {0, copyCmd::SCMD203GainMerc::describe(), cat({i16(1)}), "a_mercId=1"},
        {0, copyCmd::SCMD203WalkNode::describe(), cat({i8(1), i8(2), i8(3)}), "a_x=1 b_y=2 c_evnetId=3"},
        {0, copyCmd::SCMD203EventNode::describe(), cat({i8(1), i8(2), str("c")}),
         "a_eventId=1 b_eventType=2 c_evnetData=\"c\""},
        {204, copyCmd::SCMD204::describe(), cat({i8(1), i8(2), n(1), cat({i16(1), i8(2), str("c")})}),
         "a_totalPage=1 b_currentPage=2 c_hideList=[{a_id=1 b_state=2 c_discover=\"c\"}]"},
        {0, copyCmd::SCMD204Hide::describe(), cat({i16(1), i8(2), str("c")}), "a_id=1 b_state=2 c_discover=\"c\""},
        {206, copyCmd::SCMD206::describe(), cat({i16(1)}), "a_CopyId=1"},
        {207, copyCmd::SCMD207::describe(),
         cat({i16(1), i32(2), i32(3), i32(4), n(1), cat({i16(1), i16(2)}), n(1), i32(16), i32(6), i16(7), i8(8)}),
         "a_CopyId=1 b_GoldCoin=2 c_Wood=3 d_Exp=4 e_GoodList=[{a_GoodTypeId=1 b_GoodNum=2}] f_MerceList=[6] "
         "g_HiddenCopyId=7 h_DiscoveryRate=8"},
        {0, copyCmd::SCMD207_Good::describe(), cat({i16(1), i16(2)}), "a_GoodTypeId=1 b_GoodNum=2"},
        {300, fightCmd::SCMD300::describe(), cat({n(1), i32(16), i32(1)}), "a_SceneList=[1]"},
        {301, fightCmd::SCMD301::describe(),
         cat({i16(1), i16(2), n(1), cat({i16(1), i32(2), i8(3), i32(4), i32(5), i16(6), i16(7)}), n(1),
              cat({i16(1), i32(2), i16(3), i16(4)}), n(1),
              cat({i16(1), i32(2), i16(3), i32(4), i16(5), n(1), cat({i32(1), i32(2), i16(3)}), n(1),
                   cat({n(1), i32(1), i16(2), i16(3)})})}),
         "a0_SceneId=1 a1_FightId=2 b_InSceneRecords=[{a_TimeStamp=1 b_MerceId=2 c_MerceTypeId=3 d_Blood=4 e_Magic=5 "
         "f_PosX=6 g_PosY=7}] c_MoveRecords=[{a_TimeStamp=1 b_MerceId=2 c_TargetX=3 d_TargetY=4}] "
         "d_AttackRecords=[{a_TimeStamp=1 b_MerceId=2 c_SkillTypeId=3 d_HPChg=4 e_MPChg=5 f_EnemyList=[{a_UnitId=1 "
         "b_HPChg=2 c_MPChg=3}] g_BufferList=[{a_TargetList=[1] b_AssetsId=2 c_Duration=3}]}]"},
        {0, fightCmd::Vo::SCMD301_InSceneRecord::describe(),
         cat({i16(1), i32(2), i8(3), i32(4), i32(5), i16(6), i16(7)}),
         "a_TimeStamp=1 b_MerceId=2 c_MerceTypeId=3 d_Blood=4 e_Magic=5 f_PosX=6 g_PosY=7"},
        {0, fightCmd::Vo::SCMD301_MoveRecord::describe(), cat({i16(1), i32(2), i16(3), i16(4)}),
         "a_TimeStamp=1 b_MerceId=2 c_TargetX=3 d_TargetY=4"},
        {0, fightCmd::Vo::SCMD301_AttackRecord::describe(),
         cat({i16(1), i32(2), i16(3), i32(4), i16(5), n(1), cat({i32(1), i32(2), i16(3)}), n(1),
              cat({n(1), i32(1), i16(2), i16(3)})}),
         "a_TimeStamp=1 b_MerceId=2 c_SkillTypeId=3 d_HPChg=4 e_MPChg=5 f_EnemyList=[{a_UnitId=1 b_HPChg=2 c_MPChg=3}] "
         "g_BufferList=[{a_TargetList=[1] b_AssetsId=2 c_Duration=3}]"},
        {0, fightCmd::Vo::SCMD301_AttackRecord_Enemy::describe(), cat({i32(1), i32(2), i16(3)}),
         "a_UnitId=1 b_HPChg=2 c_MPChg=3"},
        {0, fightCmd::Vo::SCMD301_AttackRecord_Buffer::describe(), cat({n(1), i32(1), i16(2), i16(3)}),
         "a_TargetList=[1] b_AssetsId=2 c_Duration=3"},
        {110, falseBattleCmd::SCMD110::describe(), cat({i8(1)}), "a_isPlayBattle=1"},
        {3300, storyCmd::SCMD3300::describe(), cat({i8(1)}), "openResult=1"},
        {3301, storyCmd::SCMD3301::describe(), cat({i8(1), i32(2)}), "a_result=1 b_battleId=2"},
        {3302, storyCmd::SCMD3302::describe(), cat({i16(1), i8(2)}), "a_lastStoryId=1 b_canStart=2"},
        {3303, storyCmd::SCMD3303::describe(), cat({i16(1)}), "a_copyId=1"},
    };
    // Giving neighbours different values makes a swap visible: if b_mercCfgId and c_lv, both 2
    // bytes wide, changed places, they would render as 3 and 2. In SCMD207 the f_MerceList element
    // is written as size 16 followed by value 6, and g_HiddenCopyId starts right after those 8
    // bytes. Ids need not match class names, since SCMD20000 is listed under 2000. Nested records
    // are spelled out wherever they occur, so a change to SCMD1500Info touches its own row and
    // those of SCMD1500, SCMD1504 and SCMD1540.
    expectDecodes(rows);
}

// Defaults matter because a field that nobody assigns keeps its initial value, and here null and 0
// are different values. The wire width does not tell which one applies: a_mercId takes 4 bytes in
// both SCMD1500Info and SCMD1544Info, yet it starts as 0 in the first and as null in the second.
// The same split occurs between requests, where a_mercId is 0 in CCMD1515 and null in CCMD1536.
// Take the default from the class's own definition, never from a similar field elsewhere.
TEST(GameplayMessages, FreshObjectsCarryTheirDefaults) {
    // In the server classes an array starts with one entry that shows its element type: [new
    // SCMD1500Info] for records, [0] for plain numbers. SCMD1523 and SCMD2013 differ, as their
    // entry is the class name without new, and the two spellings are not interchangeable. Request
    // arrays start empty, as in CCMD1501, except for b_list in CCMD2101, which carries an entry
    // like the server classes. That initial entry is not data: k_skills starts as [0], but its
    // decode row expects [11] and not [0 11].
    const DefaultRow rows[] = {
        {yinglingCmd::CCMD1500::describe(), ""},
        {yinglingCmd::SCMD1500::describe(), "a_mercList=[new SCMD1500Info]"},
        {yinglingCmd::SCMD1500Info::describe(),
         "a_mercId=0 b_mercCfgId=null c_lv=null d_chuzhan=null e_pos=null f_exp=0 g_tupo=null h_lock=null "
         "i_advan_lv=null"},
        {yinglingCmd::CCMD1501::describe(), "a_mercList=[]"},
        {yinglingCmd::SCMD1501::describe(), "a_mercList=[new SCMD1501Info]"},
        {yinglingCmd::SCMD1501Info::describe(),
         "a_mercId=0 b_mercCfgId=null d_hp=0 e_maxHp=0 h_att=0 i_def=0 j_str=null k_int=null l_aig=null o_skill=[new "
         "SCMD1501Skill] p_skills_level=[new SCMD1501SkillLevel] q_stone=[new SCMD1501Stone] r_lead_skill=null "
         "s_aoyi_skill=null t_talent=null u_total_talent=null v_use_talent_item_num=null w_advan_list=[new "
         "SCMD1501Advan]"},
        {yinglingCmd::SCMD1501Skill::describe(), "a_skillId=null"},
        {yinglingCmd::SCMD1501SkillLevel::describe(), "a_skillId=null b_level=null"},
        {yinglingCmd::SCMD1501Stone::describe(), "a_stoneId=null"},
        {yinglingCmd::SCMD1501Advan::describe(), "a_value=null"},
        {yinglingCmd::SCMD1502::describe(), "a_mercList=[new SCMD1502Merc]"},
        {yinglingCmd::SCMD1502Merc::describe(), "a_mercId=0"},
        {yinglingCmd::SCMD1504::describe(), "a_base=[new SCMD1500Info] b_ex=[new SCMD1501Info]"},
        {yinglingCmd::CCMD1511::describe(), "a_mercId=0 b_mercArr=[]"},
        {yinglingCmd::SCMD1511::describe(), "a_result=0"},
        {yinglingCmd::CCMD1514::describe(), "a_type=null"},
        {yinglingCmd::SCMD1514::describe(), "a_mercList=[new SCMD1514Info]"},
        {yinglingCmd::SCMD1514Info::describe(), "a_type=null b_cfgId=null c_num=0 d_flag=null"},
        {yinglingCmd::CCMD1515::describe(), "a_mercId=0 b_state=null"},
        {yinglingCmd::CCMD1517::describe(), "a_mercId=0 b_mercArr=[]"},
        {yinglingCmd::SCMD1517::describe(), "a_result=null"},
        {yinglingCmd::CCMD1518::describe(), "a=0"},
        {yinglingCmd::SCMD1518::describe(), "a=null"},
        {yinglingCmd::CCMD1519::describe(), "a=0"},
        {yinglingCmd::SCMD1519::describe(),
         "a_old_cfg=null b_new_cfg=null c_old_lv=null d_new_lv=null e_old_att=0 f_new_att=0 g_old_def=0 h_new_def=0 "
         "i_old_hp=0 j_new_hp=0 k_skills=[0]"},
        {yinglingCmd::CCMD1520::describe(), "id=0"},
        {yinglingCmd::SCMD1520::describe(), "is_success=0"},
        {yinglingCmd::CCMD1521::describe(), "a_mercId=0 b_state=null"},
        {yinglingCmd::CCMD1522::describe(), "a=0"},
        {yinglingCmd::SCMD1522::describe(), "point=0"},
        {yinglingCmd::CCMD1523::describe(), "a_mercList=[]"},
        {yinglingCmd::SCMD1523::describe(), "a_arr=[SCMD1523Info]"},
        {yinglingCmd::SCMD1523Info::describe(), "a_id=null b_num=0"},
        {yinglingCmd::CCMD1524::describe(), "a_id=0 b_stone=null"},
        {yinglingCmd::CCMD1525::describe(), "a_id=0 b_stone=null"},
        {yinglingCmd::SCMD1526::describe(), "a_List=[new SCMD1526Info]"},
        {yinglingCmd::SCMD1526Info::describe(), "a_Id=null b_RemainSeconds=null"},
        {yinglingCmd::SCMD1527::describe(), "a_Current=null b_Max=null"},
        {yinglingCmd::SCMD1528::describe(), "a_arr=[new SCMD1528Info]"},
        {yinglingCmd::SCMD1528Info::describe(), "a_type=null b_times=null"},
        {yinglingCmd::SCMD1530::describe(), "a_aoyi_times=null b_lead_times=null c_aoyi_id=null d_lead_id=null"},
        {yinglingCmd::CCMD1535::describe(), "a_id=0 b_id=0"},
        {yinglingCmd::CCMD1536::describe(), "a_mercId=null b_autoBuy=null c_mustSucess=null d_skillId=null"},
        {yinglingCmd::CCMD1537::describe(), "a_mercId=null"},
        {yinglingCmd::SCMD1540::describe(),
         "a_mercList=[new SCMD1500Info] b_exList=[new SCMD1501Info] c_point=0 d_cost=null e_tot_cost=null f_name=null"},
        {yinglingCmd::CCMD1541::describe(),
         "a_id=0 b_id=0 c_aoyi=null d_lead=null e_talent=null f_advance=null g_vocationAwake=null h_normal=null "
         "i_autoBuy=null"},
        {yinglingCmd::SCMD1542::describe(), "a_arr=[new SCMD1542Info]"},
        {yinglingCmd::SCMD1542Info::describe(), "a_yinglingId=null"},
        {yinglingCmd::CCMD1544::describe(), ""},
        {yinglingCmd::SCMD1544::describe(), "a_talentList=[new SCMD1544Info]"},
        {yinglingCmd::SCMD1544Info::describe(),
         "a_mercId=null b_attrList=[new SCMD1544AttrInfo] c_skillList=[new SCMD1544SkillInfo] d_cd=null "
         "e_leftTime=null f_talenPoint=null"},
        {yinglingCmd::SCMD1544AttrInfo::describe(), "a_attrIndex=null b_attrLevel=null"},
        {yinglingCmd::SCMD1544SkillInfo::describe(), "a_skillIndex=null b_skillLevel=null"},
        {yinglingCmd::CCMD1545::describe(), "a_mercId=null b_useSpeedGoods=null"},
        {yinglingCmd::CCMD1546::describe(), "a_merId=null"},
        {yinglingCmd::CCMD1548::describe(), "a_mercId=0 b_isLock=null"},
        {yinglingCmd::CCMD1555::describe(), "a_mercId=0 b_times=null"},
        {yinglingCmd::SCMD1555::describe(), "a_list=[new SCMD1555Info]"},
        {yinglingCmd::SCMD1555Info::describe(), "a_id=null"},
        {yinglingCmd::SCMD1556::describe(), "a_free=null b_cost=null c_cost=null"},
        {yinglingCmd::SCMD1557::describe(), "a_times=null b_cost=0"},
        {yinglingCmd::CCMD1562::describe(), ""},
        {yinglingCmd::SCMD1562::describe(), "a_zhengrongId=null"},
        {yinglingCmd::CCMD1563::describe(), "a_zhengrongId=null"},
        {yinglingCmd::SCMD1564::describe(), "a_worldId=null b_mercCfgId=null"},
        {ylexchange::CCMD1549::describe(), "a_type=null"},
        {ylexchange::SCMD1549::describe(), "a_type=null b_merId=null c_freeTime=null"},
        {ylexchange::CCMD1550::describe(), "a_merCfgId=null b_merIds=[]"},
        {ylexchange::SCMD1550::describe(), "a_type=null b_merId=null"},
        {vocationAwake::CCMD1559::describe(), "a_merId=null b_awakeid=null"},
        {vocationAwake::SCMD1559::describe(), "a_merId=null b_awakeId=null"},
        {vocationAwake::CCMD1560::describe(), "a_merId=null b_awakeId=null c_skillId=null"},
        {vocationAwake::SCMD1560::describe(), "a_awakeId=null b_merId=null c_vocationList=[new SCMD1560Info]"},
        {vocationAwake::SCMD1560Info::describe(), "a_awakeId=null b_skillId=null c_level=null"},
        {vocationAwake::CCMD1561::describe(), ""},
        {vocationAwake::SCMD1561::describe(), "a_vocationList=[new SCMD1560]"},
        {minorFightCmd::CCMD20000::describe(), "cpoyId=null teamId=null"},
        {minorFightCmd::SCMD20000::describe(),
         "a_attenders=[new SCMD20000Init] b_steps=[new SCMD20000Step] c_events=[new SCMD20000Event] d_exAttends=[new "
         "SCMD20000Init]"},
        {minorFightCmd::SCMD20000Init::describe(),
         "a_Id=0 b_cfgId=null c_hp=0 d_lev=null e_maxHp=0 f_advanLv=null g_skills=[new SCMD2100InitSkill]"},
        {minorFightCmd::SCMD20000Step::describe(),
         "a_stepNum=null b_monMove=[new SCMD20000MonMove] c_playerMove=[new SCMD20000Move] d_explor=null"},
        {minorFightCmd::SCMD20000MonMove::describe(), "a_id=null b_x=null c_y=null"},
        {minorFightCmd::SCMD20000Move::describe(), "a_x=null b_y=null"},
        {minorFightCmd::SCMD20000Event::describe(),
         "a_stepNum=null b_type=null c_key=0 d_gain=[new SCMD20000Gain] e_goods=[new SCMD20000Goods] f_useStep=null "
         "g_bloods=[new SCMD20000EventBlood]"},
        {minorFightCmd::SCMD20000Gain::describe(), "a_type=null b_value=null"},
        {minorFightCmd::SCMD20000Goods::describe(), "a_goodsCfgId=null b_num=null"},
        {minorFightCmd::SCMD20000EventBlood::describe(), "a_mercId=0 b_blood=0"},
        {minorFightCmd::SCMD2001::describe(), "a_copyList=[new SCMD2001Copy]"},
        {minorFightCmd::SCMD2001Copy::describe(),
         "a_copyId=null b_explorationStatus=null c_hideExplorationRate=null d_isHideOpen=null"},
        {minorFightCmd::SCMD2002::describe(),
         "a_copyId=null b_smallMapExplorationState=[new SCMD203ExplorationState] c_boxList=[new SCMD2002BoxNode] "
         "d_actionPower=null e_maxAnger=null f_startAnger=null"},
        {minorFightCmd::SCMD2002BoxNode::describe(), "a_boxId=null"},
        {minorFightCmd::CCMD2003::describe(), "a_copyId=null"},
        {minorFightCmd::SCMD2003::describe(),
         "a_fightType=null b_isWin=null c_explore=null d_isGet=null e_gold=0 f_diamond=0 g_crystal=0 h1_exp=0 "
         "h2_levAfterAward=null h3_expAfterAward=0 h4_expTotalAfterAward=0 i_deepCopyId=null j_levUpYl=[new "
         "SCMD2003YLLevUp] j_yl=[new SCMD2003AwardGet] k_goods=[new SCMD2003AwardGet] l_sexplore=null m_bossId=0 "
         "n_awardCopyId=null o_power_cost=null p_role_exp=0"},
        {minorFightCmd::SCMD2003YLLevUp::describe(), "a_mercCfgId=null b_levPre=null c_levNext=null"},
        {minorFightCmd::SCMD2003AwardGet::describe(), "a_cfgId=null b_num=0"},
        {minorFightCmd::CCMD2008::describe(), "a_status=null b_page=null"},
        {minorFightCmd::SCMD2008::describe(), "a_totalPage=null b_currentPage=null c_hideList=[new SCMD2008Node]"},
        {minorFightCmd::SCMD2008Node::describe(), "a_id=null b_state=null c_discover=null"},
        {minorFightCmd::SCMD2011::describe(), "a_limitCopyId=0 b_limitLev=null"},
        {minorFightCmd::SCMD2012::describe(), "a_ysCopys=[new SCMD2012YCInfo]"},
        {minorFightCmd::SCMD2012YCInfo::describe(), "a_areaId=null b_copyId=0 c_copyLev=null d_status=null"},
        {minorFightCmd::SCMD2013::describe(), "a_diamond=0 b_add_tiems=null c_tiems=null d_list=[SCMD2013Info]"},
        {minorFightCmd::SCMD2013Info::describe(), "a_id=0 b_times=null"},
        {minorFightCmd::CCMD2100::describe(), "a_type=null b_id=0 c_turn=null"},
        {minorFightCmd::SCMD2100::describe(),
         "a_battleId=0 b_inits=[new SCMD2100Init] c_actions=[new SCMD2100Action] d_buffDamages=[new "
         "SCMD2100BuffDamage] e_isWin=null f_names=[new SCMD2100Name] g_otherNotice=[new SCMD2100ON] h_auras=[new "
         "SCMD2100Aura] i_type=null j_turn=null k_next_turn=null l_skill_cd=[new SCMD2100SkillCD]"},
        {minorFightCmd::SCMD2100Init::describe(),
         "a_timestamp=null b_battleId=0 c_cfgId=null d_hp=0 e_accountId=0 f_lev=null g_maxHp=0 h_advanLv=null "
         "i_skills=[new SCMD2100InitSkill]"},
        {minorFightCmd::SCMD2100InitSkill::describe(), "a_id=null"},
        {minorFightCmd::SCMD2100Action::describe(),
         "a_timestamp=null b_battleId=0 c_skillId=null d_damageHp=0 e_hits=[new SCMD2100Hit] f_buffs=[new "
         "SCMD2100Buff]"},
        {minorFightCmd::SCMD2100Hit::describe(), "a_battleId=0 b_damageHp=0 c_status=null d_dmg=0"},
        {minorFightCmd::SCMD2100Buff::describe(), "a_owner=0 b_buffId=null c1_buffUniqueId=null c_remainTime=null"},
        {minorFightCmd::SCMD2100BuffDamage::describe(),
         "a_timestamp=null b_battleId=0 c_buffId=null d_damageHp=0 e_maxHpChange=0"},
        {minorFightCmd::SCMD2100Name::describe(), "a_accountId=0 b_name=null c_TeamId=null"},
        {minorFightCmd::SCMD2100ON::describe(), "a_timestamp=null b_type=null c_arg=0"},
        {minorFightCmd::SCMD2100Aura::describe(), "a_accountId=0 b_battleId=0 c_bufferId=null"},
        {minorFightCmd::SCMD2100SkillCD::describe(), "a_id=0 b_cd1=null c_cd2=null d_cd3=null e_cd4=null"},
        {minorFightCmd::CCMD2101::describe(), "a_fight_id=0 b_list=[new CCMD2101Info]"},
        {minorFightCmd::CCMD2101Info::describe(), "a_role_id=0 b_skill=0"},
        {copyCmd::SCMD200::describe(), "a_areaList=[new SCMD200Area]"},
        {copyCmd::SCMD200Area::describe(), "a_areaId=null"},
        {copyCmd::SCMD201::describe(), "a_copyList=[new SCMD201Copy]"},
        {copyCmd::SCMD201Copy::describe(), "a_copyId=null b_finishRate=null"},
        {copyCmd::SCMD203::describe(),
         "a_smallMapExplorationState=[new SCMD203ExplorationState] b0_mercInit=[new SCMD203PlayMerc] "
         "b1_explorationResult=null c_mercHp=null d_monsterHp=null e_gold=0 f0_woods=0 f1_exp=0 f2_goods=[new "
         "SCMD203GainGoods] g_mercs=[new SCMD203GainMerc] h_hide=null i_finishRate=null j_walkNodes=[new "
         "SCMD203WalkNode] k_events=[new SCMD203EventNode]"},
        {copyCmd::SCMD203ExplorationState::describe(), "a_state=null"},
        {copyCmd::SCMD203PlayMerc::describe(), "a_mercId=0 b_hp=0"},
        {copyCmd::SCMD203GainGoods::describe(), "a_goodsId=null b_goodsNum=null"},
        {copyCmd::SCMD203GainMerc::describe(), "a_mercId=null"},
        {copyCmd::SCMD203WalkNode::describe(), "a_x=null b_y=null c_evnetId=null"},
        {copyCmd::SCMD203EventNode::describe(), "a_eventId=null b_eventType=null c_evnetData=null"},
        {copyCmd::SCMD204::describe(), "a_totalPage=null b_currentPage=null c_hideList=[new SCMD204Hide]"},
        {copyCmd::SCMD204Hide::describe(), "a_id=null b_state=null c_discover=null"},
        {copyCmd::SCMD206::describe(), "a_CopyId=null"},
        {copyCmd::SCMD207::describe(),
         "a_CopyId=null b_GoldCoin=null c_Wood=null d_Exp=null e_GoodList=[new SCMD207_Good] f_MerceList=[0] "
         "g_HiddenCopyId=null h_DiscoveryRate=null"},
        {copyCmd::SCMD207_Good::describe(), "a_GoodTypeId=null b_GoodNum=null"},
        {fightCmd::SCMD300::describe(), "a_SceneList=[0]"},
        {fightCmd::SCMD301::describe(),
         "a0_SceneId=null a1_FightId=null b_InSceneRecords=[new SCMD301_InSceneRecord] c_MoveRecords=[new "
         "SCMD301_MoveRecord] d_AttackRecords=[new SCMD301_AttackRecord]"},
        {fightCmd::Vo::SCMD301_InSceneRecord::describe(),
         "a_TimeStamp=null b_MerceId=null c_MerceTypeId=null d_Blood=null e_Magic=null f_PosX=null g_PosY=null"},
        {fightCmd::Vo::SCMD301_MoveRecord::describe(), "a_TimeStamp=null b_MerceId=null c_TargetX=null d_TargetY=null"},
        {fightCmd::Vo::SCMD301_AttackRecord::describe(),
         "a_TimeStamp=null b_MerceId=null c_SkillTypeId=null d_HPChg=null e_MPChg=null f_EnemyList=[new "
         "SCMD301_AttackRecord_Enemy] g_BufferList=[new SCMD301_AttackRecord_Buffer]"},
        {fightCmd::Vo::SCMD301_AttackRecord_Enemy::describe(), "a_UnitId=null b_HPChg=null c_MPChg=null"},
        {fightCmd::Vo::SCMD301_AttackRecord_Buffer::describe(), "a_TargetList=[0] b_AssetsId=null c_Duration=null"},
        {falseBattleCmd::SCMD110::describe(), "a_isPlayBattle=null"},
        {storyCmd::SCMD3300::describe(), "openResult=null"},
        {storyCmd::SCMD3301::describe(), "a_result=null b_battleId=0"},
        {storyCmd::SCMD3302::describe(), "a_lastStoryId=null b_canStart=null"},
        {storyCmd::SCMD3303::describe(), "a_copyId=null"},
    };
    // The expected values are rendered text, so a text field without a value shows as a bare null,
    // while a filled one appears in quotes, as f_name does in the decode table. Classes without
    // fields render to an empty string here, just as they have an empty order. Client and server
    // classes are both listed, including the element classes, because a parent's row names only
    // the type of its entry and says nothing about that entry's own fields.
    expectDefaults(rows);
}

// Requests are checked byte for byte because the round trip further down cannot notice a width or
// an order that is wrong in both directions. CCMD1536 shows the mixed widths: 4 bytes for
// a_mercId, 1 each for b_autoBuy and c_mustSucess, and 2 for d_skillId, 8 bytes in all. An array
// is written as its count followed by its elements, so CCMD1511 gives 1, then a count of 1, then
// the value 2, since b_mercArr is the second field. In CCMD2101 the element's own fields start
// again at 1 and 2.
TEST(GameplayMessages, RequestsEncodeTheirSampleValues) {
    // fillSample: each value is its field's position; a text is the letter of it.
    const EncodeRow rows[] = {
        {yinglingCmd::CCMD1500::describe(), cat({})},
        {yinglingCmd::CCMD1501::describe(), cat({n(1), i32(1)})},
        {yinglingCmd::CCMD1511::describe(), cat({i32(1), n(1), i32(2)})},
        {yinglingCmd::CCMD1514::describe(), cat({i8(1)})},
        {yinglingCmd::CCMD1515::describe(), cat({i32(1), i8(2)})},
        {yinglingCmd::CCMD1517::describe(), cat({i32(1), n(1), i32(2)})},
        {yinglingCmd::CCMD1518::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1519::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1520::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1521::describe(), cat({i32(1), i8(2)})},
        {yinglingCmd::CCMD1522::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1523::describe(), cat({n(1), i32(1)})},
        {yinglingCmd::CCMD1524::describe(), cat({i32(1), i16(2)})},
        {yinglingCmd::CCMD1525::describe(), cat({i32(1), i16(2)})},
        {yinglingCmd::CCMD1535::describe(), cat({i32(1), i32(2)})},
        {yinglingCmd::CCMD1536::describe(), cat({i32(1), i8(2), i8(3), i16(4)})},
        {yinglingCmd::CCMD1537::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1541::describe(), cat({i32(1), i32(2), i8(3), i8(4), i8(5), i8(6), i8(7), i8(8), i8(9)})},
        {yinglingCmd::CCMD1544::describe(), cat({})},
        {yinglingCmd::CCMD1545::describe(), cat({i32(1), i8(2)})},
        {yinglingCmd::CCMD1546::describe(), cat({i32(1)})},
        {yinglingCmd::CCMD1548::describe(), cat({i32(1), i8(2)})},
        {yinglingCmd::CCMD1555::describe(), cat({i32(1), i8(2)})},
        {yinglingCmd::CCMD1562::describe(), cat({})},
        {yinglingCmd::CCMD1563::describe(), cat({i8(1)})},
        {ylexchange::CCMD1549::describe(), cat({i8(1)})},
        {ylexchange::CCMD1550::describe(), cat({i32(1), n(1), i32(2)})},
        {vocationAwake::CCMD1559::describe(), cat({i32(1), i8(2)})},
        {vocationAwake::CCMD1560::describe(), cat({i32(1), i8(2), i8(3)})},
        {vocationAwake::CCMD1561::describe(), cat({})},
        {minorFightCmd::CCMD20000::describe(), cat({i16(1), i8(2)})},
        {minorFightCmd::CCMD2003::describe(), cat({i16(1)})},
        {minorFightCmd::CCMD2008::describe(), cat({i8(1), i8(2)})},
        {minorFightCmd::CCMD2100::describe(), cat({i8(1), i32(2), i16(3)})},
        {minorFightCmd::CCMD2101::describe(), cat({i32(1), n(1), cat({i32(1), i32(2)})})},
        {minorFightCmd::CCMD2101Info::describe(), cat({i32(1), i32(2)})},
        {yinglingCmd::SCMD1564::describe(), cat({i32(1), i16(2)})},
    };
    // The expected bytes start with the first field, with no command id or length before them, so
    // a request without fields encodes to nothing at all. SCMD1564 is in the table as well,
    // although it is a server class. A request and an answer with the same number can still differ
    // in width: the field a takes 4 bytes in CCMD1518 and 2 in SCMD1518, so neither row can be
    // copied from the other.
    expectEncodes(rows);
}

// This test covers classes that the fixture tables treat in one direction only: server classes are
// mostly just decoded there and requests just encoded. It proves that the encoder and decoder
// agree with each other, not that either agrees with the real layout, since a field of the wrong
// width would still come back intact. The fixtures above settle the layout, so a passing round
// trip is no reason to drop a fixture row. Every check is a non-fatal EXPECT, so one failing class
// does not hide the ones after it.
TEST(GameplayMessages, EveryClassReadsItsOwnCodingBack) {
    // Int16 array elements go out as 2 bytes from the client but are read as 8
    // (size, value): these two classes read back only what a server writes.
    const std::set<std::string> eightByteElements = {"SCMD207", "SCMD300"};
    // The loop walks the order table because its rows carry the description needed to create
    // objects, and because it lists requests, answers and element records alike. An element record
    // is encoded here as if it were a whole message, which works because a record's fields are
    // laid out in the same way inside an array and on their own. The fixtures show this too: the
    // bytes of SCMD1502Merc are the same as those that follow the count in SCMD1502.
    for (const OrderRow& row : gameplayOrders()) {
        // Both sides are tried for every class, whatever its usual direction. The writer matters
        // for arrays of Int16 elements, which take 2 bytes each from the client and 8 from the
        // server. Single Int16 fields and 4-byte elements, such as those of b_mercArr, show no
        // such difference, so the classes outside the set above must read back under both writers.
        for (auto writer : {MessageCodec::Writer::Client, MessageCodec::Writer::Server}) {
            // A new object is made for each writer, so the second pass does not start from
            // anything the first one left behind. The description creates it without this loop
            // knowing the concrete class, which is what lets a single body serve the whole table.
            auto sent = row.info.make();
            // Filling is needed for the comparison to mean anything. A fresh SCMD2003YLLevUp is
            // null throughout, and a decoder that assigned nothing would then look correct. With
            // samples its fields hold 1, 2 and 3, which differ from their defaults and from one
            // another, so a lost or exchanged value is noticed. Text fields receive a letter by
            // position, so c_discover in SCMD204Hide, the third field, becomes "c".
            fillSample(*sent);
            // The buffer is declared inside the inner loop so that it holds the bytes of this pass
            // alone. Its size is later compared with the number of bytes the decoder used, and
            // bytes kept from an earlier class or writer would make that comparison fail.
            MessageBytes body;
            // The writer argument picks the layout of the Int16 array elements. For the single
            // sample value of a_SceneList in SCMD300, the client form puts 2 bytes after the
            // count, whereas the server form puts a 4-byte size of 16 and a 4-byte value of 1. The
            // decoder is given no such argument and expects the second form, which is why the two
            // classes in the set need separate treatment.
            MessageCodec::encodeMessage(*sent, body, writer);
            // Decoding goes into a second, untouched object and not back into the sent one.
            // Otherwise a field that the decoder skipped would still hold its sample value and the
            // final comparison would pass. Here such a field keeps its default, such as null or 0,
            // and differs from the sample.
            auto back = row.info.make();
            // The decoder receives the exact length, so it can tell when a body ends too early. It
            // reports that through the result and not by throwing: malformed says whether the body
            // could be read, problem gives the reason and consumed gives the number of bytes used.
            // For a class without fields, such as CCMD1544, the length is zero, and this must
            // count as a complete message and not as a truncated one.
            auto result = MessageCodec::decode(*back, body.data(), body.size());
            // The exception applies to the client form alone, because the same two classes must
            // read back in full when the server writes them. The set holds bare class names
            // without their namespace, so info.name() has to return exactly that form. A new class
            // with an array of Int16 elements belongs in the set too, or its client pass will fail
            // in the checks below.
            if (writer == MessageCodec::Writer::Client && eightByteElements.count(row.info.name())) {
                // Failure is the required outcome here, so the difference between the two forms is
                // pinned and not merely tolerated. In SCMD300 the decoder wants 8 bytes after the
                // count and finds 2. In SCMD207 it finds 5: 2 for the element, 2 for
                // g_HiddenCopyId and 1 for h_DiscoveryRate. Because other fields follow the array
                // there, the shortage depends on how few they are. With at least 3 more bytes
                // behind it, the element could be read from its neighbours' bytes, and this check
                // would need another look.
                EXPECT_TRUE(result.malformed) << row.info.name();
                // After a failed decode neither the byte count nor the contents of the target say
                // anything useful, so the remaining checks are skipped. The jump goes to the next
                // writer, not to the next class, and the server form of the same class is
                // therefore still tested in full.
                continue;
            }
            // The class name and the decoder's own explanation are added to the failure text,
            // because the loop covers the whole table and a bare false would not show which row is
            // at fault. The checks below still run after a failure here, so a wrong byte count or
            // a differing value is reported along with it.
            EXPECT_FALSE(result.malformed) << row.info.name() << ": " << result.problem;
            // A decoder could return plausible values and still stop too early, and comparing the
            // count with the full size catches the unread tail. CCMD1541, for instance, encodes to
            // two 4-byte fields and seven single bytes, 15 in all, so leaving out i_autoBuy would
            // consume 14. For classes without fields both sides are 0.
            EXPECT_EQ(result.consumed, body.size()) << row.info.name();
            // Comparing the rendered text checks field names, values and nested records in one
            // step, with no equality operator needed on the message classes. For SCMD1564 both
            // sides should read a_worldId=1 b_mercCfgId=2. Since the text also tells null from 0
            // and shows how many entries an array has, a default entry left in front of the
            // decoded ones would appear as a difference.
            EXPECT_EQ(renderValues(*back), renderValues(*sent)) << row.info.name();
        }
    }
}

// Some commands are sent without a request class, and the command map states what their body looks
// like: nothing, or a single number of a given width. An id here may also have a server class for
// its answer, and the two sides are independent. For example, 1540 is requested with one Int,
// while SCMD1540 answers with two lists, three numbers and a text. Similarly 2001 is requested
// with an empty body but answered with a list of copies.
TEST(GameplayMessages, BareRequestsDeclareTheirBodies) {
    // The map is a shared instance, so this test reads the same registrations as any other user of
    // it in the process. Holding it by const reference avoids a copy and keeps the test from
    // altering entries that later tests may depend on.
    const CommandMap& map = CommandMap::getInstance();
    // The ids are grouped by body kind so that each kind is written once and a command can be
    // moved by shifting its number to another list. An id should stand in one group only, because
    // requestBody gives one answer per id and a second listing under another kind would have to
    // fail. Widths matter as much as presence: Int, Int8 and Int16 are separate kinds, so 1531 and
    // 1533 are not alike even though both send a single number.
    struct Case {
        RequestBody body;
        std::vector<int32_t> ids;
    } cases[] = {
        {RequestBody::Empty, {1526, 1527, 1528, 1530, 1556, 2001, 2011, 2013}},
        {RequestBody::Int, {1533, 1534, 1540}},
        {RequestBody::Int8, {1531, 1532}},
        {RequestBody::Int16, {2002, 2004}},
    };
    // The lookup yields an optional, and an id without a declared body gives nullopt, which equals
    // none of the kinds, not even Empty. So 2001 passes only if it is declared as having no body;
    // simply being absent from the map would fail. The id is appended to the failure text because
    // one group checks up to eight of them. The check on 2000 after the loop relies on the same
    // distinction from the other side: its request is CCMD20000, with an Int16 and an Int8, so no
    // bare body may be declared for it.
    for (auto& c : cases)
        for (int32_t id : c.ids) EXPECT_EQ(map.requestBody(id), c.body) << id;
    // The walk request has a class, sent under 2000.
    EXPECT_EQ(map.requestBody(2000), std::nullopt);
}
