// The boss, tower, arena and PvP, village, task, alchemy, codex, fairy and cave
// messages: field order, decoding, templates and encoding of every class, then
// frames written by hand from the protocol tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MercId.h"
#include "net/Socket/MessageBody.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "net/Socket/arena/CCMD5100.h"
#include "net/Socket/arena/CCMD5101.h"
#include "net/Socket/arena/CCMD5102.h"
#include "net/Socket/arena/CCMD5103.h"
#include "net/Socket/arena/CCMD5104.h"
#include "net/Socket/arena/CCMD5105.h"
#include "net/Socket/arena/CCMD5106.h"
#include "net/Socket/arena/CCMD5108.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/arena/SCMD5107.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2205.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/bosstest/SCMD2010.h"
#include "net/Socket/caveCmd/CCMD5202.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"
#include "net/Socket/hzcopyCmd/CCMD2802.h"
#include "net/Socket/hzcopyCmd/CCMD2805.h"
#include "net/Socket/hzcopyCmd/CCMD2806.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/hzcopyCmd/SCMD2806.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/lianji/SCMD2701BaoJiInfo.h"
#include "net/Socket/pvpCmd/CCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "net/Socket/pvpCmd/SCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/pvpCmd/SCMD1906NodeGoods.h"
#include "net/Socket/pvpCmd/SCMD1906NodeMerc.h"
#include "net/Socket/taskCmd/CCMD1700.h"
#include "net/Socket/taskCmd/CCMD1701.h"
#include "net/Socket/taskCmd/CCMD1703.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1703Can.h"
#include "net/Socket/taskCmd/SCMD1703Recd.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "net/Socket/taskCmd/SCMD1705Info.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"
#include "net/Socket/ylhouse/CCMD4902.h"
#include "net/Socket/ylhouse/CCMD4903.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "net/Socket/ylhouse/SCMD4902.h"
#include "tests/support/MessageTables.h"
#include "tests/support/ProtocolPeer.h"

using namespace Socket;
using testsupport::DecodeRow;
using testsupport::DefaultRow;
using testsupport::EncodeRow;
using testsupport::MessageBytes;
using testsupport::OrderRow;

namespace {

// Decoding fixtures give field k (from 1, in wire order) a value that shows sign,
// width and byte order: int 0x10000 + k, Int32 -(0x10000 + k), uint 0x80000000 + k,
// Int16 0x100 + k, Int8 -k, a text of two letters; plain arrays hold two elements
// (an Int16 element read as `size` then `value`), record arrays one.
const OrderRow kOrders[] = {
    {bosstest::SCMD2005::describe(), "a_times b_totalTimes c_freeTimes d_consume e_bossList f_tiLi"},
    {bosstest::SCMD2006::describe(), "a_bossId"},
    {bosstest::SCMD2007::describe(), "a_times b_total_times c_free_times d_consume e_tiLi"},
    {bosstest::CCMD2009::describe(), "a_sceneId b_groupId c_times"},
    {bosstest::SCMD2010::describe(), "a_flag"},
    {bossAttackCmd::SCMD2201::describe(), "a_bossId b_monsterGroupId c_time d_power e_totalPower f_bosstype"},
    {bossAttackCmd::SCMD2202::describe(), "a_time b_cdCostDiamond"},
    {bossAttackCmd::SCMD2204::describe(), "a_sceneId"},
    {bossAttackCmd::SCMD2205::describe(), "a_ylList b_gold c_exp"},
    {bossAttackCmd::SCMD2206::describe(), "a_bossNum"},
    {bossAttackCmd::SCMD2207::describe(), "a_recordList"},
    {bossAttackCmd::SCMD2207Node::describe(),
     "a_bossId b_mgId c_power d_totalPower e_time f_round g_discoverName h_icon i_ksName j_bosstype"},
    {airbossCmd::SCMD2401::describe(), "a_bossId b_mongId c_curBlood d_totalBlood"},
    {airbossCmd::SCMD2402::describe(), "a_copyId"},
    {airbossCmd::SCMD2403::describe(), "a_gongxun b_gold"},
    {airbossCmd::SCMD2404::describe(), "a_gongxun b_rank c_rankGets d_killGets"},
    {airbossCmd::SCMD2404Get::describe(), "a_id b_num"},
    {airbossCmd::SCMD2405::describe(), "a_ranks"},
    {airbossCmd::SCMD2405Rank::describe(), "a_accountId b_name c_headId d_lev e_gongxun"},
    {airbossCmd::SCMD2406::describe(), "a_cdtime"},
    {gemcopyCmd::SCMD2015::describe(), "a_list"},
    {gemcopyCmd::SCMD2015Info::describe(), "a_floor b_point c_gold d_end_time"},
    {gemcopyCmd::SCMD2300::describe(),
     "a_bigbout b_smallbout c_paichu d_freeResetCount e_costResetCount f_needVipLevel"},
    {gemcopyCmd::SCMD2300Merc::describe(), "a_mercId"},
    {gemcopyCmd::CCMD2301::describe(), "a_mercs"},
    {gemcopyCmd::SCMD2301::describe(), "a_mapId"},
    {hzcopyCmd::SCMD2800::describe(), "a_towerId b_freeRest c_vipRest d_bossName"},
    {hzcopyCmd::SCMD2801::describe(), "a_integral"},
    {hzcopyCmd::CCMD2802::describe(), "a_exchangeId b_exchangeNum"},
    {hzcopyCmd::SCMD2804::describe(), "a_leiZhuId b_hasHold c_icon d_name e_accountId"},
    {hzcopyCmd::CCMD2805::describe(), ""},
    {hzcopyCmd::CCMD2806::describe(), ""},
    {hzcopyCmd::SCMD2806::describe(), "a_leiZhuArr"},
    {ylhouse::CCMD4900::describe(), ""},
    {ylhouse::SCMD4900::describe(), "a_leftTime b_cd c_zeroLevel"},
    {ylhouse::CCMD4901::describe(), ""},
    {ylhouse::SCMD4901::describe(), "a_yingLingDianInfo"},
    {ylhouse::SCMD4901Info::describe(), "a_type b_goodsArr c_monsterTypeId d_monsterArr"},
    {ylhouse::SCMD4901GoodsInfo::describe(), "a_goodsId b_goodsNum"},
    {ylhouse::SCMD4901MonsterInfo::describe(), "a_monsterId"},
    {ylhouse::CCMD4902::describe(), "a_type"},
    {ylhouse::SCMD4902::describe(), "a_type b_monsterTypeId c_monsterArr"},
    {ylhouse::CCMD4903::describe(), "a_type"},
    {pvpCmd::SCMD1900::describe(),
     "a1_freeRobNum a2_totalRobNum a3_currentRobNum b_shuijingNum c_roberList e_canBuyNum"},
    {pvpCmd::SCMD1900Node::describe(),
     "a0_accountId a1_name b_iconId c_lev d_jiangbeiNum e_gold f_exp g_jiangbei h_gonghuiName"},
    {pvpCmd::CCMD1901::describe(), ""},
    {pvpCmd::SCMD1901::describe(), "a_lelfTimes b_totalTimes"},
    {pvpCmd::SCMD1902::describe(), "a_sceneId b_reportId"},
    {pvpCmd::SCMD1903::describe(), "a_result b_gold c_exp d_jiangbei e_winNum f_awardType g_awardNum"},
    {pvpCmd::SCMD1904::describe(), "a_reportList"},
    {pvpCmd::SCMD1904Node::describe(),
     "a_reportId b_type c_name d_icon e_lev f_jiangbei g_result h_myJiangbei i_isNew j_gonghuiName"},
    {pvpCmd::SCMD1906::describe(),
     "a_rank b_jiangbei c_shuijing d_goodsList e_mercList f_nextRank g_nextShuijing h_goodsList i_mercList"},
    {pvpCmd::SCMD1906NodeGoods::describe(), "a_goodsId b_num"},
    {pvpCmd::SCMD1906NodeMerc::describe(), "a_mercCfgId b_num"},
    {arena::CCMD5100::describe(), ""},
    {arena::SCMD5100::describe(),
     "a_rank b_rankServer c_rewardTime d_cd e_has_support_nums f_been_supported_nums g_start_time h_serverList"},
    {arena::CCMD5101::describe(), ""},
    {arena::SCMD5101::describe(), "a_infoList"},
    {arena::SCMD5101Node::describe(), "a_rank b_playerID c_playerName d_ylCfgID e_battle_point f_level g_serverID"},
    {arena::CCMD5102::describe(), ""},
    {arena::SCMD5102::describe(), "a_infoList"},
    {arena::SCMD5102Node::describe(),
     "a_rank b_playerID c_playerName d_ylCfgID e_battlePoint f_level g_serverID h_been_supported_nums"},
    {arena::CCMD5103::describe(), ""},
    {arena::SCMD5103::describe(), "a_infoList"},
    {arena::SCMD5103Node::describe(), "a_rank b_serverList c_rankList"},
    {arena::SCMD5103NodeServerItem::describe(), "a_serverID"},
    {arena::SCMD5103NodeRankItem::describe(), "a_rank"},
    {arena::CCMD5104::describe(), ""},
    {arena::SCMD5104::describe(), "a_type b_infoList"},
    {arena::SCMD5104Node::describe(),
     "a_challengerID b_challengerName c_challengerServerID d_challengeID e_challengeName f_challengeServerID g_isSucc "
     "h_challengeTime"},
    {arena::CCMD5105::describe(), "a_rank b_isUseDiamond"},
    {arena::SCMD5105::describe(), "a_sceneId"},
    {arena::CCMD5106::describe(), "a_playerID b_serverID"},
    {arena::SCMD5106::describe(), "a_playerID b_serverID c_been_support_nums d_has_support_nums e_infoList"},
    {arena::SCMD5106Node::describe(), "a_itemID b_nums"},
    {arena::SCMD5107::describe(), "a_type b_value"},
    {arena::CCMD5108::describe(), ""},
    {villageCmd::SCMD5000::describe(), "a_dun_list"},
    {villageCmd::SCMD5000Info::describe(), "a_id b_start_time c_end_time d_process e_roles f_award_num"},
    {villageCmd::SCMD5000Role::describe(), "a_id"},
    {villageCmd::CCMD5001::describe(), "a_dun b_id"},
    {villageCmd::CCMD5002::describe(), "a_dun b_id"},
    {villageCmd::SCMD5004::describe(), "a_num"},
    {villageCmd::SCMD5006::describe(), "a_list"},
    {villageCmd::SCMD5006Info::describe(), "a_id b_turns c_awards"},
    {villageCmd::SCMD5006Award::describe(), "a_type b_cfg c_num"},
    {villageCmd::SCMD5020::describe(), "a_list"},
    {villageCmd::SCMD5020Info::describe(), "a_id b_cfg c_pos d_state e_new f_start_time g_finish_time"},
    {villageCmd::SCMD5021::describe(), "a_list"},
    {villageCmd::SCMD5021Info::describe(), "a_id"},
    {villageCmd::CCMD5022::describe(), "a_pos b_id"},
    {villageCmd::CCMD5026::describe(), "a_id b_pos"},
    {villageCmd::SCMD5027::describe(), "a_limit b_next_lv c_next_limit"},
    {villageCmd::SCMD5028::describe(), "a_build_wood_des_rate b_mine_time_des_rate c_mine_wood_add_rate"},
    {villageCmd::CCMD5029::describe(), "a_list"},
    {villageCmd::CCMD5029Info::describe(), "a_id"},
    {villageCmd::SCMD5030::describe(), "a_add_time b_add_rate c_auto_time"},
    {villageCmd::CCMD5031::describe(), "a_id b_auto"},
    {taskCmd::CCMD1700::describe(), "a_taskId"},
    {taskCmd::SCMD1700::describe(), "a_taskId"},
    {taskCmd::CCMD1701::describe(), "a_taskId"},
    {taskCmd::SCMD1701::describe(), "a_taskId"},
    {taskCmd::CCMD1703::describe(), "a_state"},
    {taskCmd::SCMD1703::describe(), "a_received b_can"},
    {taskCmd::SCMD1703Recd::describe(), "a_taskId b_nowCount"},
    {taskCmd::SCMD1703Can::describe(), "a_taskId"},
    {taskCmd::SCMD1704::describe(), "a_taskArr"},
    {taskCmd::SCMD1705::describe(), "a_taskArr"},
    {taskCmd::SCMD1705Info::describe(), "a_taskId b_nowCount"},
    {lianji::SCMD2700::describe(), "a_nextCost b_nextTenCost c_freeTimes d_exp e_maxExp f_pool g_lianjiLv h_lianExp"},
    {lianji::SCMD2701::describe(), "a_gold b_type c_baoji"},
    {lianji::SCMD2701BaoJiInfo::describe(), "a_exp b_baoji"},
    {tujian::SCMD3000::describe(), "a_count b_list"},
    {tujian::SCMD3001::describe(), "a_id b_type c_work d_state e_index"},
    {tujian::SCMD3010::describe(), "a_list"},
    {tujian::SCMD3011::describe(), "a_cfg"},
    {fairyCmd::SCMD4500::describe(), "a_pos"},
    {fairyCmd::CCMD4501::describe(), "a_type b_times"},
    {fairyCmd::SCMD4501::describe(), "a_list"},
    {fairyCmd::SCMD4501Info::describe(), "a_cfg b_pos"},
    {fairyCmd::CCMD4502::describe(), "a_id b_list"},
    {caveCmd::SCMD5200::describe(),
     "a_lv b_role c_buffs d_anger e_mon_num f_max_lv g_max_mon_num h_refresh_times i_lives"},
    {caveCmd::SCMD5200Buff::describe(), "a_id"},
    {caveCmd::SCMD5201::describe(), "a_list"},
    {caveCmd::SCMD5201Info::describe(), "a_id b_state c_events d_lv"},
    {caveCmd::SCMD5201Event::describe(), "a_id b_arg1 c_arg2 d_arg3"},
    {caveCmd::CCMD5202::describe(), "a_id b_lv"},
    {caveCmd::SCMD5206::describe(), "a_type b_des"},
    {caveCmd::SCMD5207::describe(), "a_cost"},
};
// Each row pairs a message id with a class description, a body without length or id, and the text
// its fields must render to. Here k counts positions, not letters: in 1900, e_canBuyNum comes
// sixth after a1, a2, a3, b and c, so it is -(0x10000 + 6) = -65542, bytes FF FE FF FA. Inside a
// record k starts again at 1, which is why 4901 shows a_goodsId=-65537 although its list is a
// second field. Arrays begin with a two-byte element count and texts with a two-byte length. Row
// 1907 decodes into SCMD1904Node, the same record that 1904 carries in a list.
const DecodeRow kDecodes[] = {
    {2005,
     bosstest::SCMD2005::describe(),
     {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0xFD,
      0xFF, 0xFE, 0xFF, 0xFC, 0x00, 0x01, 0x01, 0x01, 0xFF, 0xFE, 0xFF, 0xFA},
     R"(a_times=-65537 b_totalTimes=-65538 c_freeTimes=-65539 d_consume=-65540 e_bossList=[{a_bossId=257}] f_tiLi=-65542)"},
    {2006, bosstest::SCMD2006::describe(), {0x01, 0x01}, R"(a_bossId=257)"},
    {2007,
     bosstest::SCMD2007::describe(),
     {0x01, 0x01, 0x01, 0x02, 0x01, 0x03, 0xFF, 0xFE, 0xFF, 0xFC, 0xFF, 0xFE, 0xFF, 0xFB},
     R"(a_times=257 b_total_times=258 c_free_times=259 d_consume=-65540 e_tiLi=-65541)"},
    {2010, bosstest::SCMD2010::describe(), {0xFF}, R"(a_flag=-1)"},
    {2201,
     bossAttackCmd::SCMD2201::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00,
      0x03, 0x00, 0x01, 0x00, 0x04, 0x00, 0x01, 0x00, 0x05, 0xFA},
     R"(a_bossId=65537 b_monsterGroupId=65538 c_time=65539 d_power=65540 e_totalPower=65541 f_bosstype=-6)"},
    {2202,
     bossAttackCmd::SCMD2202::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02},
     R"(a_time=65537 b_cdCostDiamond=65538)"},
    {2204, bossAttackCmd::SCMD2204::describe(), {0x01, 0x01}, R"(a_sceneId=257)"},
    {2205,
     bossAttackCmd::SCMD2205::describe(),
     {0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03},
     R"(a_ylList=[1,-1] b_gold=65538 c_exp=65539)"},
    {2206, bossAttackCmd::SCMD2206::describe(), {0x01, 0x01}, R"(a_bossNum=257)"},
    {2207,
     bossAttackCmd::SCMD2207::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x04,
      0x00, 0x01, 0x00, 0x05, 0x01, 0x06, 0x00, 0x02, 0x67, 0x67, 0x01, 0x08, 0x00, 0x02, 0x69, 0x69, 0xF6},
     R"(a_recordList=[{a_bossId=65537 b_mgId=65538 c_power=65539 d_totalPower=65540 e_time=65541 f_round=262 g_discoverName="gg" h_icon=264 i_ksName="ii" j_bosstype=-10}])"},
    {2401,
     airbossCmd::SCMD2401::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x04},
     R"(a_bossId=65537 b_mongId=65538 c_curBlood=65539 d_totalBlood=65540)"},
    {2402, airbossCmd::SCMD2402::describe(), {0x00, 0x01, 0x00, 0x01}, R"(a_copyId=65537)"},
    {2403,
     airbossCmd::SCMD2403::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02},
     R"(a_gongxun=65537 b_gold=65538)"},
    {2404,
     airbossCmd::SCMD2404::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01,
      0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02},
     R"(a_gongxun=65537 b_rank=65538 c_rankGets=[{a_id=65537 b_num=65538}] d_killGets=[{a_id=65537 b_num=65538}])"},
    {2405,
     airbossCmd::SCMD2405::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x62, 0x62, 0x01, 0x03, 0x01, 0x04, 0x00, 0x01, 0x00, 0x05},
     R"(a_ranks=[{a_accountId=65537 b_name="bb" c_headId=259 d_lev=260 e_gongxun=65541}])"},
    {2406, airbossCmd::SCMD2406::describe(), {0x80, 0x00, 0x00, 0x01}, R"(a_cdtime=2147483649)"},
    {2015,
     gemcopyCmd::SCMD2015::describe(),
     {0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03, 0x80, 0x00, 0x00, 0x04},
     R"(a_list=[{a_floor=257 b_point=65538 c_gold=65539 d_end_time=2147483652}])"},
    {2300,
     gemcopyCmd::SCMD2300::describe(),
     {0x01, 0x01, 0xFE, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01, 0x04, 0x01, 0x05, 0x01, 0x06},
     R"(a_bigbout=257 b_smallbout=-2 c_paichu=[{a_mercId=65537}] d_freeResetCount=260 e_costResetCount=261 f_needVipLevel=262)"},
    {2301, gemcopyCmd::SCMD2301::describe(), {0x00, 0x01, 0x00, 0x01}, R"(a_mapId=65537)"},
    {2800,
     hzcopyCmd::SCMD2800::describe(),
     {0x00, 0x01, 0x00, 0x01, 0xFE, 0xFD, 0x00, 0x02, 0x64, 0x64},
     R"(a_towerId=65537 b_freeRest=-2 c_vipRest=-3 d_bossName="dd")"},
    {2801, hzcopyCmd::SCMD2801::describe(), {0x00, 0x01, 0x00, 0x01}, R"(a_integral=65537)"},
    {2804,
     hzcopyCmd::SCMD2804::describe(),
     {0x01, 0x01, 0xFE, 0x01, 0x03, 0x00, 0x02, 0x64, 0x64, 0xFF, 0xFE, 0xFF, 0xFB},
     R"(a_leiZhuId=257 b_hasHold=-2 c_icon=259 d_name="dd" e_accountId=-65541)"},
    {2806,
     hzcopyCmd::SCMD2806::describe(),
     {0x00, 0x01, 0x01, 0x01, 0xFE, 0x01, 0x03, 0x00, 0x02, 0x64, 0x64, 0xFF, 0xFE, 0xFF, 0xFB},
     R"(a_leiZhuArr=[{a_leiZhuId=257 b_hasHold=-2 c_icon=259 d_name="dd" e_accountId=-65541}])"},
    {4900,
     ylhouse::SCMD4900::describe(),
     {0xFF, 0xFF, 0xFE, 0xFF, 0xFE, 0xFD},
     R"(a_leftTime=-1 b_cd=-65538 c_zeroLevel=-3)"},
    {4901,
     ylhouse::SCMD4901::describe(),
     {0x00, 0x01, 0xFF, 0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF,
      0xFE, 0xFF, 0xFE, 0xFD, 0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF},
     R"(a_yingLingDianInfo=[{a_type=-1 b_goodsArr=[{a_goodsId=-65537 b_goodsNum=-65538}] c_monsterTypeId=-3 d_monsterArr=[{a_monsterId=-65537}]}])"},
    {4902,
     ylhouse::SCMD4902::describe(),
     {0xFF, 0xFE, 0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF},
     R"(a_type=-1 b_monsterTypeId=-2 c_monsterArr=[{a_monsterId=-65537}])"},
    {1900,
     pvpCmd::SCMD1900::describe(),
     {0xFF, 0xFE, 0xFD, 0x00, 0x01, 0x00, 0x04, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02,
      0x62, 0x62, 0x01, 0x03, 0xFC, 0x00, 0x01, 0x00, 0x05, 0x00, 0x01, 0x00, 0x06, 0x00, 0x01,
      0x00, 0x07, 0x00, 0x01, 0x00, 0x08, 0x00, 0x02, 0x69, 0x69, 0xFF, 0xFE, 0xFF, 0xFA},
     R"(a1_freeRobNum=-1 a2_totalRobNum=-2 a3_currentRobNum=-3 b_shuijingNum=65540 c_roberList=[{a0_accountId=65537 a1_name="bb" b_iconId=259 c_lev=-4 d_jiangbeiNum=65541 e_gold=65542 f_exp=65543 g_jiangbei=65544 h_gonghuiName="ii"}] e_canBuyNum=-65542)"},
    {1901, pvpCmd::SCMD1901::describe(), {0xFF, 0xFE}, R"(a_lelfTimes=-1 b_totalTimes=-2)"},
    {1902, pvpCmd::SCMD1902::describe(), {0x01, 0x01, 0x00, 0x01, 0x00, 0x02}, R"(a_sceneId=257 b_reportId=65538)"},
    {1903,
     pvpCmd::SCMD1903::describe(),
     {0xFF, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01,
      0x00, 0x04, 0x00, 0x01, 0x00, 0x05, 0xFA, 0x00, 0x01, 0x00, 0x07},
     R"(a_result=-1 b_gold=65538 c_exp=65539 d_jiangbei=65540 e_winNum=65541 f_awardType=-6 g_awardNum=65543)"},
    {1904,
     pvpCmd::SCMD1904::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0xFE, 0x00, 0x02, 0x63, 0x63, 0x01, 0x04, 0xFB,
      0x00, 0x01, 0x00, 0x06, 0xF9, 0x00, 0x01, 0x00, 0x08, 0xF7, 0x00, 0x02, 0x6A, 0x6A},
     R"(a_reportList=[{a_reportId=65537 b_type=-2 c_name="cc" d_icon=260 e_lev=-5 f_jiangbei=65542 g_result=-7 h_myJiangbei=65544 i_isNew=-9 j_gonghuiName="jj"}])"},
    {1907,
     pvpCmd::SCMD1904Node::describe(),
     {0x00, 0x01, 0x00, 0x01, 0xFE, 0x00, 0x02, 0x63, 0x63, 0x01, 0x04, 0xFB, 0x00,
      0x01, 0x00, 0x06, 0xF9, 0x00, 0x01, 0x00, 0x08, 0xF7, 0x00, 0x02, 0x6A, 0x6A},
     R"(a_reportId=65537 b_type=-2 c_name="cc" d_icon=260 e_lev=-5 f_jiangbei=65542 g_result=-7 h_myJiangbei=65544 i_isNew=-9 j_gonghuiName="jj")"},
    {1906,
     pvpCmd::SCMD1906::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x01,
      0x00, 0x01, 0x01, 0x02, 0x00, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00, 0x01, 0x00, 0x06, 0x00, 0x01,
      0x00, 0x07, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01, 0x02, 0x00, 0x01, 0x01, 0x01, 0x01, 0x02},
     R"(a_rank=65537 b_jiangbei=65538 c_shuijing=65539 d_goodsList=[{a_goodsId=65537 b_num=258}] e_mercList=[{a_mercCfgId=257 b_num=258}] f_nextRank=65542 g_nextShuijing=65543 h_goodsList=[{a_goodsId=65537 b_num=258}] i_mercList=[{a_mercCfgId=257 b_num=258}])"},
    {5100,
     arena::SCMD5100::describe(),
     {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x02, 0xFF, 0xFE, 0xFF, 0xFD, 0xFF, 0xFE, 0xFF, 0xFC,
      0x01, 0x05, 0xFF, 0xFE, 0xFF, 0xFA, 0xFF, 0xFE, 0xFF, 0xF9, 0x00, 0x01, 0x01, 0x01},
     R"(a_rank=-65537 b_rankServer=258 c_rewardTime=-65539 d_cd=-65540 e_has_support_nums=261 f_been_supported_nums=-65542 g_start_time=-65543 h_serverList=[{a_serverID=257}])"},
    {5101,
     arena::SCMD5101::describe(),
     {0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFE, 0x00, 0x02,
      0x63, 0x63, 0x01, 0x04, 0xFF, 0xFE, 0xFF, 0xFB, 0x01, 0x06, 0x01, 0x07},
     R"(a_infoList=[{a_rank=-65537 b_playerID=-65538 c_playerName="cc" d_ylCfgID=260 e_battle_point=-65541 f_level=262 g_serverID=263}])"},
    {5102,
     arena::SCMD5102::describe(),
     {0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFE, 0x00, 0x02, 0x63, 0x63,
      0x01, 0x04, 0xFF, 0xFE, 0xFF, 0xFB, 0x01, 0x06, 0x01, 0x07, 0xFF, 0xFE, 0xFF, 0xF8},
     R"(a_infoList=[{a_rank=-65537 b_playerID=-65538 c_playerName="cc" d_ylCfgID=260 e_battlePoint=-65541 f_level=262 g_serverID=263 h_been_supported_nums=-65544}])"},
    {5103,
     arena::SCMD5103::describe(),
     {0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF},
     R"(a_infoList=[{a_rank=-65537 b_serverList=[{a_serverID=257}] c_rankList=[{a_rank=-65537}]}])"},
    {5104,
     arena::SCMD5104::describe(),
     {0xFF, 0x00, 0x01, 0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x02, 0x62, 0x62, 0x01, 0x03, 0xFF,
      0xFE, 0xFF, 0xFC, 0x00, 0x02, 0x65, 0x65, 0x01, 0x06, 0xF9, 0xFF, 0xFE, 0xFF, 0xF8},
     R"(a_type=-1 b_infoList=[{a_challengerID=-65537 b_challengerName="bb" c_challengerServerID=259 d_challengeID=-65540 e_challengeName="ee" f_challengeServerID=262 g_isSucc=-7 h_challengeTime=-65544}])"},
    {5105, arena::SCMD5105::describe(), {0x01, 0x01}, R"(a_sceneId=257)"},
    {5106,
     arena::SCMD5106::describe(),
     {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x02, 0xFF, 0xFE, 0xFF, 0xFD,
      0x01, 0x04, 0x00, 0x01, 0x01, 0x01, 0xFF, 0xFE, 0xFF, 0xFE},
     R"(a_playerID=-65537 b_serverID=258 c_been_support_nums=-65539 d_has_support_nums=260 e_infoList=[{a_itemID=257 b_nums=-65538}])"},
    {5107, arena::SCMD5107::describe(), {0xFF, 0xFF, 0xFE, 0xFF, 0xFE}, R"(a_type=-1 b_value=-65538)"},
    {5000,
     villageCmd::SCMD5000::describe(),
     {0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x03,
      0x00, 0x01, 0x00, 0x04, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x06},
     R"(a_dun_list=[{a_id=257 b_start_time=65538 c_end_time=65539 d_process=65540 e_roles=[{a_id=257}] f_award_num=65542}])"},
    {5004, villageCmd::SCMD5004::describe(), {0x01, 0x01}, R"(a_num=257)"},
    {5006,
     villageCmd::SCMD5006::describe(),
     {0x00, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00, 0x01, 0xFF, 0x01, 0x02, 0x00, 0x01, 0x00, 0x03},
     R"(a_list=[{a_id=257 b_turns=258 c_awards=[{a_type=-1 b_cfg=258 c_num=65539}]}])"},
    {5020,
     villageCmd::SCMD5020::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01, 0x02, 0xFD, 0xFC, 0xFB, 0x00, 0x01, 0x00, 0x06, 0x00, 0x01, 0x00, 0x07},
     R"(a_list=[{a_id=65537 b_cfg=258 c_pos=-3 d_state=-4 e_new=-5 f_start_time=65542 g_finish_time=65543}])"},
    {5021, villageCmd::SCMD5021::describe(), {0x00, 0x01, 0x00, 0x01, 0x00, 0x01}, R"(a_list=[{a_id=65537}])"},
    {5027,
     villageCmd::SCMD5027::describe(),
     {0x01, 0x01, 0x01, 0x02, 0x01, 0x03},
     R"(a_limit=257 b_next_lv=258 c_next_limit=259)"},
    {5028,
     villageCmd::SCMD5028::describe(),
     {0x01, 0x01, 0x01, 0x02, 0x01, 0x03},
     R"(a_build_wood_des_rate=257 b_mine_time_des_rate=258 c_mine_wood_add_rate=259)"},
    {5030,
     villageCmd::SCMD5030::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x01, 0x02, 0x00, 0x01, 0x00, 0x03},
     R"(a_add_time=65537 b_add_rate=258 c_auto_time=65539)"},
    {1700, taskCmd::SCMD1700::describe(), {0x01, 0x01}, R"(a_taskId=257)"},
    {1701, taskCmd::SCMD1701::describe(), {0x01, 0x01}, R"(a_taskId=257)"},
    {1703,
     taskCmd::SCMD1703::describe(),
     {0x00, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00, 0x01, 0x01, 0x01},
     R"(a_received=[{a_taskId=257 b_nowCount=258}] b_can=[{a_taskId=257}])"},
    {1704,
     taskCmd::SCMD1704::describe(),
     {0x00, 0x02, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0xFF, 0xFF, 0xFF, 0xFF},
     R"(a_taskArr=[1,-1])"},
    {1705,
     taskCmd::SCMD1705::describe(),
     {0x00, 0x01, 0x01, 0x01, 0x01, 0x02},
     R"(a_taskArr=[{a_taskId=257 b_nowCount=258}])"},
    {2700,
     lianji::SCMD2700::describe(),
     {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0xFD, 0x01, 0x04, 0x01,
      0x05, 0x00, 0x01, 0x00, 0x06, 0x01, 0x07, 0xFF, 0xFE, 0xFF, 0xF8},
     R"(a_nextCost=65537 b_nextTenCost=65538 c_freeTimes=-3 d_exp=260 e_maxExp=261 f_pool=65542 g_lianjiLv=263 h_lianExp=-65544)"},
    {2701,
     lianji::SCMD2701::describe(),
     {0x00, 0x01, 0x00, 0x01, 0xFE, 0x00, 0x01, 0x01, 0x01, 0xFE},
     R"(a_gold=65537 b_type=-2 c_baoji=[{a_exp=257 b_baoji=-2}])"},
    {3000,
     tujian::SCMD3000::describe(),
     {0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0xFE, 0xFD, 0xFC, 0x01, 0x05},
     R"(a_count=257 b_list=[{a_id=257 b_type=-2 c_work=-3 d_state=-4 e_index=261}])"},
    {3001,
     tujian::SCMD3001::describe(),
     {0x01, 0x01, 0xFE, 0xFD, 0xFC, 0x01, 0x05},
     R"(a_id=257 b_type=-2 c_work=-3 d_state=-4 e_index=261)"},
    {3010, tujian::SCMD3010::describe(), {0x00, 0x01, 0x01, 0x01}, R"(a_list=[{a_cfg=257}])"},
    {3011, tujian::SCMD3011::describe(), {0x01, 0x01}, R"(a_cfg=257)"},
    {4500, fairyCmd::SCMD4500::describe(), {0xFF}, R"(a_pos=-1)"},
    {4501, fairyCmd::SCMD4501::describe(), {0x00, 0x01, 0x01, 0x01, 0xFE}, R"(a_list=[{a_cfg=257 b_pos=-2}])"},
    {5200,
     caveCmd::SCMD5200::describe(),
     {0x01, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01, 0x02, 0x00, 0x01, 0x00, 0x03, 0x01, 0x04, 0x00, 0x01, 0x00,
      0x05, 0xFA, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x04, 0x01, 0x05, 0xFA, 0x01, 0x07, 0xF8, 0xF7},
     R"(a_lv=257 b_role=[{a_Id=65537 b_cfgId=258 c_hp=65539 d_lev=260 e_maxHp=65541 f_advanLv=-6 g_skills=[{a_id=257}]}] c_buffs=[{a_id=257}] d_anger=260 e_mon_num=261 f_max_lv=-6 g_max_mon_num=263 h_refresh_times=-8 i_lives=-9)"},
    {5201,
     caveCmd::SCMD5201::describe(),
     {0x00, 0x01, 0x01, 0x01, 0xFE, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x02, 0x01, 0x03, 0x01, 0x04, 0x01, 0x04},
     R"(a_list=[{a_id=257 b_state=-2 c_events=[{a_id=257 b_arg1=65538 c_arg2=259 d_arg3=260}] d_lv=260}])"},
    {5206, caveCmd::SCMD5206::describe(), {0xFF, 0x00, 0x02, 0x62, 0x62}, R"(a_type=-1 b_des="bb")"},
    {5207, caveCmd::SCMD5207::describe(), {0x01, 0x01}, R"(a_cost=257)"},
};
// Expected field values of a newly built object, before decoding or a setter touches it. Fields of
// the wrapper types (Int8, Int16, Int32) and texts begin as null, while plain int and uint fields
// begin at 0, so null tells an unset wrapper from a real zero. Arrays begin with one template
// element, either a new record or [0] as in a_ylList and a_taskArr; CCMD4502.b_list is the
// exception and begins empty. The name after `new` is the element class, which also shows where
// records are shared, such as SCMD2804 inside SCMD2806.
const DefaultRow kDefaults[] = {
    {bosstest::SCMD2005::describe(),
     R"(a_times=null b_totalTimes=null c_freeTimes=null d_consume=null e_bossList=[new SCMD2006] f_tiLi=null)"},
    {bosstest::SCMD2006::describe(), R"(a_bossId=null)"},
    {bosstest::SCMD2007::describe(), R"(a_times=null b_total_times=null c_free_times=null d_consume=null e_tiLi=null)"},
    {bosstest::CCMD2009::describe(), R"(a_sceneId=null b_groupId=null c_times=null)"},
    {bosstest::SCMD2010::describe(), R"(a_flag=null)"},
    {bossAttackCmd::SCMD2201::describe(),
     R"(a_bossId=0 b_monsterGroupId=0 c_time=0 d_power=0 e_totalPower=0 f_bosstype=null)"},
    {bossAttackCmd::SCMD2202::describe(), R"(a_time=0 b_cdCostDiamond=0)"},
    {bossAttackCmd::SCMD2204::describe(), R"(a_sceneId=null)"},
    {bossAttackCmd::SCMD2205::describe(), R"(a_ylList=[0] b_gold=0 c_exp=0)"},
    {bossAttackCmd::SCMD2206::describe(), R"(a_bossNum=null)"},
    {bossAttackCmd::SCMD2207::describe(), R"(a_recordList=[new SCMD2207Node])"},
    {bossAttackCmd::SCMD2207Node::describe(),
     R"(a_bossId=0 b_mgId=0 c_power=0 d_totalPower=0 e_time=0 f_round=null g_discoverName=null h_icon=null i_ksName=null j_bosstype=null)"},
    {airbossCmd::SCMD2401::describe(), R"(a_bossId=0 b_mongId=0 c_curBlood=0 d_totalBlood=0)"},
    {airbossCmd::SCMD2402::describe(), R"(a_copyId=0)"},
    {airbossCmd::SCMD2403::describe(), R"(a_gongxun=0 b_gold=0)"},
    {airbossCmd::SCMD2404::describe(),
     R"(a_gongxun=0 b_rank=0 c_rankGets=[new SCMD2404Get] d_killGets=[new SCMD2404Get])"},
    {airbossCmd::SCMD2404Get::describe(), R"(a_id=0 b_num=0)"},
    {airbossCmd::SCMD2405::describe(), R"(a_ranks=[new SCMD2405Rank])"},
    {airbossCmd::SCMD2405Rank::describe(), R"(a_accountId=0 b_name=null c_headId=null d_lev=null e_gongxun=0)"},
    {airbossCmd::SCMD2406::describe(), R"(a_cdtime=0)"},
    {gemcopyCmd::SCMD2015::describe(), R"(a_list=[new SCMD2015Info])"},
    {gemcopyCmd::SCMD2015Info::describe(), R"(a_floor=null b_point=0 c_gold=0 d_end_time=0)"},
    {gemcopyCmd::SCMD2300::describe(),
     R"(a_bigbout=null b_smallbout=null c_paichu=[new SCMD2300Merc] d_freeResetCount=null e_costResetCount=null f_needVipLevel=null)"},
    {gemcopyCmd::SCMD2300Merc::describe(), R"(a_mercId=0)"},
    {gemcopyCmd::CCMD2301::describe(), R"(a_mercs=[new SCMD2300Merc])"},
    {gemcopyCmd::SCMD2301::describe(), R"(a_mapId=0)"},
    {hzcopyCmd::SCMD2800::describe(), R"(a_towerId=0 b_freeRest=null c_vipRest=null d_bossName=null)"},
    {hzcopyCmd::SCMD2801::describe(), R"(a_integral=0)"},
    {hzcopyCmd::CCMD2802::describe(), R"(a_exchangeId=null b_exchangeNum=null)"},
    {hzcopyCmd::SCMD2804::describe(), R"(a_leiZhuId=null b_hasHold=null c_icon=null d_name=null e_accountId=null)"},
    {hzcopyCmd::CCMD2805::describe(), R"()"},
    {hzcopyCmd::CCMD2806::describe(), R"()"},
    {hzcopyCmd::SCMD2806::describe(), R"(a_leiZhuArr=[new SCMD2804])"},
    {ylhouse::CCMD4900::describe(), R"()"},
    {ylhouse::SCMD4900::describe(), R"(a_leftTime=null b_cd=null c_zeroLevel=null)"},
    {ylhouse::CCMD4901::describe(), R"()"},
    {ylhouse::SCMD4901::describe(), R"(a_yingLingDianInfo=[new SCMD4901Info])"},
    {ylhouse::SCMD4901Info::describe(),
     R"(a_type=null b_goodsArr=[new SCMD4901GoodsInfo] c_monsterTypeId=null d_monsterArr=[new SCMD4901MonsterInfo])"},
    {ylhouse::SCMD4901GoodsInfo::describe(), R"(a_goodsId=null b_goodsNum=null)"},
    {ylhouse::SCMD4901MonsterInfo::describe(), R"(a_monsterId=null)"},
    {ylhouse::CCMD4902::describe(), R"(a_type=null)"},
    {ylhouse::SCMD4902::describe(), R"(a_type=null b_monsterTypeId=null c_monsterArr=[new SCMD4901MonsterInfo])"},
    {ylhouse::CCMD4903::describe(), R"(a_type=null)"},
    {pvpCmd::SCMD1900::describe(),
     R"(a1_freeRobNum=null a2_totalRobNum=null a3_currentRobNum=null b_shuijingNum=0 c_roberList=[new SCMD1900Node] e_canBuyNum=null)"},
    {pvpCmd::SCMD1900Node::describe(),
     R"(a0_accountId=0 a1_name=null b_iconId=null c_lev=null d_jiangbeiNum=0 e_gold=0 f_exp=0 g_jiangbei=0 h_gonghuiName=null)"},
    {pvpCmd::CCMD1901::describe(), R"()"},
    {pvpCmd::SCMD1901::describe(), R"(a_lelfTimes=null b_totalTimes=null)"},
    {pvpCmd::SCMD1902::describe(), R"(a_sceneId=null b_reportId=0)"},
    {pvpCmd::SCMD1903::describe(),
     R"(a_result=null b_gold=0 c_exp=0 d_jiangbei=0 e_winNum=0 f_awardType=null g_awardNum=0)"},
    {pvpCmd::SCMD1904::describe(), R"(a_reportList=[new SCMD1904Node])"},
    {pvpCmd::SCMD1904Node::describe(),
     R"(a_reportId=0 b_type=null c_name=null d_icon=null e_lev=null f_jiangbei=0 g_result=null h_myJiangbei=0 i_isNew=null j_gonghuiName=null)"},
    {pvpCmd::SCMD1906::describe(),
     R"(a_rank=0 b_jiangbei=0 c_shuijing=0 d_goodsList=[new SCMD1906NodeGoods] e_mercList=[new SCMD1906NodeMerc] f_nextRank=0 g_nextShuijing=0 h_goodsList=[new SCMD1906NodeGoods] i_mercList=[new SCMD1906NodeMerc])"},
    {pvpCmd::SCMD1906NodeGoods::describe(), R"(a_goodsId=0 b_num=null)"},
    {pvpCmd::SCMD1906NodeMerc::describe(), R"(a_mercCfgId=null b_num=null)"},
    {arena::CCMD5100::describe(), R"()"},
    {arena::SCMD5100::describe(),
     R"(a_rank=null b_rankServer=null c_rewardTime=null d_cd=null e_has_support_nums=null f_been_supported_nums=null g_start_time=null h_serverList=[new SCMD5103NodeServerItem])"},
    {arena::CCMD5101::describe(), R"()"},
    {arena::SCMD5101::describe(), R"(a_infoList=[new SCMD5101Node])"},
    {arena::SCMD5101Node::describe(),
     R"(a_rank=null b_playerID=null c_playerName=null d_ylCfgID=null e_battle_point=null f_level=null g_serverID=null)"},
    {arena::CCMD5102::describe(), R"()"},
    {arena::SCMD5102::describe(), R"(a_infoList=[new SCMD5102Node])"},
    {arena::SCMD5102Node::describe(),
     R"(a_rank=null b_playerID=null c_playerName=null d_ylCfgID=null e_battlePoint=null f_level=null g_serverID=null h_been_supported_nums=null)"},
    {arena::CCMD5103::describe(), R"()"},
    {arena::SCMD5103::describe(), R"(a_infoList=[new SCMD5103Node])"},
    {arena::SCMD5103Node::describe(),
     R"(a_rank=null b_serverList=[new SCMD5103NodeServerItem] c_rankList=[new SCMD5103NodeRankItem])"},
    {arena::SCMD5103NodeServerItem::describe(), R"(a_serverID=null)"},
    {arena::SCMD5103NodeRankItem::describe(), R"(a_rank=null)"},
    {arena::CCMD5104::describe(), R"()"},
    {arena::SCMD5104::describe(), R"(a_type=null b_infoList=[new SCMD5104Node])"},
    {arena::SCMD5104Node::describe(),
     R"(a_challengerID=null b_challengerName=null c_challengerServerID=null d_challengeID=null e_challengeName=null f_challengeServerID=null g_isSucc=null h_challengeTime=null)"},
    {arena::CCMD5105::describe(), R"(a_rank=null b_isUseDiamond=null)"},
    {arena::SCMD5105::describe(), R"(a_sceneId=null)"},
    {arena::CCMD5106::describe(), R"(a_playerID=null b_serverID=null)"},
    {arena::SCMD5106::describe(),
     R"(a_playerID=null b_serverID=null c_been_support_nums=null d_has_support_nums=null e_infoList=[new SCMD5106Node])"},
    {arena::SCMD5106Node::describe(), R"(a_itemID=null b_nums=null)"},
    {arena::SCMD5107::describe(), R"(a_type=null b_value=null)"},
    {arena::CCMD5108::describe(), R"()"},
    {villageCmd::SCMD5000::describe(), R"(a_dun_list=[new SCMD5000Info])"},
    {villageCmd::SCMD5000Info::describe(),
     R"(a_id=null b_start_time=0 c_end_time=0 d_process=0 e_roles=[new SCMD5000Role] f_award_num=0)"},
    {villageCmd::SCMD5000Role::describe(), R"(a_id=null)"},
    {villageCmd::CCMD5001::describe(), R"(a_dun=null b_id=null)"},
    {villageCmd::CCMD5002::describe(), R"(a_dun=null b_id=null)"},
    {villageCmd::SCMD5004::describe(), R"(a_num=null)"},
    {villageCmd::SCMD5006::describe(), R"(a_list=[new SCMD5006Info])"},
    {villageCmd::SCMD5006Info::describe(), R"(a_id=null b_turns=null c_awards=[new SCMD5006Award])"},
    {villageCmd::SCMD5006Award::describe(), R"(a_type=null b_cfg=null c_num=0)"},
    {villageCmd::SCMD5020::describe(), R"(a_list=[new SCMD5020Info])"},
    {villageCmd::SCMD5020Info::describe(),
     R"(a_id=0 b_cfg=null c_pos=null d_state=null e_new=null f_start_time=0 g_finish_time=0)"},
    {villageCmd::SCMD5021::describe(), R"(a_list=[new SCMD5021Info])"},
    {villageCmd::SCMD5021Info::describe(), R"(a_id=0)"},
    {villageCmd::CCMD5022::describe(), R"(a_pos=null b_id=null)"},
    {villageCmd::CCMD5026::describe(), R"(a_id=0 b_pos=null)"},
    {villageCmd::SCMD5027::describe(), R"(a_limit=null b_next_lv=null c_next_limit=null)"},
    {villageCmd::SCMD5028::describe(),
     R"(a_build_wood_des_rate=null b_mine_time_des_rate=null c_mine_wood_add_rate=null)"},
    {villageCmd::CCMD5029::describe(), R"(a_list=[new CCMD5029Info])"},
    {villageCmd::CCMD5029Info::describe(), R"(a_id=0)"},
    {villageCmd::SCMD5030::describe(), R"(a_add_time=0 b_add_rate=null c_auto_time=0)"},
    {villageCmd::CCMD5031::describe(), R"(a_id=0 b_auto=null)"},
    {taskCmd::CCMD1700::describe(), R"(a_taskId=null)"},
    {taskCmd::SCMD1700::describe(), R"(a_taskId=null)"},
    {taskCmd::CCMD1701::describe(), R"(a_taskId=null)"},
    {taskCmd::SCMD1701::describe(), R"(a_taskId=null)"},
    {taskCmd::CCMD1703::describe(), R"(a_state=null)"},
    {taskCmd::SCMD1703::describe(), R"(a_received=[new SCMD1703Recd] b_can=[new SCMD1703Can])"},
    {taskCmd::SCMD1703Recd::describe(), R"(a_taskId=null b_nowCount=null)"},
    {taskCmd::SCMD1703Can::describe(), R"(a_taskId=null)"},
    {taskCmd::SCMD1704::describe(), R"(a_taskArr=[0])"},
    {taskCmd::SCMD1705::describe(), R"(a_taskArr=[new SCMD1705Info])"},
    {taskCmd::SCMD1705Info::describe(), R"(a_taskId=null b_nowCount=null)"},
    {lianji::SCMD2700::describe(),
     R"(a_nextCost=0 b_nextTenCost=0 c_freeTimes=null d_exp=null e_maxExp=null f_pool=0 g_lianjiLv=null h_lianExp=null)"},
    {lianji::SCMD2701::describe(), R"(a_gold=0 b_type=null c_baoji=[new SCMD2701BaoJiInfo])"},
    {lianji::SCMD2701BaoJiInfo::describe(), R"(a_exp=null b_baoji=null)"},
    {tujian::SCMD3000::describe(), R"(a_count=null b_list=[new SCMD3001])"},
    {tujian::SCMD3001::describe(), R"(a_id=null b_type=null c_work=null d_state=null e_index=null)"},
    {tujian::SCMD3010::describe(), R"(a_list=[new SCMD3011])"},
    {tujian::SCMD3011::describe(), R"(a_cfg=null)"},
    {fairyCmd::SCMD4500::describe(), R"(a_pos=null)"},
    {fairyCmd::CCMD4501::describe(), R"(a_type=null b_times=null)"},
    {fairyCmd::SCMD4501::describe(), R"(a_list=[new SCMD4501Info])"},
    {fairyCmd::SCMD4501Info::describe(), R"(a_cfg=null b_pos=null)"},
    {fairyCmd::CCMD4502::describe(), R"(a_id=0 b_list=[])"},
    {caveCmd::SCMD5200::describe(),
     R"(a_lv=null b_role=[new SCMD20000Init] c_buffs=[new SCMD5200Buff] d_anger=null e_mon_num=null f_max_lv=null g_max_mon_num=null h_refresh_times=null i_lives=null)"},
    {caveCmd::SCMD5200Buff::describe(), R"(a_id=null)"},
    {caveCmd::SCMD5201::describe(), R"(a_list=[new SCMD5201Info])"},
    {caveCmd::SCMD5201Info::describe(), R"(a_id=null b_state=null c_events=[new SCMD5201Event] d_lv=null)"},
    {caveCmd::SCMD5201Event::describe(), R"(a_id=null b_arg1=0 c_arg2=null d_arg3=null)"},
    {caveCmd::CCMD5202::describe(), R"(a_id=null b_lv=null)"},
    {caveCmd::SCMD5206::describe(), R"(a_type=null b_des=null)"},
    {caveCmd::SCMD5207::describe(), R"(a_cost=null)"},
};
// Expected body bytes when field k holds the small value k, so a row shows both order and width.
// CCMD2009 gives 00 01, 02, 03: a two-byte a_sceneId, then one byte each for b_groupId and
// c_times. CCMD4502 gives the four-byte a_id 1, a count of one, and the four-byte element 2,
// numbered after its field. A record starts again at 1, so CCMD2301 is a count of one followed by
// a_mercId 1. Classes without fields must produce an empty body. Length and id are absent here;
// the tests that build whole frames cover them.
const EncodeRow kEncodes[] = {
    {bosstest::CCMD2009::describe(), {0x00, 0x01, 0x02, 0x03}},
    {gemcopyCmd::CCMD2301::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
    {hzcopyCmd::CCMD2802::describe(), {0x00, 0x01, 0x00, 0x02}},
    {hzcopyCmd::CCMD2805::describe(), {}},
    {hzcopyCmd::CCMD2806::describe(), {}},
    {ylhouse::CCMD4900::describe(), {}},
    {ylhouse::CCMD4901::describe(), {}},
    {ylhouse::CCMD4902::describe(), {0x01}},
    {ylhouse::CCMD4903::describe(), {0x01}},
    {pvpCmd::CCMD1901::describe(), {}},
    {arena::CCMD5100::describe(), {}},
    {arena::CCMD5101::describe(), {}},
    {arena::CCMD5102::describe(), {}},
    {arena::CCMD5103::describe(), {}},
    {arena::CCMD5104::describe(), {}},
    {arena::CCMD5105::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
    {arena::CCMD5106::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x02}},
    {arena::CCMD5108::describe(), {}},
    {villageCmd::CCMD5001::describe(), {0x00, 0x01, 0x00, 0x02}},
    {villageCmd::CCMD5002::describe(), {0x00, 0x01, 0x00, 0x02}},
    {villageCmd::CCMD5022::describe(), {0x01, 0x00, 0x02}},
    {villageCmd::CCMD5026::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
    {villageCmd::CCMD5029::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
    {villageCmd::CCMD5029Info::describe(), {0x00, 0x00, 0x00, 0x01}},
    {villageCmd::CCMD5031::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
    {taskCmd::CCMD1700::describe(), {0x00, 0x01}},
    {taskCmd::CCMD1701::describe(), {0x00, 0x01}},
    {taskCmd::CCMD1703::describe(), {0x01}},
    {fairyCmd::CCMD4501::describe(), {0x01, 0x02}},
    {fairyCmd::CCMD4502::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
    {caveCmd::CCMD5202::describe(), {0x00, 0x01, 0x00, 0x02}},
};

}  // namespace

// Compares the field names of each description with the space-separated list in kOrders, where an
// empty list stands for a class without fields. The prefixes rise through a list, a0_ before a1_,
// and a gap is allowed: in SCMD1900 e_canBuyNum follows c_roberList directly. Bodies carry no
// names or tags, so two swapped fields of equal width would still decode without an error, only
// into the wrong members. Widths are not visible in this table; the decoding and encoding rows pin
// those.
TEST(WorldMessages, FieldsTravelInNameOrder) { testsupport::expectFieldOrders(kOrders); }

// Distinct values per position make a swapped field or a wrong width visible: reading a_times of
// SCMD2007 as four bytes would give 0x01010102 instead of 257. Int8 and Int32 fields hold negative
// values, so a lost sign shows as well. Record classes without an id of their own have no row;
// their layout is checked through the message that holds them, as SCMD5201Event is within 5201.
TEST(WorldMessages, EachServerClassDecodesFromItsFixture) { testsupport::expectDecodes(kDecodes); }

// The template element of a list must not survive decoding: a fresh SCMD2015 shows one element in
// a_list, yet the hand-written 2015 frame further down, with a count of zero, has to end as
// a_list=[]. Changing a member from int to Int32 keeps its four bytes on the wire but turns its
// starting value from 0 into null, and this is the test that notices.
TEST(WorldMessages, FreshObjectsHoldTheirTemplates) { testsupport::expectDefaults(kDefaults); }

// kEncodes has a row for every CCMD class named in kOrders, including CCMD5029Info, the element of
// CCMD5029.a_list. A field left out while writing makes the body shorter than its row: CCMD5105
// without b_isUseDiamond would stop after 00 00 00 01. A new client class therefore needs a row
// here as well as in the order and default tables.
TEST(WorldMessages, ClientClassesWriteEveryField) { testsupport::expectEncodes(kEncodes); }

namespace {

// Keeps what FrameReader delivers, so that a test can look at the frames after feed has returned.
// The reader knows it only through the Sink interface and calls onFrame for a complete frame; the
// id arrives already separated from the body.
struct FrameCapture : FrameReader::Sink {
    // One entry per delivered frame, in order of arrival: the message id and the body without
    // length and id. The test relies on the number of entries as well as on their content.
    std::vector<std::pair<uint16_t, MessageBytes>> frames;
    // The second number is left unnamed because no test here looks at it. The body comes as a
    // pointer and a size, not as an owning object, so it has to be copied if it is to be used
    // after the call.
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        // Builds an own copy of the bytes from the range body to body + size. Keeping the bare
        // pointer instead would tie the stored frame to the reader's memory, while the test
        // decodes only after feed is done. A size of 0 gives an empty body, which is still
        // recorded as a frame.
        frames.emplace_back(id, MessageBytes(body, body + size));
    }
};

}  // namespace

// Whole frames as a server sends them (length, id, body), decoded through the
// command map as the connection does.
TEST(WorldMessages, HandWrittenServerFramesDecode) {
    // The length counts the id and the body but not itself. In the first case 00 1A is 26: two
    // bytes of id, 07 D5 = 2005, and 24 bytes of body (five Int32 fields make 20, the list count
    // 2, its one boss id 2). Anyone who adds or edits a case has to work out this number again by
    // hand. The ids are big-endian like the fields, for instance 13 88 = 5000.
    struct Case {
        // The bytes exactly as they would arrive on the connection. Character constants may stand
        // among the numbers because they are constants that fit into a byte. The length before a
        // text counts bytes and not characters: the single sign in the last case has the length 00
        // 03, since UTF-8 needs E9 97 A8 for it.
        MessageBytes frame;
        // All fields in wire order as name=value, separated by single spaces, with nested records
        // in braces and texts in quotes. These are ordinary literals, unlike the raw ones in the
        // tables, because the last case needs \x escapes, which a raw string leaves untouched.
        // Such an escape takes in every hex digit that follows it, so a letter from a to f
        // straight after \xA8 would change the byte; here the escaped quote ends it.
        const char* values;
    } cases[] = {
        // Boss trial without a limit on paid tries, one opened boss.
        {{0x00, 0x1A, 0x07, 0xD5, 0x00, 0x00, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x32, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x78},
         "a_times=2 b_totalTimes=-1 c_freeTimes=0 d_consume=50 e_bossList=[{a_bossId=3}] f_tiLi=120"},
        // World-boss cool-down beyond the signed range.
        {{0x00, 0x06, 0x09, 0x66, 0xF0, 0x00, 0x00, 0x00}, "a_cdtime=4026531840"},
        // A floor lord held by a player.
        {{0x00, 0x10, 0x0A, 0xF4, 0x00, 0x07, 0x01, 0x00, 0x0C, 0x00, 0x03, 'K', 'a', 'i', 0x00, 0x01, 0x86, 0xA1},
         "a_leiZhuId=7 b_hasHold=1 c_icon=12 d_name=\"Kai\" e_accountId=100001"},
        // No automatic battle of the gem tower.
        {{0x00, 0x04, 0x07, 0xDF, 0x00, 0x00}, "a_list=[]"},
        // 1907 is a single battle report, a lost defence without a guild.
        {{0x00, 0x1A, 0x07, 0x73, 0x00, 0x00, 0x23, 0x29, 0x02, 0x00, 0x02, 'L',  'u',  0x00,
          0x04, 0x1E, 0x00, 0x00, 0x00, 0xFA, 0x00, 0xFF, 0xFF, 0xFF, 0xFB, 0x01, 0x00, 0x00},
         "a_reportId=9001 b_type=2 c_name=\"Lu\" d_icon=4 e_lev=30 f_jiangbei=250 g_result=0 h_myJiangbei=-5 "
         "i_isNew=1 j_gonghuiName=\"\""},
        // The end of the arena cool-down changed.
        {{0x00, 0x07, 0x13, 0xF3, 0x04, 0x65, 0x53, 0xF1, 0x00}, "a_type=4 b_value=1700000000"},
        // A village dungeon not open yet, holding hero 40000 (0x9C40).
        {{0x00, 0x1A, 0x13, 0x88, 0x00, 0x01, 0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x01, 0x9C, 0x40, 0x00, 0x00, 0x00, 0x00},
         "a_dun_list=[{a_id=3 b_start_time=-1 c_end_time=0 d_process=40 e_roles=[{a_id=-25536}] f_award_num=0}]"},
        // A building under construction, not looked at yet.
        {{0x00, 0x15, 0x13, 0x9C, 0x00, 0x01, 0x00, 0x00, 0x03, 0xE9, 0x01, 0x01,
          0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x65, 0x53, 0xF1, 0x00},
         "a_list=[{a_id=1001 b_cfg=257 c_pos=5 d_state=0 e_new=1 f_start_time=0 g_finish_time=1700000000}]"},
        // Two new tasks; each element is an Int16 object's `size` and `value`.
        {{0x00, 0x14, 0x06, 0xA8, 0x00, 0x02, 0x00, 0x00, 0x00, 0x10, 0x00,
          0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x66},
         "a_taskArr=[101,102]"},
        // One alchemy try of grade 2.
        {{0x00, 0x0C, 0x0A, 0x8D, 0x00, 0x00, 0x13, 0x88, 0x03, 0x00, 0x01, 0x00, 0x64, 0x02},
         "a_gold=5000 b_type=3 c_baoji=[{a_exp=100 b_baoji=2}]"},
        // The cave state with one hero (a walk record, one skill) and one held event.
        {{0x00, 0x28, 0x14, 0x50, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x9C, 0x41, 0x04, 0xB3, 0x00, 0x00,
          0x03, 0x52, 0x00, 0x2D, 0x00, 0x00, 0x04, 0xB0, 0x02, 0x00, 0x01, 0x01, 0xF5, 0x00, 0x01, 0x00,
          0x0C, 0x00, 0x14, 0x00, 0x07, 0x09, 0x00, 0x1F, 0x01, 0x00},
         "a_lv=3 b_role=[{a_Id=40001 b_cfgId=1203 c_hp=850 d_lev=45 e_maxHp=1200 f_advanLv=2 g_skills=[{a_id=501}]}] "
         "c_buffs=[{a_id=12}] d_anger=20 e_mon_num=7 f_max_lv=9 g_max_mon_num=31 h_refresh_times=1 i_lives=0"},
        // A red cave notice in UTF-8.
        {{0x00, 0x08, 0x14, 0x56, 0x01, 0x00, 0x03, 0xE9, 0x97, 0xA8}, "a_type=1 b_des=\"\xE9\x97\xA8\""},
    };
    // The cases are independent of each other, but a failed ASSERT below leaves the whole test, so
    // the cases after it are not run. A failed EXPECT only reports and lets the loop go on.
    for (auto& c : cases) {
        // Capture and reader are created anew for each case. With a shared capture the check for
        // exactly one frame would fail from the second case on, and a shared reader could carry
        // leftover bytes of one case into the next.
        FrameCapture capture;
        FrameReader reader;
        // The whole frame goes in with a single call, so this test says nothing about frames that
        // arrive in pieces or several at once. The capture is filled during this call.
        reader.feed(c.frame.data(), c.frame.size(), capture);
        // This must hold before frames[0] is used below, hence ASSERT and not EXPECT. The expected
        // text serves as the message because the id is not known yet when no frame has come out.
        ASSERT_EQ(capture.frames.size(), 1u) << c.values;
        // Both names refer into the captured entry and copy nothing; they stay valid because
        // capture lives until the end of the loop pass and receives no further frame.
        auto& [id, body] = capture.frames[0];
        // The id alone chooses the class, and that class need not carry the same number: for 1907
        // the expected text lists the fields of SCMD1904Node. The tables above take their class
        // descriptions directly, so an id registered with the wrong class would be noticed here.
        auto message = CommandMap::getInstance().getCMDObject(id);
        // An id that the map cannot turn into an object yields null. The check has to stop the
        // test, because the next line dereferences the pointer.
        ASSERT_NE(message, nullptr) << id;
        // Decoding fills the object in place and reports through its result whether the body was
        // malformed, what the problem was, and how many bytes were used. The object is still at
        // its defaults beforehand, so template elements in its lists have to be replaced by what
        // the frame holds.
        auto result = MessageCodec::decode(*message, body.data(), body.size());
        // The problem text is printed with the id, which is usually enough to find the field at
        // which a layout and its bytes part.
        EXPECT_FALSE(result.malformed) << id << ": " << result.problem;
        // A body can decode without a complaint and still be longer than the class expects, for
        // example when a last field was forgotten. For 5107 the Int8 and the Int32 must use up all
        // 5 bytes; if b_value were read as two bytes, two would remain and this comparison would
        // fail.
        EXPECT_EQ(result.consumed, body.size()) << id;
        // Compares all fields at once, nested records included. The values are those of the field
        // types, not their meaning: hero 40000 in the village case travels as 9C 40 and is
        // rendered as the signed number 40000 - 65536 = -25536. Turning it back into a hero id is
        // the task of mercId, tested further down.
        EXPECT_EQ(testsupport::renderValues(*message), c.values) << id;
    }
}

// Heroes go out as a two-byte count followed by four bytes per id, unlike the village requests,
// which have only two bytes for an id. The test also runs the same object through two rounds, to
// show that a list is replaced and not extended.
TEST(WorldMessages, GemTowerChallengeSendsEachHeroAsFourBytes) {
    // Held by a shared pointer because that is how ProtocolPeer::frame is given its messages here.
    // A fresh object already has one template SCMD2300Merc in a_mercs.
    auto challenge = std::make_shared<gemcopyCmd::CCMD2301>();
    // 123456 is larger than 65535, so it would not survive a two-byte field. The call has to drop
    // the template element too; otherwise the count in the frame would be 2 and not 1.
    challenge->setMercs({123456});
    // 123456 is 0x0001E240, the last four bytes. Before them come the length 8 (2 for the id, 2
    // for the count, 4 for the hero), the id 08 FD = 2301 and the count 00 01.
    EXPECT_EQ(testsupport::ProtocolPeer::frame(2301, challenge),
              (MessageBytes{0x00, 0x08, 0x08, 0xFD, 0x00, 0x01, 0x00, 0x01, 0xE2, 0x40}));
    // An empty list given to an object that already holds a hero must clear it. If it were taken
    // as "nothing to change", the earlier hero would be sent again.
    challenge->setMercs({});
    // An empty list still writes its count, so the body is 00 00 and not empty, and the length is
    // 4: two bytes of id and two of count.
    EXPECT_EQ(testsupport::ProtocolPeer::frame(2301, challenge), (MessageBytes{0x00, 0x04, 0x08, 0xFD, 0x00, 0x00}));
}

// The village carries hero ids in 16 bits: read unsigned, so ids up to 65535
// come through; a wider id is refused with a log line instead of being cut.
TEST(WorldMessages, VillageHeroIdsConvertAtTheBoundary) {
    // A role as it is held after decoding: a_id is a signed Int16, and mercId gives the id that
    // the rest of the program works with. The member is set directly, so no frame is needed for
    // this half of the test.
    villageCmd::SCMD5000Role role;
    // -25536 and 40000 share the bit pattern 0x9C40, since 65536 - 25536 = 40000. The server sends
    // the id in these 16 bits, and the signed type makes it negative from 32768 upwards.
    role.a_id = Int16(-25536);
    // Widening the signed value without first cutting it to 16 unsigned bits would give 4294941760
    // here. The comparison therefore checks that the sign is not carried into the upper half.
    EXPECT_EQ(role.mercId(), 40000u);
    // An id below 32768 reads the same signed or unsigned, so the conversion has to leave it
    // alone. Adding 65536 to every value, for example, would turn 7 into 65543.
    role.a_id = Int16(7);
    EXPECT_EQ(role.mercId(), 7u);

    // Declared before the sink is installed, because the lambda below holds a reference to it and
    // appends to it for as long as it is installed.
    std::vector<std::string> lines;
    // From here on log lines end up in `lines`, whatever their channel, which the lambda ignores.
    // The call hands back the sink that was in place; it must be kept, since it is needed to undo
    // the change at the end. The sink is shared state outside this test, so other tests in the
    // same run would be affected if it stayed.
    NetSink previous = setNetSink([&](NetChannel, const std::string& line) { lines.push_back(line); });
    // Sending direction: setMercId is the counterpart of mercId and squeezes an unsigned id into
    // the Int16 field b_id.
    auto send = std::make_shared<villageCmd::CCMD5001>();
    // This member has no conversion and is assigned directly. It would otherwise still be null,
    // the state in which kDefaults shows a fresh CCMD5001.
    send->a_dun = Int16(2);
    // 40000 lies above the largest signed 16-bit number, 32767, but below 65536, so it must be
    // accepted. A range check against the signed limit would wrongly refuse it. The return value
    // tells the caller whether the id was stored.
    EXPECT_TRUE(send->setMercId(40000));
    // Length 6 covers the id 13 89 = 5001 and two fields of two bytes each. 9C 40 is the same pair
    // of bytes that the village frame above carries for hero 40000, so an id read from the server
    // goes back to it unchanged.
    EXPECT_EQ(testsupport::ProtocolPeer::frame(5001, send),
              (MessageBytes{0x00, 0x06, 0x13, 0x89, 0x00, 0x02, 0x9C, 0x40}));
    // Neither storing nor framing an accepted id may log anything. Checking at this point also
    // ensures that the single line expected at the end comes from the refused id.
    EXPECT_TRUE(lines.empty());

    // A second class with the same field layout shows that the limit is applied there too, and
    // that the log line names the class concerned. It is never framed, so a plain local object is
    // enough.
    villageCmd::CCMD5002 recall;
    // 65536 is the first id that needs a 17th bit. Its lower 16 bits are all zero, so cutting it
    // would quietly turn the request into one for hero 0. A caller has to look at the result
    // before it sends the message.
    EXPECT_FALSE(recall.setMercId(65536));
    // Refusing leaves the field as it was. Here that is the null of a fresh object, so an unset
    // field can still be told from one holding 0.
    EXPECT_TRUE(recall.b_id.isNull());
    // This has to come before the ASSERT below: a failed ASSERT returns at once, and the installed
    // lambda would then refer to `lines` after it is gone. The EXPECT checks above do not return,
    // so they may stand before it.
    setNetSink(previous);
    // Exactly one line is expected, which also rules out a refusal that is logged twice. The check
    // guards the access to lines[0] that follows.
    ASSERT_EQ(lines.size(), 1u);
    // The line holds the refused number together with the class and field, so a log reader can
    // tell which request was not filled in. The full text is compared, so a change of wording has
    // to be made here as well.
    EXPECT_EQ(lines[0], "hero id 65536 does not fit the 16 bits of CCMD5002.b_id");
}

// Requests without a message class: each id's row names the body the sender
// must pass, and a body of another kind or width does not fit.
TEST(WorldMessages, BareRequestsDeclareTheirBodies) {
    // The same shared map that the frame test uses to create objects from ids. It is only queried
    // here, as the const reference shows, so this test leaves nothing behind for others.
    const CommandMap& map = CommandMap::getInstance();
    struct Case {
        // The kind of body, not a value: no body at all, or one single number of the named type.
        RequestBody body;
        // Request ids and server ids are separate matters even where the numbers agree. Request
        // 2005 has no body while SCMD2005 brings six fields, and request 2202 is a single Int8
        // while SCMD2202 holds two plain ints. A list here therefore cannot be derived from the
        // class tables above.
        std::vector<int32_t> ids;
    } cases[] = {
        {RequestBody::Empty, {1904, 1906, 2005, 2010, 2015, 2017, 2300, 2302, 2401, 3010, 4500,
                              5004, 5020, 5027, 5028, 5030, 5200, 5203, 5204, 5207, 5208}},
        {RequestBody::Int, {1902, 1903, 1905, 2201, 2204, 2205, 2402, 2403, 5023, 5024, 5025}},
        {RequestBody::Int8, {1900, 1908, 2016, 2202, 2203, 2206, 2207, 2404, 2405, 2406, 2407, 2700, 2701, 2800, 2803}},
        {RequestBody::Int16, {5000, 5003, 5005, 5205}},
    };
    // requestBody returns an optional. For an id without a row it is empty, and an empty optional
    // never equals a kind, so such an id fails the comparison and is printed. Nothing is
    // dereferenced, and the remaining ids are still checked.
    for (auto& c : cases)
        for (int32_t id : c.ids) EXPECT_EQ(map.requestBody(id), c.body) << id;

    // Fitting depends on the type of the body and not on its value: a zero in an Int8 is a real
    // one-byte body and differs from sending nothing.
    EXPECT_TRUE(map.fitsRequest(2202, Int8(0)));
    // The same number in an Int16 would put two bytes on the wire where the row for 2202 asks for
    // one. Callers must therefore choose the wrapper by the row and not by the size of the value.
    EXPECT_FALSE(map.fitsRequest(2202, Int16(0)));
    // A default-built MessageBody stands for no body. It is refused for an id that needs a number,
    // so a forgotten argument does not pass as a zero.
    EXPECT_FALSE(map.fitsRequest(2202, MessageBody()));
    // The Int kind is matched by a plain int32_t; the explicit type keeps the choice among the
    // body types clear.
    EXPECT_TRUE(map.fitsRequest(2201, int32_t(7)));
    // Signedness counts as well as width. The value 7 has the same four bytes in both types, yet
    // the unsigned one is refused, so an id held as uint32_t has to be converted to int32_t before
    // it is passed.
    EXPECT_FALSE(map.fitsRequest(2201, uint32_t(7)));
    // Together with the refused Int16 for 2202 this shows that neither width is accepted in
    // general: each id takes the one that its row names.
    EXPECT_TRUE(map.fitsRequest(5000, Int16(0)));
    // The counterpart of the refusal for 2202: where the row says Empty, the default-built body is
    // the one to pass.
    EXPECT_TRUE(map.fitsRequest(2005, MessageBody()));
    // CCMD2806 has no fields and encodes to zero bytes, so the wire would look the same. It is
    // refused all the same, because a message object is another kind of body than none; the check
    // goes by kind and not by encoded length.
    EXPECT_FALSE(map.fitsRequest(2005, std::make_shared<hzcopyCmd::CCMD2806>()));
    // Ids without such a row: message classes and unknown ids.
    EXPECT_EQ(map.requestBody(2301), std::nullopt);
    // For 2301 the request is described by a class, so requestBody has no kind to name, and the
    // empty result does not mean that the id is invalid. An object of its class must still pass
    // fitsRequest.
    EXPECT_TRUE(map.fitsRequest(2301, std::make_shared<gemcopyCmd::CCMD2301>()));
    // With no row to compare against, the body is let through. A true result therefore means only
    // that no declared row speaks against the body, not that the id is known; code that needs to
    // know this has to look at requestBody or the map itself.
    EXPECT_TRUE(map.fitsRequest(6, Int8(1)));
}
