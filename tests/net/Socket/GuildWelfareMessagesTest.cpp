// The declarations of the guild, guild battle and boss, welfare, recharge,
// ranking and reward event messages against the field tables of the protocol,
// and their computed members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "net/Socket/CommandMap.h"
#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"
#include "net/Socket/activeReward/CCMD603.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD601Info.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "net/Socket/activeReward/SCMD602Info.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chengjiu/SCMD2903.h"
#include "net/Socket/continueLoginReward/CCMD3902.h"
#include "net/Socket/continueLoginReward/CCMD3903.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"
#include "net/Socket/guildBossCmd/CCMD1156.h"
#include "net/Socket/guildBossCmd/CCMD1157.h"
#include "net/Socket/guildBossCmd/CCMD1158.h"
#include "net/Socket/guildBossCmd/CCMD1159.h"
#include "net/Socket/guildBossCmd/CCMD1160.h"
#include "net/Socket/guildBossCmd/CCMD1161.h"
#include "net/Socket/guildBossCmd/CCMD1162.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1159.h"
#include "net/Socket/guildBossCmd/SCMD1159Get.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "net/Socket/guildBossCmd/SCMD1161.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1123.h"
#include "net/Socket/guildCmd/CCMD1124.h"
#include "net/Socket/guildCmd/CCMD1125.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1151.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1153.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/CCMD1164.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfoNode.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfo.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfoNode.h"
#include "net/Socket/guildCmd/SCMD1105.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1123.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1132.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1142.h"
#include "net/Socket/guildCmd/SCMD1142Info.h"
#include "net/Socket/guildCmd/SCMD1143.h"
#include "net/Socket/guildCmd/SCMD1143Info.h"
#include "net/Socket/guildCmd/SCMD1144.h"
#include "net/Socket/guildCmd/SCMD1145.h"
#include "net/Socket/guildCmd/SCMD1146.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1148.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "net/Socket/guildCmd/SCMD1164.h"
#include "net/Socket/guildCmd/SCMD1165.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/CCMD1310.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/CCMD4204.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/CCMD4206.h"
#include "net/Socket/welfareCmd/CCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4002.h"
#include "net/Socket/welfareCmd/SCMD4002Info.h"
#include "net/Socket/welfareCmd/SCMD4003.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4005.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4007.h"
#include "net/Socket/welfareCmd/SCMD4008.h"
#include "net/Socket/welfareCmd/SCMD4009.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4011Info.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4102GetLev.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "net/Socket/welfareCmd/SCMD4104Info.h"
#include "net/Socket/welfareCmd/SCMD4105.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4202.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/welfareCmd/SCMD4206.h"
#include "net/Socket/welfareCmd/SCMD4207.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD4211Node.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/MessageTables.h"
#include "tests/support/ScopedTexts.h"

using namespace Socket;
using namespace testsupport;

// Listed in the protocol's order, which must be the order of the names.
TEST(GuildWelfareMessages, FieldOrder) {
    // Each row pairs a message descriptor with its field names in wire order, separated by single
    // spaces, and an empty string stands for a message without fields. The names sort by character
    // code, so a digit comes before an underscore: in SCMD1110 d1_guildName precedes
    // d_guildContent because '1' is 0x31 and '_' is 0x5F. Where the prefix letters are equal, the
    // rest decides, as with d_guildMemberNum before d_totalguildMemberNum in SCMD1303Node. A
    // letter may be skipped: SCMD1302Node goes from c_lev straight to e_name. Renaming a field can
    // therefore move it within the message, even when its type stays the same.
    const OrderRow orders[] = {
        {activeReward::CCMD601::describe(), ""},
        {activeReward::CCMD602::describe(), ""},
        {activeReward::CCMD603::describe(), "a_needPoints"},
        {activeReward::SCMD601::describe(), "b_activeList"},
        {activeReward::SCMD601Info::describe(), "a_missionId b_activePoints c_hashFinishTimes d_missionTimes"},
        {activeReward::SCMD602::describe(), "bagList"},
        {activeReward::SCMD602Info::describe(), "a_needPoints b_bagId b_goodsNum c_bagStatus"},
        {chengjiu::SCMD2900::describe(), "a_totalCount b_currCount c_list"},
        {chengjiu::SCMD2901::describe(), "a_currCount b_list"},
        {chengjiu::SCMD2902::describe(), "a_id b_index c_currNum d_totalNum e_state"},
        {chengjiu::SCMD2903::describe(), "a_currCount"},
        {continueLoginReward::CCMD3902::describe(), ""},
        {continueLoginReward::CCMD3903::describe(), ""},
        {continueLoginReward::SCMD3902::describe(), "a_currentTurn b_nowGetNum c_hasGetList"},
        {continueLoginReward::SCMD3902Info::describe(), "a_hasGetGoodsId"},
        {continueLoginReward::SCMD3903::describe(), "a_rewardId"},
        {guildBossCmd::CCMD1156::describe(), ""},
        {guildBossCmd::CCMD1157::describe(), "a_bossId"},
        {guildBossCmd::CCMD1158::describe(), "a_bossId"},
        {guildBossCmd::CCMD1159::describe(), ""},
        {guildBossCmd::CCMD1160::describe(), ""},
        {guildBossCmd::CCMD1161::describe(), ""},
        {guildBossCmd::CCMD1162::describe(), ""},
        {guildBossCmd::CCMD1163::describe(), "a_type b_index"},
        {guildBossCmd::SCMD1156::describe(), "a_bossId b_curBlood c_totalBlood"},
        {guildBossCmd::SCMD1157::describe(), "a_copyId"},
        {guildBossCmd::SCMD1158::describe(), "a_gongxun"},
        {guildBossCmd::SCMD1159::describe(), "a_gongxun b_rank c_rankGets d_killGets"},
        {guildBossCmd::SCMD1159Get::describe(), "a_id b_num"},
        {guildBossCmd::SCMD1160::describe(), "a_ranks"},
        {guildBossCmd::SCMD1160Rank::describe(), "a_accountId b_name c_headId d_lev e_gongxun"},
        {guildBossCmd::SCMD1161::describe(), "a_cdtime"},
        {guildBossCmd::SCMD1163::describe(), "a_type b_index c_hasFight"},
        {guildCmd::CCMD1120::describe(), "a_search"},
        {guildCmd::CCMD1121::describe(), "a_guildId"},
        {guildCmd::CCMD1122::describe(), "a_agreeList"},
        {guildCmd::CCMD1123::describe(), "a_content"},
        {guildCmd::CCMD1124::describe(), "a_accountId b_mercList"},
        {guildCmd::CCMD1125::describe(), "a_rejectList"},
        {guildCmd::CCMD1134::describe(), "a_type b_name c_content d_icon"},
        {guildCmd::CCMD1135::describe(), "a_exit"},
        {guildCmd::CCMD1150::describe(), "a_type"},
        {guildCmd::CCMD1151::describe(), ""},
        {guildCmd::CCMD1152::describe(), "a_goodsId b_type"},
        {guildCmd::CCMD1153::describe(), "a_accountId b_type"},
        {guildCmd::CCMD1154::describe(), "a_contenStr"},
        {guildCmd::CCMD1155::describe(), "a_showNoticNum"},
        {guildCmd::CCMD1164::describe(), "a_type b_accountID"},
        {guildCmd::CCMD1165::describe(), "a_newGuildName"},
        {guildCmd::SCMD1100::describe(),
         "a_guildId b_guildName c_position d_bHelpNum e_helpNum f_bHelpInfo g_helpInfo h_callTime i_myDevote "
         "j_hasBuildGuild"},
        {guildCmd::SCMD1100BHelpInfo::describe(), "a_helperId b_helperName c_time d_mercList"},
        {guildCmd::SCMD1100BHelpInfoNode::describe(), "a_mercId b_mercCfgId c_lev d_hasAccept"},
        {guildCmd::SCMD1100HelpInfo::describe(), "a_bHelperId b_bHelperName c_time d_mercList"},
        {guildCmd::SCMD1100HelpInfoNode::describe(), "a_mercId b_mercCfgId c_lev"},
        {guildCmd::SCMD1105::describe(), "a_callTime"},
        {guildCmd::SCMD1110::describe(),
         "a_guildId b_bangzhuId c_bangzhuName d1_guildName d_guildContent e_icon f_honour g_tansuo h_rank i_member "
         "j_memberTotal k_guildDevote l_guildLv m_guildNotic"},
        {guildCmd::SCMD1120::describe(), "a_list"},
        {guildCmd::SCMD1120Info::describe(),
         "a_guildId b_bangzhuId c_bangzhuName d0_guildName d1_guildContent e_guildIcon f_guildHonor g0_guildTotal "
         "g1_rank h_member i_memberTotal"},
        {guildCmd::SCMD1123::describe(), "a_account b_name c_cfg d_lv"},
        {guildCmd::SCMD1130::describe(), "a_chatList"},
        {guildCmd::SCMD1131::describe(),
         "a_accountId b0_name b1_post c_type d_content e_param1 f_param2 g_time h_iconId i_lev j_playerType "
         "k_faminlyId"},
        {guildCmd::SCMD1132::describe(), "a_accountId b_helpPoint c_totalHelpPoint"},
        {guildCmd::SCMD1133::describe(), "a_accountId b_param1"},
        {guildCmd::SCMD1134::describe(), "a_result"},
        {guildCmd::SCMD1135::describe(), "a_result"},
        {guildCmd::SCMD1142::describe(), "a_my_guild_id b_my_rank c_list"},
        {guildCmd::SCMD1142Info::describe(), "a_id b_name c_point d_res"},
        {guildCmd::SCMD1143::describe(), "a_my_rank b_list"},
        {guildCmd::SCMD1143Info::describe(), "a_id b_name c_point d_guild_name e_lives"},
        {guildCmd::SCMD1144::describe(), "a_times"},
        {guildCmd::SCMD1145::describe(), "a_num"},
        {guildCmd::SCMD1146::describe(), "a_list"},
        {guildCmd::SCMD1147::describe(), "a_name b_guild_name c_state"},
        {guildCmd::SCMD1148::describe(), "a_scene b_playerName"},
        {guildCmd::SCMD1151::describe(), "a_goodsList"},
        {guildCmd::SCMD1151Info::describe(), "a_type b_goodsId c_hasBuyNum d_cd"},
        {guildCmd::SCMD1152::describe(), "a_goodsId"},
        {guildCmd::SCMD1154::describe(), "a_type"},
        {guildCmd::SCMD1155::describe(), "a_guildNoticList"},
        {guildCmd::SCMD1155Info::describe(), "a_accountName b_devoteTime c_devote"},
        {guildCmd::SCMD1164::describe(), "a_type"},
        {guildCmd::SCMD1165::describe(), "a_type"},
        {rankCmd::CCMD1301::describe(), "a_guildId b_page"},
        {rankCmd::CCMD1306::describe(), "a_type"},
        {rankCmd::CCMD1310::describe(), "a_rankType"},
        {rankCmd::SCMD1301::describe(), "a_currentPage b_totalPage c_myRank d_rankList"},
        {rankCmd::SCMD1301Node::describe(),
         "a_rank b_accountId c_lev d_post e_name f_bHelpNum g_helpNuM h_honour i_explorationRate j_last_login "
         "k_devote"},
        {rankCmd::SCMD1302::describe(), "a_currentPage b_totalPage c_myRank d_rankList"},
        {rankCmd::SCMD1302Node::describe(),
         "a_rank b_accountId c_lev e_name f_bHelpNum g_helpNuM h_honour i_explorationRate"},
        {rankCmd::SCMD1303::describe(), "a_currentPage b_totalPage c_myRank d_rankList"},
        {rankCmd::SCMD1303Node::describe(),
         "a_rank b_guildId c_guildName d_guildMemberNum d_totalguildMemberNum e_explorationRate f_totalHonour "
         "g_guildIcon"},
        {rankCmd::SCMD1304::describe(), "a_currentPage b_totalPage c_myRank d_rankList"},
        {rankCmd::SCMD1304Node::describe(),
         "a_rank b_accountId c_name d_lv e_cfg f_role_lv g_att h_def i_hp j_point k_lead_skill l_aoyi_skill m_str "
         "n_int o_aig p_advan_lv q_skill r_skills_level"},
        {rankCmd::SCMD1305::describe(), "a_currentPage b_totalPage c_myRank d_rankList"},
        {rankCmd::SCMD1305Node::describe(), "a_rank b_accountId c_name d_guild_name e_lv f_pic g_point"},
        {rankCmd::SCMD1306::describe(), "a_type b_hasGetReward c_rankList"},
        {rankCmd::SCMD1306Node::describe(), "a_rank b_userId c_userName d_guildName e_userLv f_headPicID g_specialVal"},
        {welfareCmd::CCMD4011::describe(), "a_type b_str"},
        {welfareCmd::CCMD4016::describe(), "a_type b_times"},
        {welfareCmd::CCMD4103::describe(), "a_type b_lev"},
        {welfareCmd::CCMD4204::describe(), "a_money"},
        {welfareCmd::CCMD4205::describe(), "a_type"},
        {welfareCmd::CCMD4206::describe(), "flag"},
        {welfareCmd::CCMD4211::describe(), ""},
        {welfareCmd::SCMD4000::describe(), "a_normal b_charge"},
        {welfareCmd::SCMD4002::describe(), "a_time b_turn c_ids"},
        {welfareCmd::SCMD4002Info::describe(), "a"},
        {welfareCmd::SCMD4003::describe(), "a_id"},
        {welfareCmd::SCMD4004::describe(), "a"},
        {welfareCmd::SCMD4005::describe(), "id"},
        {welfareCmd::SCMD4006::describe(), "a_times b_num"},
        {welfareCmd::SCMD4007::describe(), "num"},
        {welfareCmd::SCMD4008::describe(), "times"},
        {welfareCmd::SCMD4009::describe(), "a_type b_id c_value"},
        {welfareCmd::SCMD4010::describe(), "a"},
        {welfareCmd::SCMD4011::describe(), "a_type b_awards"},
        {welfareCmd::SCMD4011Info::describe(), "a_cfg b_num"},
        {welfareCmd::SCMD4012::describe(), "a_is_time b_is_take"},
        {welfareCmd::SCMD4013::describe(), "a_value"},
        {welfareCmd::SCMD4014::describe(), "a_type b_list"},
        {welfareCmd::SCMD4014Info::describe(), "a_id b_type c_cfg d_num f_blick"},
        {welfareCmd::SCMD4015::describe(), "a_type b_refresh c_run d_refresh_cost e_1_cost f_10_cost"},
        {welfareCmd::SCMD4016::describe(), "a_type b_list c_diamond d_crystal e_gold f_exp"},
        {welfareCmd::SCMD4016Info::describe(), "a_id b_times"},
        {welfareCmd::SCMD4100::describe(), "a"},
        {welfareCmd::SCMD4100Info::describe(), "a_id b_type c_cfgId d_num e_from"},
        {welfareCmd::SCMD4101::describe(), "id"},
        {welfareCmd::SCMD4102::describe(), "a_type b_remainCharge c_nextlev d_gets"},
        {welfareCmd::SCMD4102GetLev::describe(), "a_lev"},
        {welfareCmd::SCMD4104::describe(), "a_firsh_charge_items b_charge_items c_consume_items"},
        {welfareCmd::SCMD4104Info::describe(), "a_tar b_cfg c_des d_career f_name g_num"},
        {welfareCmd::SCMD4105::describe(), "a_list"},
        {welfareCmd::SCMD4105Info::describe(), "a_id b_hd_id c_cfg d_num"},
        {welfareCmd::SCMD4200::describe(), "a_activities"},
        {welfareCmd::SCMD4202::describe(), "a_id"},
        {welfareCmd::SCMD4203::describe(), "is_first"},
        {welfareCmd::SCMD4204::describe(), "a_payCode b_money"},
        {welfareCmd::SCMD4206::describe(), "ret"},
        {welfareCmd::SCMD4207::describe(), "a_diamond b_money"},
        {welfareCmd::SCMD4210::describe(), "a_list"},
        {welfareCmd::SCMD4210Info::describe(), "a_type b_value"},
        {welfareCmd::SCMD4211::describe(), "a_infoList"},
        {welfareCmd::SCMD4211Node::describe(), "a_id b_beginTime c_endTime"},
        {welfareCmd::SCMD42Activity::describe(), "a_id b_endTime c_isShow d_isShowTips e_prepareTime"},
        {welfareCmd::WelfareInfo::describe(), "a_id b_process c_state"},
        {yinglingCmd::SCMD1501Skill::describe(), "a_skillId"},
        {yinglingCmd::SCMD1501SkillLevel::describe(), "a_skillId b_level"},
    };
    // The call gets the whole array without a count, so its length comes from the array type and a
    // new row is checked as soon as it is added. Records that occur only inside lists, such as
    // SCMD1159Get or SCMD1100HelpInfoNode, have rows of their own, because the row of the outer
    // message names only the list field. Names are compared in the exact spelling of the
    // declarations, so g_helpNuM and a_firsh_charge_items must stay as they are here unless the
    // declaration changes too.
    expectFieldOrders(orders);
}

// Field k holds k (texts the k-th letter); a record element counts on from 10
// per level of nesting, so a value read into the wrong field or level shows.
TEST(GuildWelfareMessages, ServerMessagesDecode) {
    // A row holds a command id, the descriptor, the body bytes and the decoded result as text.
    // Integers take one, two or four bytes with the high byte first, a string is a two-byte length
    // followed by its characters, and a list is a two-byte count followed by its elements. In row
    // 1160, 00 01 announces one element, 00 00 00 0B is account 11, 00 01 6C is the one-character
    // name "l", 00 0D and 00 0E are 13 and 14, and 00 00 00 0F is 15. Since every value is small,
    // a wrong width shifts all that follows.
    const DecodeRow decodes[] = {
        {601,
         activeReward::SCMD601::describe(),
         {0x00, 0x01, 0x0B, 0x0C, 0x0D, 0x0E},
         "b_activeList=[{a_missionId=11 b_activePoints=12 c_hashFinishTimes=13 d_missionTimes=14}]"},
        {602,
         activeReward::SCMD602::describe(),
         {0x00, 0x01, 0x0B, 0x00, 0x0C, 0x0D, 0x0E},
         "bagList=[{a_needPoints=11 b_bagId=12 b_goodsNum=13 c_bagStatus=14}]"},
        {2900,
         chengjiu::SCMD2900::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x0B, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x0F},
         "a_totalCount=1 b_currCount=2 c_list=[{a_id=11 b_index=12 c_currNum=13 d_totalNum=14 e_state=15}]"},
        {2901,
         chengjiu::SCMD2901::describe(),
         {0x00, 0x01, 0x00, 0x01, 0x0B, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x0F},
         "a_currCount=1 b_list=[{a_id=11 b_index=12 c_currNum=13 d_totalNum=14 e_state=15}]"},
        {2902,
         chengjiu::SCMD2902::describe(),
         {0x01, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x05},
         "a_id=1 b_index=2 c_currNum=3 d_totalNum=4 e_state=5"},
        {2903, chengjiu::SCMD2903::describe(), {0x00, 0x01}, "a_currCount=1"},
        {3902,
         continueLoginReward::SCMD3902::describe(),
         {0x01, 0x02, 0x00, 0x01, 0x0B},
         "a_currentTurn=1 b_nowGetNum=2 c_hasGetList=[{a_hasGetGoodsId=11}]"},
        {3903, continueLoginReward::SCMD3903::describe(), {0x01}, "a_rewardId=1"},
        {1156,
         guildBossCmd::SCMD1156::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03},
         "a_bossId=1 b_curBlood=2 c_totalBlood=3"},
        {1157, guildBossCmd::SCMD1157::describe(), {0x00, 0x00, 0x00, 0x01}, "a_copyId=1"},
        {1158, guildBossCmd::SCMD1158::describe(), {0x00, 0x00, 0x00, 0x01}, "a_gongxun=1"},
        {1159,
         guildBossCmd::SCMD1159::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B,
          0x00, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C},
         "a_gongxun=1 b_rank=2 c_rankGets=[{a_id=11 b_num=12}] d_killGets=[{a_id=11 b_num=12}]"},
        {1160,
         guildBossCmd::SCMD1160::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x01, 0x6C, 0x00, 0x0D, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x0F},
         "a_ranks=[{a_accountId=11 b_name=\"l\" c_headId=13 d_lev=14 e_gongxun=15}]"},
        {1161, guildBossCmd::SCMD1161::describe(), {0x00, 0x00, 0x00, 0x01}, "a_cdtime=1"},
        {1163, guildBossCmd::SCMD1163::describe(), {0x01, 0x02, 0x03}, "a_type=1 b_index=2 c_hasFight=3"},
        {1100,
         guildCmd::SCMD1100::describe(),
         {0x00, 0x01, 0x00, 0x01, 0x62, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00,
          0x01, 0x6C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x01, 0x00, 0x00, 0x00, 0x15, 0x00, 0x16, 0x00, 0x17, 0x18,
          0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x01, 0x6C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x01, 0x00, 0x00,
          0x00, 0x15, 0x00, 0x16, 0x00, 0x17, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x09, 0x0A},
         "a_guildId=1 b_guildName=\"b\" c_position=3 d_bHelpNum=4 e_helpNum=5 f_bHelpInfo=[{a_helperId=11 "
         "b_helperName=\"l\" c_time=13 d_mercList=[{a_mercId=21 b_mercCfgId=22 c_lev=23 d_hasAccept=24}]}] "
         "g_helpInfo=[{a_bHelperId=11 b_bHelperName=\"l\" c_time=13 d_mercList=[{a_mercId=21 b_mercCfgId=22 "
         "c_lev=23}]}] h_callTime=8 i_myDevote=9 j_hasBuildGuild=10"},
        {1105, guildCmd::SCMD1105::describe(), {0x00, 0x00, 0x00, 0x01}, "a_callTime=1"},
        {1110,
         guildCmd::SCMD1110::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x63, 0x00, 0x01, 0x64, 0x00,
          0x01, 0x65, 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x08, 0x00, 0x09,
          0x0A, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x01, 0x6E},
         "a_guildId=1 b_bangzhuId=2 c_bangzhuName=\"c\" d1_guildName=\"d\" d_guildContent=\"e\" e_icon=6 f_honour=7 "
         "g_tansuo=8 h_rank=9 i_member=10 j_memberTotal=11 k_guildDevote=12 l_guildLv=13 m_guildNotic=\"n\""},
        {1120,
         guildCmd::SCMD1120::describe(),
         {0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x01, 0x6D, 0x00, 0x01, 0x6E, 0x00,
          0x01, 0x6F, 0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x12, 0x00, 0x13, 0x14, 0x15},
         "a_list=[{a_guildId=11 b_bangzhuId=12 c_bangzhuName=\"m\" d0_guildName=\"n\" d1_guildContent=\"o\" "
         "e_guildIcon=16 f_guildHonor=17 g0_guildTotal=18 g1_rank=19 h_member=20 i_memberTotal=21}]"},
        {1123,
         guildCmd::SCMD1123::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x03, 0x00, 0x04},
         "a_account=1 b_name=\"b\" c_cfg=3 d_lv=4"},
        {1130,
         guildCmd::SCMD1130::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x01, 0x6C, 0x0D, 0x0E, 0x00, 0x01, 0x6F,
          0x10, 0x11, 0x00, 0x00, 0x00, 0x12, 0x00, 0x13, 0x00, 0x14, 0x15, 0x00, 0x16},
         "a_chatList=[{a_accountId=11 b0_name=\"l\" b1_post=13 c_type=14 d_content=\"o\" e_param1=16 f_param2=17 "
         "g_time=18 h_iconId=19 i_lev=20 j_playerType=21 k_faminlyId=22}]"},
        {1131,
         guildCmd::SCMD1131::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x03, 0x04, 0x00, 0x01, 0x65, 0x06,
          0x07, 0x00, 0x00, 0x00, 0x08, 0x00, 0x09, 0x00, 0x0A, 0x0B, 0x00, 0x0C},
         "a_accountId=1 b0_name=\"b\" b1_post=3 c_type=4 d_content=\"e\" e_param1=6 f_param2=7 g_time=8 h_iconId=9 "
         "i_lev=10 j_playerType=11 k_faminlyId=12"},
        {1132,
         guildCmd::SCMD1132::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x02, 0x03},
         "a_accountId=1 b_helpPoint=2 c_totalHelpPoint=3"},
        {1133, guildCmd::SCMD1133::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}, "a_accountId=1 b_param1=2"},
        {1134, guildCmd::SCMD1134::describe(), {0x01}, "a_result=1"},
        {1135, guildCmd::SCMD1135::describe(), {0x01}, "a_result=1"},
        {1142,
         guildCmd::SCMD1142::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x01, 0x6C, 0x00, 0x00, 0x00, 0x0D, 0x00,
          0x0E},
         "a_my_guild_id=1 b_my_rank=2 c_list=[{a_id=11 b_name=\"l\" c_point=13 d_res=14}]"},
        {1143,
         guildCmd::SCMD1143::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00,
          0x01, 0x6C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x01, 0x6E, 0x0F},
         "a_my_rank=1 b_list=[{a_id=11 b_name=\"l\" c_point=13 d_guild_name=\"n\" e_lives=15}]"},
        {1144, guildCmd::SCMD1144::describe(), {0x01}, "a_times=1"},
        {1145, guildCmd::SCMD1145::describe(), {0x00, 0x01}, "a_num=1"},
        {1146,
         guildCmd::SCMD1146::describe(),
         {0x00, 0x01, 0x00, 0x01, 0x6B, 0x00, 0x01, 0x6C, 0x0D},
         "a_list=[{a_name=\"k\" b_guild_name=\"l\" c_state=13}]"},
        {1147,
         guildCmd::SCMD1147::describe(),
         {0x00, 0x01, 0x61, 0x00, 0x01, 0x62, 0x03},
         "a_name=\"a\" b_guild_name=\"b\" c_state=3"},
        {1148,
         guildCmd::SCMD1148::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62},
         "a_scene=1 b_playerName=\"b\""},
        {1151,
         guildCmd::SCMD1151::describe(),
         {0x00, 0x01, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E},
         "a_goodsList=[{a_type=11 b_goodsId=12 c_hasBuyNum=13 d_cd=14}]"},
        {1152, guildCmd::SCMD1152::describe(), {0x00, 0x00, 0x00, 0x01}, "a_goodsId=1"},
        {1154, guildCmd::SCMD1154::describe(), {0x01}, "a_type=1"},
        {1155,
         guildCmd::SCMD1155::describe(),
         {0x00, 0x01, 0x00, 0x01, 0x6B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D},
         "a_guildNoticList=[{a_accountName=\"k\" b_devoteTime=12 c_devote=13}]"},
        {1164, guildCmd::SCMD1164::describe(), {0x01}, "a_type=1"},
        {1165, guildCmd::SCMD1165::describe(), {0x01}, "a_type=1"},
        {1301,
         rankCmd::SCMD1301::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00,
          0x00, 0x0C, 0x0D, 0x0E, 0x00, 0x01, 0x6F, 0x00, 0x10, 0x00, 0x11, 0x00, 0x00, 0x00,
          0x12, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x15},
         "a_currentPage=1 b_totalPage=2 c_myRank=3 d_rankList=[{a_rank=11 b_accountId=12 c_lev=13 d_post=14 "
         "e_name=\"o\" f_bHelpNum=16 g_helpNuM=17 h_honour=18 i_explorationRate=19 j_last_login=20 k_devote=21}]"},
        {1302,
         rankCmd::SCMD1302::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C,
          0x0D, 0x00, 0x01, 0x6E, 0x00, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x12},
         "a_currentPage=1 b_totalPage=2 c_myRank=3 d_rankList=[{a_rank=11 b_accountId=12 c_lev=13 e_name=\"n\" "
         "f_bHelpNum=15 g_helpNuM=16 h_honour=17 i_explorationRate=18}]"},
        {1303,
         rankCmd::SCMD1303::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x0C,
          0x00, 0x01, 0x6D, 0x0E, 0x0F, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11, 0x12},
         "a_currentPage=1 b_totalPage=2 c_myRank=3 d_rankList=[{a_rank=11 b_guildId=12 c_guildName=\"m\" "
         "d_guildMemberNum=14 d_totalguildMemberNum=15 e_explorationRate=16 f_totalHonour=17 g_guildIcon=18}]"},
        {1304,
         rankCmd::SCMD1304::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C,
          0x00, 0x01, 0x6D, 0x00, 0x0E, 0x00, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00,
          0x12, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x14, 0x00, 0x15, 0x00, 0x16, 0x00, 0x17, 0x00,
          0x18, 0x00, 0x19, 0x1A, 0x00, 0x01, 0x00, 0x15, 0x00, 0x01, 0x00, 0x15, 0x00, 0x16},
         "a_currentPage=1 b_totalPage=2 c_myRank=3 d_rankList=[{a_rank=11 b_accountId=12 c_name=\"m\" d_lv=14 e_cfg=15 "
         "f_role_lv=16 g_att=17 h_def=18 i_hp=19 j_point=20 k_lead_skill=21 l_aoyi_skill=22 m_str=23 n_int=24 o_aig=25 "
         "p_advan_lv=26 q_skill=[{a_skillId=21}] r_skills_level=[{a_skillId=21 b_level=22}]}]"},
        {1305,
         rankCmd::SCMD1305::describe(),
         {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00,
          0x0C, 0x00, 0x01, 0x6D, 0x00, 0x01, 0x6E, 0x00, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11},
         "a_currentPage=1 b_totalPage=2 c_myRank=3 d_rankList=[{a_rank=11 b_accountId=12 c_name=\"m\" "
         "d_guild_name=\"n\" e_lv=15 f_pic=16 g_point=17}]"},
        {1306,
         rankCmd::SCMD1306::describe(),
         {0x00, 0x01, 0x02, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x01,
          0x6D, 0x00, 0x01, 0x6E, 0x00, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11},
         "a_type=1 b_hasGetReward=2 c_rankList=[{a_rank=11 b_userId=12 c_userName=\"m\" d_guildName=\"n\" e_userLv=15 "
         "f_headPicID=16 g_specialVal=17}]"},
        {4000,
         welfareCmd::SCMD4000::describe(),
         {0x00, 0x01, 0x00, 0x0B, 0x0C, 0x0D, 0x00, 0x01, 0x00, 0x0B, 0x0C, 0x0D},
         "a_normal=[{a_id=11 b_process=12 c_state=13}] b_charge=[{a_id=11 b_process=12 c_state=13}]"},
        {4002, welfareCmd::SCMD4002::describe(), {0x01, 0x02, 0x00, 0x01, 0x0B}, "a_time=1 b_turn=2 c_ids=[{a=11}]"},
        {4003, welfareCmd::SCMD4003::describe(), {0x01}, "a_id=1"},
        {4004,
         welfareCmd::SCMD4004::describe(),
         {0x00, 0x01, 0x00, 0x0B, 0x0C, 0x0D},
         "a=[{a_id=11 b_process=12 c_state=13}]"},
        {4005, welfareCmd::SCMD4005::describe(), {0x00, 0x01}, "id=1"},
        {4006, welfareCmd::SCMD4006::describe(), {0x01, 0x00, 0x00, 0x00, 0x02}, "a_times=1 b_num=2"},
        {4007, welfareCmd::SCMD4007::describe(), {0x00, 0x00, 0x00, 0x01}, "num=1"},
        {4008, welfareCmd::SCMD4008::describe(), {0x01}, "times=1"},
        {4009, welfareCmd::SCMD4009::describe(), {0x01, 0x02, 0x00, 0x00, 0x00, 0x03}, "a_type=1 b_id=2 c_value=3"},
        {4010, welfareCmd::SCMD4010::describe(), {0x01}, "a=1"},
        {4011,
         welfareCmd::SCMD4011::describe(),
         {0x01, 0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C},
         "a_type=1 b_awards=[{a_cfg=11 b_num=12}]"},
        {4012, welfareCmd::SCMD4012::describe(), {0x01, 0x02}, "a_is_time=1 b_is_take=2"},
        {4013, welfareCmd::SCMD4013::describe(), {0x00, 0x00, 0x00, 0x01}, "a_value=1"},
        {4014,
         welfareCmd::SCMD4014::describe(),
         {0x01, 0x00, 0x01, 0x0B, 0x0C, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x0F},
         "a_type=1 b_list=[{a_id=11 b_type=12 c_cfg=13 d_num=14 f_blick=15}]"},
        {4015,
         welfareCmd::SCMD4015::describe(),
         {0x01, 0x02, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06},
         "a_type=1 b_refresh=2 c_run=3 d_refresh_cost=4 e_1_cost=5 f_10_cost=6"},
        {4016,
         welfareCmd::SCMD4016::describe(),
         {0x01, 0x00, 0x01, 0x0B, 0x0C, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06},
         "a_type=1 b_list=[{a_id=11 b_times=12}] c_diamond=3 d_crystal=4 e_gold=5 f_exp=6"},
        {4100,
         welfareCmd::SCMD4100::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x0C, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x01, 0x6F},
         "a=[{a_id=11 b_type=12 c_cfgId=13 d_num=14 e_from=\"o\"}]"},
        {4101, welfareCmd::SCMD4101::describe(), {0x00, 0x00, 0x00, 0x01}, "id=1"},
        {4102,
         welfareCmd::SCMD4102::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x01, 0x00, 0x0B},
         "a_type=1 b_remainCharge=2 c_nextlev=3 d_gets=[{a_lev=11}]"},
        {4104,
         welfareCmd::SCMD4104::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x01, 0x6D, 0x0E, 0x00, 0x01, 0x6F,
          0x00, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x01, 0x6D,
          0x0E, 0x00, 0x01, 0x6F, 0x00, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00,
          0x0C, 0x00, 0x01, 0x6D, 0x0E, 0x00, 0x01, 0x6F, 0x00, 0x00, 0x00, 0x10},
         "a_firsh_charge_items=[{a_tar=11 b_cfg=12 c_des=\"m\" d_career=14 f_name=\"o\" g_num=16}] "
         "b_charge_items=[{a_tar=11 b_cfg=12 c_des=\"m\" d_career=14 f_name=\"o\" g_num=16}] "
         "c_consume_items=[{a_tar=11 b_cfg=12 c_des=\"m\" d_career=14 f_name=\"o\" g_num=16}]"},
        {4105,
         welfareCmd::SCMD4105::describe(),
         {0x00, 0x01, 0x0B, 0x00, 0x0C, 0x00, 0x0D, 0x00, 0x0E},
         "a_list=[{a_id=11 b_hd_id=12 c_cfg=13 d_num=14}]"},
        {4200,
         welfareCmd::SCMD4200::describe(),
         {0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x0D, 0x0E, 0x00, 0x00, 0x00, 0x0F},
         "a_activities=[{a_id=11 b_endTime=12 c_isShow=13 d_isShowTips=14 e_prepareTime=15}]"},
        {4202, welfareCmd::SCMD4202::describe(), {0x00, 0x01}, "a_id=1"},
        {4203, welfareCmd::SCMD4203::describe(), {0x01}, "is_first=1"},
        {4204,
         welfareCmd::SCMD4204::describe(),
         {0x00, 0x01, 0x61, 0x00, 0x00, 0x00, 0x02},
         "a_payCode=\"a\" b_money=2"},
        {4206, welfareCmd::SCMD4206::describe(), {0x01}, "ret=1"},
        {4207,
         welfareCmd::SCMD4207::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_diamond=1 b_money=2"},
        {4210, welfareCmd::SCMD4210::describe(), {0x00, 0x01, 0x0B, 0x00, 0x0C}, "a_list=[{a_type=11 b_value=12}]"},
        {4211,
         welfareCmd::SCMD4211::describe(),
         {0x00, 0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D},
         "a_infoList=[{a_id=11 b_beginTime=12 c_endTime=13}]"},
        {4201,
         welfareCmd::SCMD42Activity::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x05},
         "a_id=1 b_endTime=2 c_isShow=3 d_isShowTips=4 e_prepareTime=5"},
        {4001, welfareCmd::WelfareInfo::describe(), {0x00, 0x01, 0x02, 0x03}, "a_id=1 b_process=2 c_state=3"},
    };
    // The number in a field follows its position, not its prefix letter. In SCMD1302Node e_name is
    // the fourth field, so inside the list it holds "n", the fourteenth letter, and f_bHelpNum
    // holds 15. Each list has one element, and fields behind a list show that reading stops after
    // the announced count: in row 4016 c_diamond is 3 again after the element's 11 and 12. Some
    // records are decoded both alone and as elements, such as SCMD2902, which carries 1 to 5 in
    // its own row and 11 to 15 within 2900 and 2901.
    expectDecodes(decodes);
}

// Fixes what the fields of a newly created message hold before anything is decoded or assigned.
// Code that reads a message early sees these values, so changing a default between null and 0
// changes what such code must cope with. The default cannot be derived from the name or the width:
// a_gongxun takes four bytes in both SCMD1158 and SCMD1159, yet it starts as null in the first and
// as 0 in the second, while ret in SCMD4206 takes one byte and starts as 0. Each default therefore
// has to be written out.
TEST(GuildWelfareMessages, FreshObjectsCarryTheirDefaults) {
    // The text lists the fields as name=value in wire order. Null, 0 and an empty string are three
    // different defaults: a_search of CCMD1120 starts as "", but a_newGuildName of CCMD1165 starts
    // as null. List fields show their initial content in brackets, which is a record in most
    // cases, the number 0 in CCMD1122 and CCMD1125, and nothing in CCMD1124. SCMD4002 and SCMD4102
    // show the record name without "new", unlike the other record lists, and that difference is
    // part of the expected text. Decoding does not keep the initial entry: one announced element
    // yields one element in the decode table.
    const DefaultRow defaults[] = {
        {activeReward::CCMD601::describe(), ""},
        {activeReward::CCMD602::describe(), ""},
        {activeReward::CCMD603::describe(), "a_needPoints=null"},
        {activeReward::SCMD601::describe(), "b_activeList=[new SCMD601Info]"},
        {activeReward::SCMD601Info::describe(),
         "a_missionId=null b_activePoints=null c_hashFinishTimes=null d_missionTimes=null"},
        {activeReward::SCMD602::describe(), "bagList=[new SCMD602Info]"},
        {activeReward::SCMD602Info::describe(), "a_needPoints=null b_bagId=null b_goodsNum=null c_bagStatus=null"},
        {chengjiu::SCMD2900::describe(), "a_totalCount=null b_currCount=null c_list=[new SCMD2902]"},
        {chengjiu::SCMD2901::describe(), "a_currCount=null b_list=[new SCMD2902]"},
        {chengjiu::SCMD2902::describe(), "a_id=null b_index=null c_currNum=null d_totalNum=null e_state=null"},
        {chengjiu::SCMD2903::describe(), "a_currCount=null"},
        {continueLoginReward::CCMD3902::describe(), ""},
        {continueLoginReward::CCMD3903::describe(), ""},
        {continueLoginReward::SCMD3902::describe(),
         "a_currentTurn=null b_nowGetNum=null c_hasGetList=[new SCMD3902Info]"},
        {continueLoginReward::SCMD3902Info::describe(), "a_hasGetGoodsId=null"},
        {continueLoginReward::SCMD3903::describe(), "a_rewardId=null"},
        {guildBossCmd::CCMD1156::describe(), ""},
        {guildBossCmd::CCMD1157::describe(), "a_bossId=null"},
        {guildBossCmd::CCMD1158::describe(), "a_bossId=null"},
        {guildBossCmd::CCMD1159::describe(), ""},
        {guildBossCmd::CCMD1160::describe(), ""},
        {guildBossCmd::CCMD1161::describe(), ""},
        {guildBossCmd::CCMD1162::describe(), ""},
        {guildBossCmd::CCMD1163::describe(), "a_type=null b_index=null"},
        {guildBossCmd::SCMD1156::describe(), "a_bossId=null b_curBlood=null c_totalBlood=null"},
        {guildBossCmd::SCMD1157::describe(), "a_copyId=null"},
        {guildBossCmd::SCMD1158::describe(), "a_gongxun=null"},
        {guildBossCmd::SCMD1159::describe(),
         "a_gongxun=0 b_rank=0 c_rankGets=[new SCMD1159Get] d_killGets=[new SCMD1159Get]"},
        {guildBossCmd::SCMD1159Get::describe(), "a_id=0 b_num=0"},
        {guildBossCmd::SCMD1160::describe(), "a_ranks=[new SCMD1160Rank]"},
        {guildBossCmd::SCMD1160Rank::describe(), "a_accountId=0 b_name=null c_headId=null d_lev=null e_gongxun=0"},
        {guildBossCmd::SCMD1161::describe(), "a_cdtime=0"},
        {guildBossCmd::SCMD1163::describe(), "a_type=null b_index=null c_hasFight=null"},
        {guildCmd::CCMD1120::describe(), "a_search=\"\""},
        {guildCmd::CCMD1121::describe(), "a_guildId=null"},
        {guildCmd::CCMD1122::describe(), "a_agreeList=[0]"},
        {guildCmd::CCMD1123::describe(), "a_content=null"},
        {guildCmd::CCMD1124::describe(), "a_accountId=0 b_mercList=[]"},
        {guildCmd::CCMD1125::describe(), "a_rejectList=[0]"},
        {guildCmd::CCMD1134::describe(), "a_type=null b_name=null c_content=null d_icon=null"},
        {guildCmd::CCMD1135::describe(), "a_exit=0"},
        {guildCmd::CCMD1150::describe(), "a_type=null"},
        {guildCmd::CCMD1151::describe(), ""},
        {guildCmd::CCMD1152::describe(), "a_goodsId=null b_type=null"},
        {guildCmd::CCMD1153::describe(), "a_accountId=null b_type=null"},
        {guildCmd::CCMD1154::describe(), "a_contenStr=null"},
        {guildCmd::CCMD1155::describe(), "a_showNoticNum=null"},
        {guildCmd::CCMD1164::describe(), "a_type=null b_accountID=null"},
        {guildCmd::CCMD1165::describe(), "a_newGuildName=null"},
        {guildCmd::SCMD1100::describe(),
         "a_guildId=null b_guildName=null c_position=null d_bHelpNum=null e_helpNum=null f_bHelpInfo=[new "
         "SCMD1100BHelpInfo] g_helpInfo=[new SCMD1100HelpInfo] h_callTime=0 i_myDevote=null j_hasBuildGuild=null"},
        {guildCmd::SCMD1100BHelpInfo::describe(),
         "a_helperId=0 b_helperName=null c_time=0 d_mercList=[new SCMD1100BHelpInfoNode]"},
        {guildCmd::SCMD1100BHelpInfoNode::describe(), "a_mercId=0 b_mercCfgId=null c_lev=null d_hasAccept=null"},
        {guildCmd::SCMD1100HelpInfo::describe(),
         "a_bHelperId=0 b_bHelperName=null c_time=0 d_mercList=[new SCMD1100HelpInfoNode]"},
        {guildCmd::SCMD1100HelpInfoNode::describe(), "a_mercId=0 b_mercCfgId=null c_lev=null"},
        {guildCmd::SCMD1105::describe(), "a_callTime=0"},
        {guildCmd::SCMD1110::describe(),
         "a_guildId=null b_bangzhuId=0 c_bangzhuName=null d1_guildName=null d_guildContent=null e_icon=null f_honour=0 "
         "g_tansuo=0 h_rank=null i_member=null j_memberTotal=null k_guildDevote=null l_guildLv=null m_guildNotic=null"},
        {guildCmd::SCMD1120::describe(), "a_list=[new SCMD1120Info]"},
        {guildCmd::SCMD1120Info::describe(),
         "a_guildId=null b_bangzhuId=0 c_bangzhuName=null d0_guildName=null d1_guildContent=null e_guildIcon=null "
         "f_guildHonor=0 g0_guildTotal=0 g1_rank=null h_member=null i_memberTotal=null"},
        {guildCmd::SCMD1123::describe(), "a_account=null b_name=null c_cfg=null d_lv=null"},
        {guildCmd::SCMD1130::describe(), "a_chatList=[new SCMD1131]"},
        {guildCmd::SCMD1131::describe(),
         "a_accountId=0 b0_name=null b1_post=null c_type=null d_content=null e_param1=null f_param2=null g_time=0 "
         "h_iconId=null i_lev=null j_playerType=null k_faminlyId=null"},
        {guildCmd::SCMD1132::describe(), "a_accountId=0 b_helpPoint=null c_totalHelpPoint=null"},
        {guildCmd::SCMD1133::describe(), "a_accountId=0 b_param1=null"},
        {guildCmd::SCMD1134::describe(), "a_result=null"},
        {guildCmd::SCMD1135::describe(), "a_result=null"},
        {guildCmd::SCMD1142::describe(), "a_my_guild_id=null b_my_rank=0 c_list=[new SCMD1142Info]"},
        {guildCmd::SCMD1142Info::describe(), "a_id=null b_name=null c_point=0 d_res=null"},
        {guildCmd::SCMD1143::describe(), "a_my_rank=0 b_list=[new SCMD1143Info]"},
        {guildCmd::SCMD1143Info::describe(), "a_id=0 b_name=null c_point=0 d_guild_name=null e_lives=null"},
        {guildCmd::SCMD1144::describe(), "a_times=null"},
        {guildCmd::SCMD1145::describe(), "a_num=null"},
        {guildCmd::SCMD1146::describe(), "a_list=[new SCMD1147]"},
        {guildCmd::SCMD1147::describe(), "a_name=null b_guild_name=null c_state=null"},
        {guildCmd::SCMD1148::describe(), "a_scene=0 b_playerName=null"},
        {guildCmd::SCMD1151::describe(), "a_goodsList=[new SCMD1151Info]"},
        {guildCmd::SCMD1151Info::describe(), "a_type=null b_goodsId=null c_hasBuyNum=null d_cd=null"},
        {guildCmd::SCMD1152::describe(), "a_goodsId=null"},
        {guildCmd::SCMD1154::describe(), "a_type=null"},
        {guildCmd::SCMD1155::describe(), "a_guildNoticList=[new SCMD1155Info]"},
        {guildCmd::SCMD1155Info::describe(), "a_accountName=null b_devoteTime=null c_devote=null"},
        {guildCmd::SCMD1164::describe(), "a_type=null"},
        {guildCmd::SCMD1165::describe(), "a_type=null"},
        {rankCmd::CCMD1301::describe(), "a_guildId=null b_page=null"},
        {rankCmd::CCMD1306::describe(), "a_type=null"},
        {rankCmd::CCMD1310::describe(), "a_rankType=null"},
        {rankCmd::SCMD1301::describe(), "a_currentPage=null b_totalPage=null c_myRank=0 d_rankList=[new SCMD1301Node]"},
        {rankCmd::SCMD1301Node::describe(),
         "a_rank=null b_accountId=0 c_lev=null d_post=null e_name=null f_bHelpNum=null g_helpNuM=null h_honour=0 "
         "i_explorationRate=0 j_last_login=0 k_devote=0"},
        {rankCmd::SCMD1302::describe(), "a_currentPage=null b_totalPage=null c_myRank=0 d_rankList=[new SCMD1302Node]"},
        {rankCmd::SCMD1302Node::describe(),
         "a_rank=null b_accountId=0 c_lev=null e_name=null f_bHelpNum=null g_helpNuM=null h_honour=0 "
         "i_explorationRate=0"},
        {rankCmd::SCMD1303::describe(), "a_currentPage=null b_totalPage=null c_myRank=0 d_rankList=[new SCMD1303Node]"},
        {rankCmd::SCMD1303Node::describe(),
         "a_rank=null b_guildId=null c_guildName=null d_guildMemberNum=null d_totalguildMemberNum=null "
         "e_explorationRate=0 f_totalHonour=0 g_guildIcon=null"},
        {rankCmd::SCMD1304::describe(), "a_currentPage=null b_totalPage=null c_myRank=0 d_rankList=[new SCMD1304Node]"},
        {rankCmd::SCMD1304Node::describe(),
         "a_rank=null b_accountId=0 c_name=null d_lv=null e_cfg=null f_role_lv=null g_att=0 h_def=0 i_hp=0 j_point=0 "
         "k_lead_skill=null l_aoyi_skill=null m_str=null n_int=null o_aig=null p_advan_lv=null q_skill=[new "
         "SCMD1501Skill] r_skills_level=[new SCMD1501SkillLevel]"},
        {rankCmd::SCMD1305::describe(), "a_currentPage=null b_totalPage=null c_myRank=0 d_rankList=[new SCMD1305Node]"},
        {rankCmd::SCMD1305Node::describe(),
         "a_rank=null b_accountId=0 c_name=null d_guild_name=null e_lv=null f_pic=null g_point=0"},
        {rankCmd::SCMD1306::describe(), "a_type=null b_hasGetReward=null c_rankList=[new SCMD1306Node]"},
        {rankCmd::SCMD1306Node::describe(),
         "a_rank=null b_userId=null c_userName=null d_guildName=null e_userLv=null f_headPicID=null g_specialVal=null"},
        {welfareCmd::CCMD4011::describe(), "a_type=null b_str=null"},
        {welfareCmd::CCMD4016::describe(), "a_type=null b_times=null"},
        {welfareCmd::CCMD4103::describe(), "a_type=null b_lev=null"},
        {welfareCmd::CCMD4204::describe(), "a_money=0"},
        {welfareCmd::CCMD4205::describe(), "a_type=null"},
        {welfareCmd::CCMD4206::describe(), "flag=0"},
        {welfareCmd::CCMD4211::describe(), ""},
        {welfareCmd::SCMD4000::describe(), "a_normal=[new WelfareInfo] b_charge=[new WelfareInfo]"},
        {welfareCmd::SCMD4002::describe(), "a_time=null b_turn=null c_ids=[SCMD4002Info]"},
        {welfareCmd::SCMD4002Info::describe(), "a=null"},
        {welfareCmd::SCMD4003::describe(), "a_id=null"},
        {welfareCmd::SCMD4004::describe(), "a=[new WelfareInfo]"},
        {welfareCmd::SCMD4005::describe(), "id=null"},
        {welfareCmd::SCMD4006::describe(), "a_times=null b_num=0"},
        {welfareCmd::SCMD4007::describe(), "num=0"},
        {welfareCmd::SCMD4008::describe(), "times=null"},
        {welfareCmd::SCMD4009::describe(), "a_type=null b_id=null c_value=0"},
        {welfareCmd::SCMD4010::describe(), "a=null"},
        {welfareCmd::SCMD4011::describe(), "a_type=null b_awards=[new SCMD4011Info]"},
        {welfareCmd::SCMD4011Info::describe(), "a_cfg=null b_num=0"},
        {welfareCmd::SCMD4012::describe(), "a_is_time=null b_is_take=null"},
        {welfareCmd::SCMD4013::describe(), "a_value=0"},
        {welfareCmd::SCMD4014::describe(), "a_type=null b_list=[new SCMD4014Info]"},
        {welfareCmd::SCMD4014Info::describe(), "a_id=null b_type=null c_cfg=null d_num=0 f_blick=null"},
        {welfareCmd::SCMD4015::describe(),
         "a_type=null b_refresh=null c_run=null d_refresh_cost=null e_1_cost=null f_10_cost=null"},
        {welfareCmd::SCMD4016::describe(),
         "a_type=null b_list=[new SCMD4016Info] c_diamond=null d_crystal=null e_gold=0 f_exp=0"},
        {welfareCmd::SCMD4016Info::describe(), "a_id=null b_times=null"},
        {welfareCmd::SCMD4100::describe(), "a=[new SCMD4100Info]"},
        {welfareCmd::SCMD4100Info::describe(), "a_id=0 b_type=null c_cfgId=null d_num=0 e_from=null"},
        {welfareCmd::SCMD4101::describe(), "id=0"},
        {welfareCmd::SCMD4102::describe(), "a_type=null b_remainCharge=0 c_nextlev=null d_gets=[SCMD4102GetLev]"},
        {welfareCmd::SCMD4102GetLev::describe(), "a_lev=null"},
        {welfareCmd::SCMD4104::describe(),
         "a_firsh_charge_items=[new SCMD4104Info] b_charge_items=[new SCMD4104Info] c_consume_items=[new "
         "SCMD4104Info]"},
        {welfareCmd::SCMD4104Info::describe(), "a_tar=0 b_cfg=null c_des=null d_career=null f_name=null g_num=0"},
        {welfareCmd::SCMD4105::describe(), "a_list=[new SCMD4105Info]"},
        {welfareCmd::SCMD4105Info::describe(), "a_id=null b_hd_id=null c_cfg=null d_num=null"},
        {welfareCmd::SCMD4200::describe(), "a_activities=[new SCMD42Activity]"},
        {welfareCmd::SCMD4202::describe(), "a_id=null"},
        {welfareCmd::SCMD4203::describe(), "is_first=null"},
        {welfareCmd::SCMD4204::describe(), "a_payCode=\"\" b_money=0"},
        {welfareCmd::SCMD4206::describe(), "ret=0"},
        {welfareCmd::SCMD4207::describe(), "a_diamond=null b_money=null"},
        {welfareCmd::SCMD4210::describe(), "a_list=[new SCMD4210Info]"},
        {welfareCmd::SCMD4210Info::describe(), "a_type=null b_value=null"},
        {welfareCmd::SCMD4211::describe(), "a_infoList=[new SCMD4211Node]"},
        {welfareCmd::SCMD4211Node::describe(), "a_id=null b_beginTime=null c_endTime=null"},
        {welfareCmd::SCMD42Activity::describe(),
         "a_id=null b_endTime=0 c_isShow=null d_isShowTips=null e_prepareTime=0"},
        {welfareCmd::WelfareInfo::describe(), "a_id=null b_process=null c_state=null"},
        {yinglingCmd::SCMD1501Skill::describe(), "a_skillId=null"},
        {yinglingCmd::SCMD1501SkillLevel::describe(), "a_skillId=null b_level=null"},
    };
    // This table covers the same descriptors as the one in FieldOrder, in the same sequence, so a
    // new message needs a row in both. Reordering fields in a declaration affects both tables as
    // well, because the defaults are also written in field order. The nested records again have
    // their own rows: the row for SCMD1100 says only that f_bHelpInfo starts with a new
    // SCMD1100BHelpInfo, and the row for that record says what its fields start with, down to the
    // node in its d_mercList.
    expectDefaults(defaults);
}

// Covers the opposite direction to ServerMessagesDecode: the fields of a client message are filled
// and the bytes of its body are compared. The client messages listed in FieldOrder all have a row
// here, including those without fields, whose body must come out empty. The same numbering
// applies, so the first field carries 1 or "a", the second 2 or "b", and so on. Two fields that
// changed places would show up in the bytes even when they have the same width.
TEST(GuildWelfareMessages, ClientMessagesEncode) {
    // A row is a descriptor and the expected body, without a command id. CCMD1134 traces as 01 for
    // a_type, 00 01 62 for the name "b", 00 01 63 for the content "c" and 04 for d_icon. Elements
    // of a plain number list take the number of their field, not one from 11 on, because they open
    // no record level: CCMD1124 writes account 1 in four bytes, the count 00 01, then 00 00 00 02.
    // Widths belong to each message: a_type is one byte in CCMD4205 but two in CCMD1306, and
    // a_exit of CCMD1135 takes four.
    const EncodeRow encodes[] = {
        {activeReward::CCMD601::describe(), {}},
        {activeReward::CCMD602::describe(), {}},
        {activeReward::CCMD603::describe(), {0x01}},
        {continueLoginReward::CCMD3902::describe(), {}},
        {continueLoginReward::CCMD3903::describe(), {}},
        {guildBossCmd::CCMD1156::describe(), {}},
        {guildBossCmd::CCMD1157::describe(), {0x00, 0x00, 0x00, 0x01}},
        {guildBossCmd::CCMD1158::describe(), {0x00, 0x00, 0x00, 0x01}},
        {guildBossCmd::CCMD1159::describe(), {}},
        {guildBossCmd::CCMD1160::describe(), {}},
        {guildBossCmd::CCMD1161::describe(), {}},
        {guildBossCmd::CCMD1162::describe(), {}},
        {guildBossCmd::CCMD1163::describe(), {0x01, 0x02}},
        {guildCmd::CCMD1120::describe(), {0x00, 0x01, 0x61}},
        {guildCmd::CCMD1121::describe(), {0x00, 0x01}},
        {guildCmd::CCMD1122::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {guildCmd::CCMD1123::describe(), {0x00, 0x01, 0x61}},
        {guildCmd::CCMD1124::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {guildCmd::CCMD1125::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {guildCmd::CCMD1134::describe(), {0x01, 0x00, 0x01, 0x62, 0x00, 0x01, 0x63, 0x04}},
        {guildCmd::CCMD1135::describe(), {0x00, 0x00, 0x00, 0x01}},
        {guildCmd::CCMD1150::describe(), {0x01}},
        {guildCmd::CCMD1151::describe(), {}},
        {guildCmd::CCMD1152::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
        {guildCmd::CCMD1153::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
        {guildCmd::CCMD1154::describe(), {0x00, 0x01, 0x61}},
        {guildCmd::CCMD1155::describe(), {0x00, 0x01}},
        {guildCmd::CCMD1164::describe(), {0x01, 0x00, 0x00, 0x00, 0x02}},
        {guildCmd::CCMD1165::describe(), {0x00, 0x01, 0x61}},
        {rankCmd::CCMD1301::describe(), {0x00, 0x01, 0x00, 0x02}},
        {rankCmd::CCMD1306::describe(), {0x00, 0x01}},
        {rankCmd::CCMD1310::describe(), {0x00, 0x01}},
        {welfareCmd::CCMD4011::describe(), {0x01, 0x00, 0x01, 0x62}},
        {welfareCmd::CCMD4016::describe(), {0x01, 0x02}},
        {welfareCmd::CCMD4103::describe(), {0x01, 0x00, 0x02}},
        {welfareCmd::CCMD4204::describe(), {0x00, 0x00, 0x00, 0x01}},
        {welfareCmd::CCMD4205::describe(), {0x01}},
        {welfareCmd::CCMD4206::describe(), {0x01}},
        {welfareCmd::CCMD4211::describe(), {}},
    };
    // The comparison covers the length of a body as well as its values, so a field declared with
    // another width fails here even though its number is still right. In CCMD4103 the level must
    // be written as 00 02, and a one-byte level would give 01 02, which is exactly the body of
    // CCMD4016. The lists in CCMD1122, CCMD1124 and CCMD1125 are filled with one element for this
    // check whatever their defaults are, as CCMD1124 starts with an empty list but is expected to
    // write a count of one.
    expectEncodes(encodes);
}

// Requests without a message class name the body they carry; none of them, nor
// of the requests with a class, is answered under its own id; those that spend
// are marked.
TEST(GuildWelfareMessages, BareRequestsDeclareTheirBodies) {
    // The map is one shared instance, and the test only queries it through a const reference. It
    // needs no setup or reset of its own, unlike the cool-down test further down, which changes
    // the state of a shared object.
    const CommandMap& map = CommandMap::getInstance();
    // Groups the ids by the kind of body they carry, so that one entry covers all requests of a
    // kind. A new request without a class belongs in the group of the width it sends: Int, Int8
    // and Int16 are separate kinds, and an id put into the wrong one fails even though the number
    // it sends would be the same.
    struct Case {
        // The kind that the map must report for each id of the entry. Empty is a declared answer
        // of its own, meaning that the request is sent with no body, and it differs from the map
        // giving no answer at all.
        RequestBody body;
        // The command ids expected to have this body. They are plain numbers because these
        // requests have no class whose descriptor could be named, as the other tables do. The
        // order within a group has no effect, since each id is looked up on its own.
        std::vector<int32_t> ids;
    } cases[] = {
        {RequestBody::Empty,
         {1141, 1142, 1143, 1144, 1145, 1146, 2900, 4010, 4012, 4013, 4104, 4105, 4200, 4203, 4210}},
        {RequestBody::Int, {4101}},
        {RequestBody::Int8,
         {1100, 1110, 1130, 1140, 2902, 4002, 4003, 4004, 4006, 4007, 4009, 4014, 4015, 4017, 4100, 4102}},
        {RequestBody::Int16, {1302, 1303, 1304, 1305, 4001, 4005}},
        {RequestBody::String, {1136}},
    };
    // The lookup returns an optional, which is compared directly with the expected kind. An id
    // without a declared body yields an empty optional, and that equals no kind, not even Empty,
    // so a forgotten entry fails instead of passing as a request without a body. A mismatch does
    // not stop the loops, and the id is added to the message because the line of the check is the
    // same for all ids.
    for (auto& c : cases)
        for (int32_t id : c.ids) EXPECT_EQ(map.requestBody(id), c.body) << id;
    // Checks a concrete value against the declared kind rather than the declaration alone. Request
    // 1136 is in the String group above, so a std::string is accepted as its body.
    EXPECT_TRUE(map.fitsRequest(1136, std::string("hello")));
    // The counterpart to the line above: the same request refuses a number. What decides is the
    // type of the value, so a caller has to pass the exact wrapper for the declared kind.
    EXPECT_FALSE(map.fitsRequest(1136, Int8(0)));
    // The empty optional is the answer for a request without one fixed form. It must not be read
    // as RequestBody::Empty, because that would state that 4000 is always sent without a body.
    // Code that asks for the kind has to handle this result separately before it uses the value.
    EXPECT_EQ(map.requestBody(4000), std::nullopt);  // sent both with an Int8 and without a body

    // The ids come from both groups: 603, 1121, 1150, 1162, 1310, 4103 and 4205 have a client
    // class, while 1136, 1140 and 4017 are bare. Null means that the map has no message object for
    // the id, so a caller must test the result before using it. The number of a request therefore
    // does not promise a reply of the same number. Other ids do have classes in both directions,
    // such as 1120 with CCMD1120 and SCMD1120, which is why this list is written out and not
    // derived from a range.
    for (int32_t id : {603, 1121, 1136, 1140, 1150, 1162, 1310, 4017, 4103, 4205})
        EXPECT_EQ(map.getCMDObject(id), nullptr) << id;
    // Requests that spend money or goods are never resent after a reconnection.
    for (int32_t id : {1134, 1150, 1152, 1162, 1165, 4007, 4016, 4204}) EXPECT_TRUE(map.isSpending(id)) << id;
    // The negative side keeps the mark from spreading to neighbouring requests. It belongs to
    // single ids and not to ranges: 1152 and 1162 are marked but 1157 between them is not, and
    // 4101 and 4103 lie between the marked 4016 and 4204. When a request is added to the map, the
    // question whether it spends something has to be answered for that id alone.
    for (int32_t id : {1124, 1157, 3903, 4001, 4101, 4103}) EXPECT_FALSE(map.isSpending(id)) << id;
    // The report of an outside action is made with its kind.
    EXPECT_EQ(welfareCmd::CCMD4205(2).a_type->value, 2);
}

// Checks the text that timeStr() builds from h_callTime and the current server time. The result
// depends on three things outside the message, namely the clock, the text table and the time
// manager, so the test sets all three before it creates the message. The cases then cover a moment
// that is just reached, one that has passed and one that lies ahead.
TEST(GuildWelfareMessages, CallForHelpCoolDownText) {
    // The clock moves only when told to, and nothing in this test moves it, so the remaining time
    // cannot shrink while the cases run and 65 seconds stay 65 seconds. Its start value has no
    // relation to the server time set below, and the expected texts follow from the server time
    // alone. It has to be in place before the time manager is reset and given its time, so that
    // both steps happen under this clock.
    runtime::ScopedManualClock clock(50'000);
    // Supplies the texts by id for the duration of the test, so the expected strings do not depend
    // on the game's own text tables. 1628 is the lead-in of the countdown, and its trailing blank
    // is the gap in "wait 01m05s". 1629 is the whole answer once the time is up. 873 to 876 are
    // the unit marks for days, hours, minutes and seconds. The day and hour marks are supplied
    // although no expected text contains them: with 65 seconds left, those leading units are
    // dropped and not printed as zero.
    testsupport::ScopedTexts texts{{1628, "wait "}, {1629, "ready"}, {873, "d"}, {874, "h"}, {875, "m"}, {876, "s"}};
    // Drops the time manager that an earlier test may have left behind, together with the server
    // time set in it. This has to come before setServerTime, because a reset after it would throw
    // away the time the cases are built on. The instance is fetched again on the next line, as a
    // pointer taken before the reset must not be used any more.
    GameBase::TimeMgr::TimeMgr::resetInstance();
    // The server time is given in milliseconds, while h_callTime counts seconds. 2'000'000'000'000
    // divided by 1000 is 2'000'000'000, which is the "now" that the cases are placed around. The
    // unit also explains the types: the millisecond value is far beyond the int32_t limit of
    // 2'147'483'647 and is passed as a double, which holds it exactly, while the values in seconds
    // still fit into int32_t.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(2'000'000'000'000.0);
    // Only h_callTime is set on this message. The other fields keep their defaults, most of them
    // null, so the test also shows that timeStr() works on a message that was never decoded. One
    // object serves all cases, and each case overwrites the single field it depends on.
    guildCmd::SCMD1100 state;
    // The cases sit on both sides of the switch from waiting to ready. The first has 0 seconds
    // left, the second is 1000 seconds overdue and the third has 65 seconds to go. Equality counts
    // as ready, so a comparison that took the exact end as still waiting would fail on the first
    // case.
    struct Case {
        // A point in time in seconds, not a duration: it is the moment at which the wait ends. The
        // remaining time is this value minus the server time, for example 2'000'000'065 -
        // 2'000'000'000 = 65. The default of 0 lies far in the past by this reading.
        int32_t callTime;
        // The complete text, including the lead-in. 65 seconds split into 65 / 60 = 1 minute and
        // 65 % 60 = 5 seconds, and both are padded to two digits, which gives 01m05s. For an
        // overdue time the text is the plain ready text, with no negative countdown.
        const char* text;
    } cases[] = {
        {2'000'000'000, "ready"},  // ends exactly now
        {1'999'999'000, "ready"},
        {2'000'000'065, "wait 01m05s"},
    };
    // The order of the cases goes from ready to waiting on the same object, so a text remembered
    // from an earlier call would show up in the last case.
    for (const Case& c : cases) {
        // Assigned as a plain int32_t, unlike the nullable fields that take a wrapper such as
        // Int8. This matches the defaults table, where h_callTime starts as 0 and not as null.
        state.h_callTime = c.callTime;
        // The text is worked out at the time of the call from the field and the server time, so it
        // has to be asked for again after either changes. The call time is added to a failure
        // because two of the cases expect the same text and could not be told apart by it.
        EXPECT_EQ(state.timeStr(), c.text) << c.callTime;
    }
    // The time manager outlives this test, and without the reset later tests in the same process
    // would start with the server time set here. The clock and the texts are undone by their
    // destructors at the closing brace, but the time manager has no such guard. The checks above
    // are EXPECT and not ASSERT, so a failed case does not leave the function early and this line
    // is still reached.
    GameBase::TimeMgr::TimeMgr::resetInstance();
}

// Fixes how hasGetReward() turns the number in b_hasGetReward into a yes or no. The field is a
// nullable Int8, so besides 0 and 1 it can hold null or another number, and exactly one of these
// states counts as taken. A shortcut that treats every non-zero value as true would change the
// answer for 2 and -1. The decode table puts 2 into this field on purpose of numbering, and such a
// message reports the reward as not taken.
TEST(GuildWelfareMessages, RankingRewardTakenOnlyForOne) {
    // Created without decoding, so b_hasGetReward holds its default of null, as listed in the
    // defaults table. This is the state of a ranking message before any reply has filled it.
    rankCmd::SCMD1306 ranking;
    // Has to run before the first assignment below, since that is the only point in the test at
    // which the field is still null. The method must check for null before it looks at the number,
    // and the answer is then the same as for a reward not taken yet.
    EXPECT_FALSE(ranking.hasGetReward());  // null
    // 0 is the ordinary "no". 2 and -1 are both non-zero, so they tell a comparison with 1 apart
    // from a mere test for non-zero, one from above and one from below zero. All three fit into a
    // signed 8-bit number, so no value is changed by the conversion in the loop.
    for (int32_t v : {0, 2, -1}) {
        // The field takes an Int8 wrapper, because it must be able to hold null as well as a
        // number. The assignment replaces the null or the value of the previous round.
        ranking.b_hasGetReward = Int8(v);
        // Adds the number to the message, since the three rounds share this one check and would
        // otherwise look alike in a failure.
        EXPECT_FALSE(ranking.hasGetReward()) << v;
    }
    // The same object is used again after it has held null, 0, 2 and -1, so a true result can only
    // come from the value set here.
    ranking.b_hasGetReward = Int8(1);
    // The positive case is needed as well, because a method that always returned false would pass
    // everything above. It also shows that the answer is taken from the field on each call and not
    // kept from an earlier one.
    EXPECT_TRUE(ranking.hasGetReward());
}
