// The declarations of the item, economy, VIP, trade, chat, friend, mail, shop,
// investment, daily award, ranking-race and title messages, one row per class.
// Fixtures fill field k with k + 1 (texts: the letter 'a' + k, arrays: one
// element filled the same way), so a wrong width or a swapped field shows.
#include <gtest/gtest.h>

#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/MessageBody.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/CCMD4601.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/CCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"
#include "net/Socket/economyCmd/SCMD2501Info.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "net/Socket/economyCmd/SCMD2504.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendPowerStatusInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "net/Socket/investPlan/CCMD4700.h"
#include "net/Socket/investPlan/CCMD4701.h"
#include "net/Socket/investPlan/CCMD4702.h"
#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4700PlanInfo.h"
#include "net/Socket/investPlan/SCMD4700canRewardInfo.h"
#include "net/Socket/investPlan/SCMD4700hasRewardInfo.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/investPlan/SCMD4703Award.h"
#include "net/Socket/investPlan/SCMD4703Invest.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1211.h"
#include "net/Socket/itemCmd/CCMD1212.h"
#include "net/Socket/itemCmd/CCMD1213.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/itemCmd/CCMD1222.h"
#include "net/Socket/itemCmd/CCMD1224.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/CCMD1242Info.h"
#include "net/Socket/itemCmd/CCMD1243.h"
#include "net/Socket/itemCmd/CCMD1298.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1201.h"
#include "net/Socket/itemCmd/SCMD1201Info.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1211.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/mailCmd/CCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"
#include "net/Socket/smshop/CCMD1231.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"
#include "net/Socket/smshop/SCMD1232.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4800Info.h"
#include "net/Socket/title/SCMD4801.h"
#include "net/Socket/title/SCMD4803.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "net/Socket/tradeCmd/CCMD2600.h"
#include "net/Socket/tradeCmd/CCMD2601.h"
#include "net/Socket/tradeCmd/CCMD2602.h"
#include "net/Socket/tradeCmd/SCMD2600.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"
#include "net/Socket/vipCmd/SCMD504.h"
#include "net/Socket/vipCmd/SCMDNEXTVIPPrivilege.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "tests/support/MessageTables.h"

using namespace Socket;
using namespace testsupport;

// Pins the sequence in which the fields of each listed class go on the wire. That order is part of
// the protocol: the byte fixtures in the decode and encode tests follow it with no names or tags
// between values, so a moved field changes the meaning of the bytes after it. In these rows the
// names also rise in plain character order. That is why cz_mininType stands between c_type and
// d_title in SCMD1400Mail: '_' sorts before 'z', and "cz" sorts before "d". Renaming a field can
// therefore put a row out of step with that pattern.
TEST(ItemAndSocialMessages, FieldsTravelInTheirListedOrder) {
    // A row holds a class description and its field names, separated by single spaces; a message
    // with no fields, such as CCMD1200 or SCMD4801, has an empty string. Classes used as list
    // elements get rows of their own, because the containing message's row shows just the list
    // field: SCMD1201 reads "item_list", while a_id, b_atk, c_def and d_hp are listed under
    // SCMD1201Info. Some elements are shared or are messages themselves: SCMD1298 and SCMD1299
    // both hold SCMD1299Info, SCMD4400 holds SCMD4401, and SCMD4600 holds SCMD4602.
    const OrderRow rows[] = {
        {itemCmd::CCMD1200::describe(), ""},
        {itemCmd::CCMD1203::describe(), "a_role_id b_item_id c_change_id"},
        {itemCmd::CCMD1204::describe(), "arr"},
        {itemCmd::CCMD1205::describe(), "a_role_id b_item_id"},
        {itemCmd::CCMD1211::describe(), "a_MD5 b_index c_num"},
        {itemCmd::CCMD1212::describe(), "a_index"},
        {itemCmd::CCMD1213::describe(), "a_type b_account_id c_world_id"},
        {itemCmd::CCMD1214::describe(), "a_world_id b_state"},
        {itemCmd::CCMD1215::describe(), "a_id b_num"},
        {itemCmd::CCMD1216::describe(), "id"},
        {itemCmd::CCMD1222::describe(), "a_id b_protect c_buy"},
        {itemCmd::CCMD1224::describe(), "a_id b_buy"},
        {itemCmd::CCMD1230::describe(), "a_type b_id c_num"},
        {itemCmd::CCMD1241::describe(), "a_id b_list"},
        {itemCmd::CCMD1242::describe(), "a_id b_type c_isComfit d_list"},
        {itemCmd::CCMD1242Info::describe(), "a_id b_type"},
        {itemCmd::CCMD1243::describe(), ""},
        {itemCmd::CCMD1298::describe(), "a_id b_type"},
        {itemCmd::SCMD1200::describe(), "item_list"},
        {itemCmd::SCMD1201::describe(), "item_list"},
        {itemCmd::SCMD1201Info::describe(), "a_id b_atk c_def d_hp"},
        {itemCmd::SCMD1202::describe(), "item_list"},
        {itemCmd::SCMD1210::describe(), "list"},
        {itemCmd::SCMD1210Info::describe(), "a_id b_num c_state"},
        {itemCmd::SCMD1211::describe(), "a_price"},
        {itemCmd::SCMD1213::describe(), "a_world_id b_cfg_id c_role_id d_is_bind e_stack_num f_attri g_type"},
        {itemCmd::SCMD1215::describe(), "is_success"},
        {itemCmd::SCMD1216::describe(), "is_success"},
        {itemCmd::SCMD1222::describe(), "is_success"},
        {itemCmd::SCMD1243::describe(), "a_MD5 b_marketCfgList"},
        {itemCmd::SCMD1243Info::describe(),
         "a_id b_type c_cfg d_icon e_name f_des1 g_des2 h_num i_tips j_price k_oldprice l_reset m_sort_id"},
        {itemCmd::SCMD1298::describe(), "a_list b_type c_cfg"},
        {itemCmd::SCMD1299::describe(), "list"},
        {itemCmd::SCMD1299Info::describe(), "a_type b_cfg c_num"},
        {itemCmd::SCMDItemAttri::describe(), "type value w_quality x_max"},
        {itemCmd::SCMDItemBase::describe(),
         "a_world_id b_cfg_id c_role_id d_is_bind e_state f_stack_num g_strong h_rank i_attri j_exp"},
        {economyCmd::CCMD2500::describe(), ""},
        {economyCmd::SCMD2500::describe(),
         "a_power b_gold c_crystal d_diamond e_honor f_fairy_point g_guild_point h_emblem_point i_call_point "
         "j_build_wood k_arena_point"},
        {economyCmd::SCMD2501::describe(), "change_list"},
        {economyCmd::SCMD2501Info::describe(), "type value"},
        {economyCmd::SCMD2502::describe(), "a_ResultType b_ChargeNum c_AddedTime d_Cost"},
        {economyCmd::SCMD2503::describe(), ""},
        {economyCmd::SCMD2504::describe(), "a_result"},
        {tradeCmd::CCMD2600::describe(), "a_type_1 b_type_2 d_level e_quality f_account_id g_name h_sort"},
        {tradeCmd::CCMD2601::describe(), "a_world_id b_price"},
        {tradeCmd::CCMD2602::describe(), "id"},
        {tradeCmd::SCMD2600::describe(), "a_type trade_list"},
        {tradeCmd::SCMD2600Info::describe(), "a_trade_id b_account_id c_world_id d_cfg_id e_num f_price g_end_time"},
        {vipCmd::CCMD503::describe(), "a_qq b_tel"},
        {vipCmd::SCMD500::describe(), "a_vipLev b_hasCharge c_nextLevCharge d_curPrivilege e_nextPrivilege"},
        {vipCmd::SCMD501::describe(), "a_awards"},
        {vipCmd::SCMD501PageGoods::describe(), "a_id b_num"},
        {vipCmd::SCMD504::describe(), "a_sign"},
        {vipCmd::SCMDNEXTVIPPrivilege::describe(), "a_type b_limit"},
        {vipCmd::SCMDVIPAWARD::describe(), "a_id b_price c_highPrice d_lev e_hasBuy e_pageGoods"},
        {vipCmd::SCMDVIPPrivilege::describe(), "a_type b_limit c_gone"},
        {chatCmd::CCMD4402::describe(), "a_type b_content"},
        {chatCmd::SCMD4400::describe(), "a_list"},
        {chatCmd::SCMD4401::describe(), "a_id b_name c_content d_time e_icon f_lv g_vip h_type i_familyId"},
        {friendCmd::SCMD1800::describe(), "a_list"},
        {friendCmd::SCMD1802::describe(), "a_roleId"},
        {friendCmd::SCMD1803::describe(), "a_roleId"},
        {friendCmd::SCMD1804::describe(), "a_list"},
        {friendCmd::SCMD1806::describe(), "a_roleId b_count"},
        {friendCmd::SCMD1807::describe(), "a_friendId"},
        {friendCmd::SCMD1808::describe(), "a_friendId"},
        {friendCmd::SCMD1809::describe(), "a_list"},
        {friendCmd::SCMDFriendInfo::describe(),
         "a_roleId b_currExp c_totalExp d_coin e_crystal f_wood g_diamond h_miGongNum i_yingLingNum j_gongHui "
         "k_time l_name m_rank n_headmanName"},
        {friendCmd::SCMDFriendPowerStatusInfo::describe(), "a_roleId b_getStatus"},
        {friendCmd::SCMDFriendVo::describe(),
         "a_roleId b_sourceId c_roleName d_roleLevel e_sex f_jiaohuTimes g_queue h_state i_zengSongState "
         "j_lingQuState"},
        {friendCmd::SCMDSearchInfo::describe(),
         "a_roleId b_headId c_roleName d_level e_queue f_sex g_zengSong h_lingQu"},
        {mailCmd::CCMD1400::describe(), "a_type b_page"},
        {mailCmd::SCMD1400::describe(), "a_cPage b_type c_mails"},
        {mailCmd::SCMD1400Mail::describe(),
         "a_id b_fromName c_accountId c_type cz_mininType d_title e_content f_stauts g_time"},
        {mailCmd::SCMD1402::describe(), "a_deleteId"},
        {mailCmd::SCMD1406::describe(), "mailList"},
        {mailCmd::SCMD1406NewMail::describe(), "a_id b_fromName c_type cz_type d_title"},
        {mailCmd::SCMD1407::describe(), "a_unReadNum"},
        {dailyawardCmd::SCMD3900::describe(), "a_activeDay b_canGet c_turn"},
        {dailyawardCmd::SCMD3900Get::describe(), "a_day"},
        {dailyawardCmd::SCMD3901::describe(), "a_day"},
        {investPlan::CCMD4700::describe(), ""},
        {investPlan::CCMD4701::describe(), "a_investPlanId"},
        {investPlan::CCMD4702::describe(), "a_investPlanRewardId"},
        {investPlan::SCMD4700::describe(), "a_hasBuyPlanList b_canGetRewardList c_hasGetRewardList"},
        {investPlan::SCMD4700PlanInfo::describe(), "a_planId"},
        {investPlan::SCMD4700canRewardInfo::describe(), "a_rewardId"},
        {investPlan::SCMD4700hasRewardInfo::describe(), "a_rewardId"},
        {investPlan::SCMD4703::describe(), "a_Invest_list b_Award_list"},
        {investPlan::SCMD4703Award::describe(), "a_id b_lv c_invest_id d_itemId e_itemNum f_gold g_diamond"},
        {investPlan::SCMD4703Invest::describe(),
         "a_id b_name c_need_diamond d_gold e_diamond f_rate g_itemCfg h_itemNum"},
        {smshop::CCMD1231::describe(), ""},
        {smshop::CCMD1232::describe(), "goodId"},
        {smshop::SCMD1231::describe(), "goods"},
        {smshop::SCMD1231GoodsInfo::describe(),
         "a_sid b_goodsId c_itemId d_num e_itemName f_itemDesc g_newPrice h_oldPrice i_lastTimes"},
        {smshop::SCMD1232::describe(), "a_lastStoryId b_canStart"},
        {smshop::SCMD1233::describe(), "a_smGoods"},
        {smshop::SCMD1233Info::describe(),
         "a_sid b_goodsId c_itemId d_num e_itemName f_itemDesc g_newPrice h_oldPrice i_lastTimes"},
        {smshop::SCMD1234::describe(),
         "a_oldsid b_newsid c_goodsId d_itemId e_num f_itemName g_itemDesc h_newPrice i_oldPrice j_lastTimes"},
        {chongbangCmd::CCMD4600::describe(), "a_biaoQianId"},
        {chongbangCmd::CCMD4601::describe(), ""},
        {chongbangCmd::CCMD4602::describe(), "a_id"},
        {chongbangCmd::CCMD4603::describe(), ""},
        {chongbangCmd::SCMD4600::describe(), "a_biaoQianId b_list"},
        {chongbangCmd::SCMD4601::describe(), "a_prizedNum"},
        {chongbangCmd::SCMD4602::describe(), "a_id b_prizeState c_playerName d_itegration"},
        {chongbangCmd::SCMD4603::describe(), "a_chongbangArr"},
        {chongbangCmd::SCMD4603Info::describe(),
         "a_id b_biaoQianId c_goodsId d_tiaoJianStr e_prizeStr f_severId g_activityId"},
        {title::CCMD4800::describe(), ""},
        {title::CCMD4803::describe(), ""},
        {title::SCMD4800::describe(), "a_myTitleLis"},
        {title::SCMD4800Info::describe(), "a_titleType b_titleId"},
        {title::SCMD4801::describe(), ""},
        {title::SCMD4803::describe(), "a_titleRankList"},
        {title::SCMD4803Info::describe(), "a_titleType b_rank c_titleId d_playerId e_playerName"},
    };
    // This is the one wire-related table that mixes both directions: client classes (CCMD) and
    // server classes (SCMD) stand side by side. The byte tables split them, server classes being
    // decoded and client classes encoded, with CCMD1242Info in both. A field added to a class
    // therefore touches its row here, its row in the defaults table and its byte row. It also
    // touches the byte rows of messages that embed the class: a change to SCMDItemAttri reaches
    // SCMDItemBase, SCMD1200 and SCMD1213 as well.
    expectFieldOrders(rows);
}

// Feeds fixed bytes through the class descriptions and compares the result as text. The fixtures
// show the wire format: integers take one, two or four bytes with the high byte first, a text is a
// two-byte length followed by its characters, and a list is a two-byte count followed by its
// elements, with no padding or field tags. So 0x00 0x01 0x61 is the text "a", and a list with one
// element opens with 0x00 0x01. An empty byte list with empty text, as for SCMD2503 and SCMD4801,
// means that the message has no body.
TEST(ItemAndSocialMessages, ServerClassesDecodeFromTheirFixture) {
    // Each row gives a command number, the description, the body bytes and the expected text. The
    // number is 0 for classes that serve here purely as list elements. Names don't settle it:
    // SCMDFriendInfo has 1801 and SCMDFriendVo 1805, though neither name holds a number, and
    // SCMDFriendVo is also the element of SCMD1800. Filling restarts at 1 inside an element, and a
    // list uses up its own position. SCMD3900 shows both: 0x01 is a_activeDay=1, 0x00 0x01 0x01 is
    // a list with one a_day=1, and the last byte is c_turn=3, not 2.
    const DecodeRow rows[] = {
        {0,
         itemCmd::CCMD1242Info::describe(),
         {0x01, 0x00, 0x02},
         "a_id=1 b_type=2"},
        {1200,
         itemCmd::SCMD1200::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05, 0x00, 0x06,
          0x00, 0x07, 0x08, 0x00, 0x01, 0x01, 0x00, 0x02, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x0A},
         "item_list=[{a_world_id=1 b_cfg_id=2 c_role_id=3 d_is_bind=4 e_state=5 f_stack_num=6 g_strong=7 "
         "h_rank=8 i_attri=[{type=1 value=2 w_quality=3 x_max=4}] j_exp=10}]"},
        {1201,
         itemCmd::SCMD1201::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04},
         "item_list=[{a_id=1 b_atk=2 c_def=3 d_hp=4}]"},
        {0,
         itemCmd::SCMD1201Info::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04},
         "a_id=1 b_atk=2 c_def=3 d_hp=4"},
        {1202,
         itemCmd::SCMD1202::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01},
         "item_list=[1]"},
        {1210,
         itemCmd::SCMD1210::describe(),
         {0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x03},
         "list=[{a_id=1 b_num=2 c_state=3}]"},
        {0,
         itemCmd::SCMD1210Info::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x03},
         "a_id=1 b_num=2 c_state=3"},
        {1211,
         itemCmd::SCMD1211::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_price=1"},
        {1213,
         itemCmd::SCMD1213::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04, 0x00, 0x05, 0x00, 0x01, 0x01,
          0x00, 0x02, 0x03, 0x00, 0x04, 0x07},
         "a_world_id=1 b_cfg_id=2 c_role_id=3 d_is_bind=4 e_stack_num=5 f_attri=[{type=1 value=2 w_quality=3 "
         "x_max=4}] g_type=7"},
        {1215,
         itemCmd::SCMD1215::describe(),
         {0x01},
         "is_success=1"},
        {1216,
         itemCmd::SCMD1216::describe(),
         {0x00, 0x01},
         "is_success=1"},
        {1222,
         itemCmd::SCMD1222::describe(),
         {0x01},
         "is_success=1"},
        {1243,
         itemCmd::SCMD1243::describe(),
         {0x00, 0x01, 0x61, 0x00, 0x01, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04,
          0x00, 0x01, 0x65, 0x00, 0x01, 0x66, 0x00, 0x01, 0x67, 0x00, 0x00, 0x00, 0x08, 0x09, 0x00, 0x00,
          0x00, 0x0A, 0x00, 0x00, 0x00, 0x0B, 0x0C, 0x00, 0x0D},
         "a_MD5=\"a\" b_marketCfgList=[{a_id=1 b_type=2 c_cfg=3 d_icon=4 e_name=\"e\" f_des1=\"f\" "
         "g_des2=\"g\" h_num=8 i_tips=9 j_price=10 k_oldprice=11 l_reset=12 m_sort_id=13}]"},
        {0,
         itemCmd::SCMD1243Info::describe(),
         {0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x65, 0x00, 0x01,
          0x66, 0x00, 0x01, 0x67, 0x00, 0x00, 0x00, 0x08, 0x09, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
          0x0B, 0x0C, 0x00, 0x0D},
         "a_id=1 b_type=2 c_cfg=3 d_icon=4 e_name=\"e\" f_des1=\"f\" g_des2=\"g\" h_num=8 i_tips=9 j_price=10 "
         "k_oldprice=11 l_reset=12 m_sort_id=13"},
        {1298,
         itemCmd::SCMD1298::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x03},
         "a_list=[{a_type=1 b_cfg=2 c_num=3}] b_type=2 c_cfg=3"},
        {1299,
         itemCmd::SCMD1299::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03},
         "list=[{a_type=1 b_cfg=2 c_num=3}]"},
        {0,
         itemCmd::SCMD1299Info::describe(),
         {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03},
         "a_type=1 b_cfg=2 c_num=3"},
        {0,
         itemCmd::SCMDItemAttri::describe(),
         {0x01, 0x00, 0x02, 0x03, 0x00, 0x04},
         "type=1 value=2 w_quality=3 x_max=4"},
        {0,
         itemCmd::SCMDItemBase::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05, 0x00, 0x06, 0x00, 0x07,
          0x08, 0x00, 0x01, 0x01, 0x00, 0x02, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x0A},
         "a_world_id=1 b_cfg_id=2 c_role_id=3 d_is_bind=4 e_state=5 f_stack_num=6 g_strong=7 h_rank=8 "
         "i_attri=[{type=1 value=2 w_quality=3 x_max=4}] j_exp=10"},
        {2500,
         economyCmd::SCMD2500::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
          0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00,
          0x00, 0x09, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0B},
         "a_power=1 b_gold=2 c_crystal=3 d_diamond=4 e_honor=5 f_fairy_point=6 g_guild_point=7 "
         "h_emblem_point=8 i_call_point=9 j_build_wood=10 k_arena_point=11"},
        {2501,
         economyCmd::SCMD2501::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02},
         "change_list=[{type=1 value=2}]"},
        {0,
         economyCmd::SCMD2501Info::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02},
         "type=1 value=2"},
        {2502,
         economyCmd::SCMD2502::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x04},
         "a_ResultType=1 b_ChargeNum=2 c_AddedTime=3 d_Cost=4"},
        {2503,
         economyCmd::SCMD2503::describe(),
         {},
         ""},
        {2504,
         economyCmd::SCMD2504::describe(),
         {0x01},
         "a_result=1"},
        {2600,
         tradeCmd::SCMD2600::describe(),
         {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00,
          0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07},
         "a_type=1 trade_list=[{a_trade_id=1 b_account_id=2 c_world_id=3 d_cfg_id=4 e_num=5 f_price=6 "
         "g_end_time=7}]"},
        {0,
         tradeCmd::SCMD2600Info::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05,
          0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07},
         "a_trade_id=1 b_account_id=2 c_world_id=3 d_cfg_id=4 e_num=5 f_price=6 g_end_time=7"},
        {500,
         vipCmd::SCMD500::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02,
          0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_vipLev=1 b_hasCharge=2 c_nextLevCharge=3 d_curPrivilege=[{a_type=1 b_limit=2 c_gone=3}] "
         "e_nextPrivilege=[{a_type=1 b_limit=2}]"},
        {501,
         vipCmd::SCMD501::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05,
          0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_awards=[{a_id=1 b_price=2 c_highPrice=3 d_lev=4 e_hasBuy=5 e_pageGoods=[{a_id=1 b_num=2}]}]"},
        {0,
         vipCmd::SCMD501PageGoods::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_id=1 b_num=2"},
        {504,
         vipCmd::SCMD504::describe(),
         {0x01},
         "a_sign=1"},
        {0,
         vipCmd::SCMDNEXTVIPPrivilege::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02},
         "a_type=1 b_limit=2"},
        {0,
         vipCmd::SCMDVIPAWARD::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05, 0x00, 0x01,
          0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_id=1 b_price=2 c_highPrice=3 d_lev=4 e_hasBuy=5 e_pageGoods=[{a_id=1 b_num=2}]"},
        {0,
         vipCmd::SCMDVIPPrivilege::describe(),
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03},
         "a_type=1 b_limit=2 c_gone=3"},
        {4400,
         chatCmd::SCMD4400::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x01, 0x63, 0x00, 0x00, 0x00, 0x04,
          0x00, 0x05, 0x00, 0x06, 0x07, 0x08, 0x00, 0x09},
         "a_list=[{a_id=1 b_name=\"b\" c_content=\"c\" d_time=4 e_icon=5 f_lv=6 g_vip=7 h_type=8 "
         "i_familyId=9}]"},
        {4401,
         chatCmd::SCMD4401::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x01, 0x63, 0x00, 0x00, 0x00, 0x04, 0x00, 0x05,
          0x00, 0x06, 0x07, 0x08, 0x00, 0x09},
         "a_id=1 b_name=\"b\" c_content=\"c\" d_time=4 e_icon=5 f_lv=6 g_vip=7 h_type=8 i_familyId=9"},
        {1800,
         friendCmd::SCMD1800::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x63, 0x00, 0x04, 0x05, 0x00, 0x00,
          0x00, 0x06, 0x00, 0x00, 0x00, 0x07, 0x08, 0x09, 0x0A},
         "a_list=[{a_roleId=1 b_sourceId=2 c_roleName=\"c\" d_roleLevel=4 e_sex=5 f_jiaohuTimes=6 g_queue=7 "
         "h_state=8 i_zengSongState=9 j_lingQuState=10}]"},
        {1802,
         friendCmd::SCMD1802::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_roleId=1"},
        {1803,
         friendCmd::SCMD1803::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_roleId=1"},
        {1804,
         friendCmd::SCMD1804::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x63, 0x00, 0x04, 0x00, 0x00, 0x00,
          0x05, 0x06, 0x07, 0x08},
         "a_list=[{a_roleId=1 b_headId=2 c_roleName=\"c\" d_level=4 e_queue=5 f_sex=6 g_zengSong=7 "
         "h_lingQu=8}]"},
        {1806,
         friendCmd::SCMD1806::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02},
         "a_roleId=1 b_count=2"},
        {1807,
         friendCmd::SCMD1807::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_friendId=1"},
        {1808,
         friendCmd::SCMD1808::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_friendId=1"},
        {1809,
         friendCmd::SCMD1809::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02},
         "a_list=[{a_roleId=1 b_getStatus=2}]"},
        {1801,
         friendCmd::SCMDFriendInfo::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04,
          0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x08,
          0x00, 0x09, 0x00, 0x01, 0x6A, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x01, 0x6C, 0x00, 0x00, 0x00, 0x0D,
          0x00, 0x01, 0x6E},
         "a_roleId=1 b_currExp=2 c_totalExp=3 d_coin=4 e_crystal=5 f_wood=6 g_diamond=7 h_miGongNum=8 "
         "i_yingLingNum=9 j_gongHui=\"j\" k_time=11 l_name=\"l\" m_rank=13 n_headmanName=\"n\""},
        {0,
         friendCmd::SCMDFriendPowerStatusInfo::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x02},
         "a_roleId=1 b_getStatus=2"},
        {1805,
         friendCmd::SCMDFriendVo::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x63, 0x00, 0x04, 0x05, 0x00, 0x00, 0x00, 0x06,
          0x00, 0x00, 0x00, 0x07, 0x08, 0x09, 0x0A},
         "a_roleId=1 b_sourceId=2 c_roleName=\"c\" d_roleLevel=4 e_sex=5 f_jiaohuTimes=6 g_queue=7 h_state=8 "
         "i_zengSongState=9 j_lingQuState=10"},
        {0,
         friendCmd::SCMDSearchInfo::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0x63, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x06,
          0x07, 0x08},
         "a_roleId=1 b_headId=2 c_roleName=\"c\" d_level=4 e_queue=5 f_sex=6 g_zengSong=7 h_lingQu=8"},
        {1400,
         mailCmd::SCMD1400::describe(),
         {0x00, 0x01, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x00, 0x00, 0x03,
          0x04, 0x05, 0x00, 0x01, 0x66, 0x00, 0x01, 0x67, 0x08, 0x00, 0x00, 0x00, 0x09},
         "a_cPage=1 b_type=2 c_mails=[{a_id=1 b_fromName=\"b\" c_accountId=3 c_type=4 cz_mininType=5 "
         "d_title=\"f\" e_content=\"g\" f_stauts=8 g_time=9}]"},
        {0,
         mailCmd::SCMD1400Mail::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x00, 0x00, 0x03, 0x04, 0x05, 0x00, 0x01, 0x66,
          0x00, 0x01, 0x67, 0x08, 0x00, 0x00, 0x00, 0x09},
         "a_id=1 b_fromName=\"b\" c_accountId=3 c_type=4 cz_mininType=5 d_title=\"f\" e_content=\"g\" "
         "f_stauts=8 g_time=9"},
        {1402,
         mailCmd::SCMD1402::describe(),
         {0x00, 0x00, 0x00, 0x01},
         "a_deleteId=1"},
        {1406,
         mailCmd::SCMD1406::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x03, 0x04, 0x00, 0x01, 0x65},
         "mailList=[{a_id=1 b_fromName=\"b\" c_type=3 cz_type=4 d_title=\"e\"}]"},
        {0,
         mailCmd::SCMD1406NewMail::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x62, 0x03, 0x04, 0x00, 0x01, 0x65},
         "a_id=1 b_fromName=\"b\" c_type=3 cz_type=4 d_title=\"e\""},
        {1407,
         mailCmd::SCMD1407::describe(),
         {0x00, 0x01},
         "a_unReadNum=1"},
        {3900,
         dailyawardCmd::SCMD3900::describe(),
         {0x01, 0x00, 0x01, 0x01, 0x03},
         "a_activeDay=1 b_canGet=[{a_day=1}] c_turn=3"},
        {0,
         dailyawardCmd::SCMD3900Get::describe(),
         {0x01},
         "a_day=1"},
        {3901,
         dailyawardCmd::SCMD3901::describe(),
         {0x01},
         "a_day=1"},
        {4700,
         investPlan::SCMD4700::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01},
         "a_hasBuyPlanList=[{a_planId=1}] b_canGetRewardList=[{a_rewardId=1}] "
         "c_hasGetRewardList=[{a_rewardId=1}]"},
        {0,
         investPlan::SCMD4700PlanInfo::describe(),
         {0x01},
         "a_planId=1"},
        {0,
         investPlan::SCMD4700canRewardInfo::describe(),
         {0x00, 0x01},
         "a_rewardId=1"},
        {0,
         investPlan::SCMD4700hasRewardInfo::describe(),
         {0x00, 0x01},
         "a_rewardId=1"},
        {4703,
         investPlan::SCMD4703::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x01, 0x62, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
          0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00, 0x01, 0x01, 0x02, 0x03, 0x00, 0x04, 0x05,
          0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07},
         "a_Invest_list=[{a_id=1 b_name=\"b\" c_need_diamond=3 d_gold=4 e_diamond=5 f_rate=6 g_itemCfg=7 "
         "h_itemNum=8}] b_Award_list=[{a_id=1 b_lv=2 c_invest_id=3 d_itemId=4 e_itemNum=5 f_gold=6 "
         "g_diamond=7}]"},
        {0,
         investPlan::SCMD4703Award::describe(),
         {0x01, 0x02, 0x03, 0x00, 0x04, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07},
         "a_id=1 b_lv=2 c_invest_id=3 d_itemId=4 e_itemNum=5 f_gold=6 g_diamond=7"},
        {0,
         investPlan::SCMD4703Invest::describe(),
         {0x01, 0x00, 0x01, 0x62, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05,
          0x00, 0x06, 0x00, 0x07, 0x00, 0x08},
         "a_id=1 b_name=\"b\" c_need_diamond=3 d_gold=4 e_diamond=5 f_rate=6 g_itemCfg=7 h_itemNum=8"},
        {1231,
         smshop::SCMD1231::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x01, 0x65, 0x00,
          0x01, 0x66, 0x00, 0x07, 0x00, 0x08, 0x00, 0x00, 0x00, 0x09},
         "goods=[{a_sid=1 b_goodsId=2 c_itemId=3 d_num=4 e_itemName=\"e\" f_itemDesc=\"f\" g_newPrice=7 "
         "h_oldPrice=8 i_lastTimes=9}]"},
        {0,
         smshop::SCMD1231GoodsInfo::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x01, 0x65, 0x00, 0x01, 0x66,
          0x00, 0x07, 0x00, 0x08, 0x00, 0x00, 0x00, 0x09},
         "a_sid=1 b_goodsId=2 c_itemId=3 d_num=4 e_itemName=\"e\" f_itemDesc=\"f\" g_newPrice=7 h_oldPrice=8 "
         "i_lastTimes=9"},
        {1232,
         smshop::SCMD1232::describe(),
         {0x00, 0x01, 0x02},
         "a_lastStoryId=1 b_canStart=2"},
        {1233,
         smshop::SCMD1233::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x01, 0x65, 0x00,
          0x01, 0x66, 0x00, 0x07, 0x00, 0x08, 0x00, 0x00, 0x00, 0x09},
         "a_smGoods=[{a_sid=1 b_goodsId=2 c_itemId=3 d_num=4 e_itemName=\"e\" f_itemDesc=\"f\" g_newPrice=7 "
         "h_oldPrice=8 i_lastTimes=9}]"},
        {0,
         smshop::SCMD1233Info::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x01, 0x65, 0x00, 0x01, 0x66,
          0x00, 0x07, 0x00, 0x08, 0x00, 0x00, 0x00, 0x09},
         "a_sid=1 b_goodsId=2 c_itemId=3 d_num=4 e_itemName=\"e\" f_itemDesc=\"f\" g_newPrice=7 h_oldPrice=8 "
         "i_lastTimes=9"},
        {1234,
         smshop::SCMD1234::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x01,
          0x66, 0x00, 0x01, 0x67, 0x00, 0x08, 0x00, 0x09, 0x00, 0x00, 0x00, 0x0A},
         "a_oldsid=1 b_newsid=2 c_goodsId=3 d_itemId=4 e_num=5 f_itemName=\"f\" g_itemDesc=\"g\" h_newPrice=8 "
         "i_oldPrice=9 j_lastTimes=10"},
        {4600,
         chongbangCmd::SCMD4600::describe(),
         {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01, 0x63, 0x00, 0x00, 0x00, 0x04},
         "a_biaoQianId=1 b_list=[{a_id=1 b_prizeState=2 c_playerName=\"c\" d_itegration=4}]"},
        {4601,
         chongbangCmd::SCMD4601::describe(),
         {0x00, 0x01},
         "a_prizedNum=1"},
        {4602,
         chongbangCmd::SCMD4602::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01, 0x63, 0x00, 0x00, 0x00, 0x04},
         "a_id=1 b_prizeState=2 c_playerName=\"c\" d_itegration=4"},
        {4603,
         chongbangCmd::SCMD4603::describe(),
         {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x64, 0x00, 0x01,
          0x65, 0x00, 0x06, 0x00, 0x07},
         "a_chongbangArr=[{a_id=1 b_biaoQianId=2 c_goodsId=3 d_tiaoJianStr=\"d\" e_prizeStr=\"e\" f_severId=6 "
         "g_activityId=7}]"},
        {0,
         chongbangCmd::SCMD4603Info::describe(),
         {0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x64, 0x00, 0x01, 0x65, 0x00,
          0x06, 0x00, 0x07},
         "a_id=1 b_biaoQianId=2 c_goodsId=3 d_tiaoJianStr=\"d\" e_prizeStr=\"e\" f_severId=6 g_activityId=7"},
        {4800,
         title::SCMD4800::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x02},
         "a_myTitleLis=[{a_titleType=1 b_titleId=2}]"},
        {0,
         title::SCMD4800Info::describe(),
         {0x01, 0x00, 0x02},
         "a_titleType=1 b_titleId=2"},
        {4801,
         title::SCMD4801::describe(),
         {},
         ""},
        {4803,
         title::SCMD4803::describe(),
         {0x00, 0x01, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x65},
         "a_titleRankList=[{a_titleType=1 b_rank=2 c_titleId=3 d_playerId=4 e_playerName=\"e\"}]"},
        {0,
         title::SCMD4803Info::describe(),
         {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x65},
         "a_titleType=1 b_rank=2 c_titleId=3 d_playerId=4 e_playerName=\"e\""},
    };
    // Distinct small values make a wrong width visible. In SCMD1201Info, the bytes after a_id are
    // 00 02 00 03 and then 00 00 00 04; reading b_atk as one byte would give 0, and c_def would
    // then take 02 00 and become 512. Widths can't be carried over by field name: a_id has one
    // byte in SCMD4703Invest, two in SCMD1243Info and four in SCMD1201Info, and is_success has one
    // byte in SCMD1215 but two in SCMD1216. An element's row repeats the bytes found in its
    // container, so a failure in both points to the element class.
    expectDecodes(rows);
}

// Checks what a newly made object holds before anything is decoded into it or assigned. The
// expected text keeps several starting states apart: null, the number 0, the empty text "" and the
// various forms of a list. These aren't interchangeable here, since a row that says null doesn't
// match a field that starts at 0. CCMD2600 shows three outcomes in neighbouring classes of the
// same group: its g_name starts as "", its other fields as null, and both fields of CCMD2601 start
// at 0.
TEST(ItemAndSocialMessages, FreshObjectsCarryTheirDefaults) {
    // A default has to be read from the class and not worked out from the width. Where 0 is
    // expected the field is four bytes wide, but the reverse doesn't hold: a_roleId takes four
    // bytes in both SCMDSearchInfo and SCMDFriendVo, yet starts at 0 in the first and null in the
    // second. Lists need the same care. CCMD1204 starts with [], SCMD1202 with [0], and object
    // lists show their element class, mostly with "new" in front; SCMD1210, SCMD1298 and SCMD1299
    // show the bare class name, and that difference is part of the compared text.
    const DefaultRow rows[] = {
        {itemCmd::CCMD1200::describe(), ""},
        {itemCmd::CCMD1203::describe(), "a_role_id=0 b_item_id=0 c_change_id=0"},
        {itemCmd::CCMD1204::describe(), "arr=[]"},
        {itemCmd::CCMD1205::describe(), "a_role_id=0 b_item_id=0"},
        {itemCmd::CCMD1211::describe(), "a_MD5=null b_index=null c_num=null"},
        {itemCmd::CCMD1212::describe(), "a_index=null"},
        {itemCmd::CCMD1213::describe(), "a_type=null b_account_id=0 c_world_id=0"},
        {itemCmd::CCMD1214::describe(), "a_world_id=0 b_state=null"},
        {itemCmd::CCMD1215::describe(), "a_id=null b_num=null"},
        {itemCmd::CCMD1216::describe(), "id=null"},
        {itemCmd::CCMD1222::describe(), "a_id=0 b_protect=null c_buy=null"},
        {itemCmd::CCMD1224::describe(), "a_id=0 b_buy=null"},
        {itemCmd::CCMD1230::describe(), "a_type=null b_id=null c_num=null"},
        {itemCmd::CCMD1241::describe(), "a_id=0 b_list=[new SCMD1502Merc]"},
        {itemCmd::CCMD1242::describe(), "a_id=0 b_type=null c_isComfit=null d_list=[new CCMD1242Info]"},
        {itemCmd::CCMD1242Info::describe(), "a_id=null b_type=null"},
        {itemCmd::CCMD1243::describe(), ""},
        {itemCmd::CCMD1298::describe(), "a_id=null b_type=null"},
        {itemCmd::SCMD1200::describe(), "item_list=[new SCMDItemBase]"},
        {itemCmd::SCMD1201::describe(), "item_list=[new SCMD1201Info]"},
        {itemCmd::SCMD1201Info::describe(), "a_id=0 b_atk=null c_def=null d_hp=0"},
        {itemCmd::SCMD1202::describe(), "item_list=[0]"},
        {itemCmd::SCMD1210::describe(), "list=[SCMD1210Info]"},
        {itemCmd::SCMD1210Info::describe(), "a_id=null b_num=0 c_state=null"},
        {itemCmd::SCMD1211::describe(), "a_price=0"},
        {itemCmd::SCMD1213::describe(),
         "a_world_id=0 b_cfg_id=null c_role_id=0 d_is_bind=null e_stack_num=null f_attri=[new SCMDItemAttri] "
         "g_type=null"},
        {itemCmd::SCMD1215::describe(), "is_success=null"},
        {itemCmd::SCMD1216::describe(), "is_success=null"},
        {itemCmd::SCMD1222::describe(), "is_success=null"},
        {itemCmd::SCMD1243::describe(), "a_MD5=null b_marketCfgList=[new SCMD1243Info]"},
        {itemCmd::SCMD1243Info::describe(),
         "a_id=null b_type=null c_cfg=null d_icon=null e_name=null f_des1=null g_des2=null h_num=null "
         "i_tips=null j_price=null k_oldprice=null l_reset=null m_sort_id=null"},
        {itemCmd::SCMD1298::describe(), "a_list=[SCMD1299Info] b_type=null c_cfg=null"},
        {itemCmd::SCMD1299::describe(), "list=[SCMD1299Info]"},
        {itemCmd::SCMD1299Info::describe(), "a_type=null b_cfg=null c_num=0"},
        {itemCmd::SCMDItemAttri::describe(), "type=null value=null w_quality=null x_max=null"},
        {itemCmd::SCMDItemBase::describe(),
         "a_world_id=0 b_cfg_id=null c_role_id=0 d_is_bind=null e_state=null f_stack_num=null g_strong=null "
         "h_rank=null i_attri=[new SCMDItemAttri] j_exp=0"},
        {economyCmd::CCMD2500::describe(), ""},
        {economyCmd::SCMD2500::describe(),
         "a_power=null b_gold=0 c_crystal=0 d_diamond=0 e_honor=0 f_fairy_point=0 g_guild_point=0 "
         "h_emblem_point=0 i_call_point=0 j_build_wood=0 k_arena_point=0"},
        {economyCmd::SCMD2501::describe(), "change_list=[new SCMD2501Info]"},
        {economyCmd::SCMD2501Info::describe(), "type=null value=0"},
        {economyCmd::SCMD2502::describe(), "a_ResultType=null b_ChargeNum=null c_AddedTime=null d_Cost=null"},
        {economyCmd::SCMD2503::describe(), ""},
        {economyCmd::SCMD2504::describe(), "a_result=null"},
        {tradeCmd::CCMD2600::describe(),
         "a_type_1=null b_type_2=null d_level=null e_quality=null f_account_id=null g_name=\"\" h_sort=null"},
        {tradeCmd::CCMD2601::describe(), "a_world_id=0 b_price=0"},
        {tradeCmd::CCMD2602::describe(), "id=0"},
        {tradeCmd::SCMD2600::describe(), "a_type=null trade_list=[new SCMD2600Info]"},
        {tradeCmd::SCMD2600Info::describe(),
         "a_trade_id=0 b_account_id=0 c_world_id=0 d_cfg_id=null e_num=null f_price=0 g_end_time=0"},
        {vipCmd::CCMD503::describe(), "a_qq=null b_tel=null"},
        {vipCmd::SCMD500::describe(),
         "a_vipLev=null b_hasCharge=0 c_nextLevCharge=0 d_curPrivilege=[new SCMDVIPPrivilege] "
         "e_nextPrivilege=[new SCMDNEXTVIPPrivilege]"},
        {vipCmd::SCMD501::describe(), "a_awards=[new SCMDVIPAWARD]"},
        {vipCmd::SCMD501PageGoods::describe(), "a_id=0 b_num=0"},
        {vipCmd::SCMD504::describe(), "a_sign=null"},
        {vipCmd::SCMDNEXTVIPPrivilege::describe(), "a_type=null b_limit=0"},
        {vipCmd::SCMDVIPAWARD::describe(),
         "a_id=0 b_price=0 c_highPrice=0 d_lev=null e_hasBuy=null e_pageGoods=[new SCMD501PageGoods]"},
        {vipCmd::SCMDVIPPrivilege::describe(), "a_type=null b_limit=0 c_gone=0"},
        {chatCmd::CCMD4402::describe(), "a_type=null b_content=null"},
        {chatCmd::SCMD4400::describe(), "a_list=[new SCMD4401]"},
        {chatCmd::SCMD4401::describe(),
         "a_id=0 b_name=null c_content=null d_time=0 e_icon=null f_lv=null g_vip=null h_type=null "
         "i_familyId=null"},
        {friendCmd::SCMD1800::describe(), "a_list=[new SCMDFriendVo]"},
        {friendCmd::SCMD1802::describe(), "a_roleId=null"},
        {friendCmd::SCMD1803::describe(), "a_roleId=null"},
        {friendCmd::SCMD1804::describe(), "a_list=[new SCMDSearchInfo]"},
        {friendCmd::SCMD1806::describe(), "a_roleId=null b_count=null"},
        {friendCmd::SCMD1807::describe(), "a_friendId=null"},
        {friendCmd::SCMD1808::describe(), "a_friendId=null"},
        {friendCmd::SCMD1809::describe(), "a_list=[new SCMDFriendPowerStatusInfo]"},
        {friendCmd::SCMDFriendInfo::describe(),
         "a_roleId=null b_currExp=null c_totalExp=null d_coin=null e_crystal=null f_wood=null g_diamond=null "
         "h_miGongNum=null i_yingLingNum=null j_gongHui=null k_time=null l_name=null m_rank=null "
         "n_headmanName=null"},
        {friendCmd::SCMDFriendPowerStatusInfo::describe(), "a_roleId=null b_getStatus=null"},
        {friendCmd::SCMDFriendVo::describe(),
         "a_roleId=null b_sourceId=null c_roleName=null d_roleLevel=null e_sex=null f_jiaohuTimes=null "
         "g_queue=null h_state=null i_zengSongState=null j_lingQuState=null"},
        {friendCmd::SCMDSearchInfo::describe(),
         "a_roleId=0 b_headId=null c_roleName=null d_level=null e_queue=null f_sex=null g_zengSong=null "
         "h_lingQu=null"},
        {mailCmd::CCMD1400::describe(), "a_type=null b_page=null"},
        {mailCmd::SCMD1400::describe(), "a_cPage=null b_type=null c_mails=[new SCMD1400Mail]"},
        {mailCmd::SCMD1400Mail::describe(),
         "a_id=0 b_fromName=null c_accountId=0 c_type=null cz_mininType=null d_title=null e_content=null "
         "f_stauts=null g_time=0"},
        {mailCmd::SCMD1402::describe(), "a_deleteId=0"},
        {mailCmd::SCMD1406::describe(), "mailList=[new SCMD1406NewMail]"},
        {mailCmd::SCMD1406NewMail::describe(), "a_id=null b_fromName=null c_type=null cz_type=null d_title=null"},
        {mailCmd::SCMD1407::describe(), "a_unReadNum=null"},
        {dailyawardCmd::SCMD3900::describe(), "a_activeDay=null b_canGet=[new SCMD3900Get] c_turn=null"},
        {dailyawardCmd::SCMD3900Get::describe(), "a_day=null"},
        {dailyawardCmd::SCMD3901::describe(), "a_day=null"},
        {investPlan::CCMD4700::describe(), ""},
        {investPlan::CCMD4701::describe(), "a_investPlanId=null"},
        {investPlan::CCMD4702::describe(), "a_investPlanRewardId=null"},
        {investPlan::SCMD4700::describe(),
         "a_hasBuyPlanList=[new SCMD4700PlanInfo] b_canGetRewardList=[new SCMD4700canRewardInfo] "
         "c_hasGetRewardList=[new SCMD4700hasRewardInfo]"},
        {investPlan::SCMD4700PlanInfo::describe(), "a_planId=null"},
        {investPlan::SCMD4700canRewardInfo::describe(), "a_rewardId=null"},
        {investPlan::SCMD4700hasRewardInfo::describe(), "a_rewardId=null"},
        {investPlan::SCMD4703::describe(), "a_Invest_list=[new SCMD4703Invest] b_Award_list=[new SCMD4703Award]"},
        {investPlan::SCMD4703Award::describe(),
         "a_id=null b_lv=null c_invest_id=null d_itemId=null e_itemNum=null f_gold=0 g_diamond=0"},
        {investPlan::SCMD4703Invest::describe(),
         "a_id=null b_name=null c_need_diamond=0 d_gold=0 e_diamond=0 f_rate=null g_itemCfg=null "
         "h_itemNum=null"},
        {smshop::CCMD1231::describe(), ""},
        {smshop::CCMD1232::describe(), "goodId=0"},
        {smshop::SCMD1231::describe(), "goods=[new SCMD1231GoodsInfo]"},
        {smshop::SCMD1231GoodsInfo::describe(),
         "a_sid=null b_goodsId=null c_itemId=null d_num=null e_itemName=null f_itemDesc=null g_newPrice=null "
         "h_oldPrice=null i_lastTimes=null"},
        {smshop::SCMD1232::describe(), "a_lastStoryId=null b_canStart=null"},
        {smshop::SCMD1233::describe(), "a_smGoods=[new SCMD1233Info]"},
        {smshop::SCMD1233Info::describe(),
         "a_sid=null b_goodsId=null c_itemId=null d_num=null e_itemName=null f_itemDesc=null g_newPrice=null "
         "h_oldPrice=null i_lastTimes=null"},
        {smshop::SCMD1234::describe(),
         "a_oldsid=null b_newsid=null c_goodsId=null d_itemId=null e_num=null f_itemName=null g_itemDesc=null "
         "h_newPrice=null i_oldPrice=null j_lastTimes=null"},
        {chongbangCmd::CCMD4600::describe(), "a_biaoQianId=null"},
        {chongbangCmd::CCMD4601::describe(), ""},
        {chongbangCmd::CCMD4602::describe(), "a_id=null"},
        {chongbangCmd::CCMD4603::describe(), ""},
        {chongbangCmd::SCMD4600::describe(), "a_biaoQianId=null b_list=[new SCMD4602]"},
        {chongbangCmd::SCMD4601::describe(), "a_prizedNum=null"},
        {chongbangCmd::SCMD4602::describe(), "a_id=null b_prizeState=null c_playerName=null d_itegration=null"},
        {chongbangCmd::SCMD4603::describe(), "a_chongbangArr=[new SCMD4603Info]"},
        {chongbangCmd::SCMD4603Info::describe(),
         "a_id=null b_biaoQianId=null c_goodsId=null d_tiaoJianStr=null e_prizeStr=null f_severId=null "
         "g_activityId=null"},
        {title::CCMD4800::describe(), ""},
        {title::CCMD4803::describe(), ""},
        {title::SCMD4800::describe(), "a_myTitleLis=[new SCMD4800Info]"},
        {title::SCMD4800Info::describe(), "a_titleType=null b_titleId=null"},
        {title::SCMD4801::describe(), ""},
        {title::SCMD4803::describe(), "a_titleRankList=[new SCMD4803Info]"},
        {title::SCMD4803Info::describe(),
         "a_titleType=null b_rank=null c_titleId=null d_playerId=null e_playerName=null"},
    };
    // The table covers objects made without arguments, so its CCMD1400 row expects null for both
    // fields. The separate check after this call covers the constructor that takes values, which
    // the table can't express. Its two arguments differ on purpose of order: 0 must land in a_type
    // and 1 in b_page, and swapped parameters would render as "a_type=1 b_page=0". It also shows
    // that a type of 0 passed by the caller renders as 0, and so stays distinct from a field that
    // was left at null.
    expectDefaults(rows);

    // The mail controller builds its page request with a type and a page.
    EXPECT_EQ(renderValues(mailCmd::CCMD1400(0, 1)), "a_type=0 b_page=1");
}

// Covers the opposite direction to the decode test: filled client objects are turned into bytes.
// The rows carry neither a command number nor a value text, because the input follows from the
// fill rule and the bytes describe the body alone. CCMD1211 traces as 0x00 0x01 0x61 for the text
// "a", 0x00 0x02 for a two-byte b_index of 2, and 0x03 for a one-byte c_num. The layout rules are
// those of the decode fixtures, including the two-byte length before a text and the two-byte count
// before a list.
TEST(ItemAndSocialMessages, ClientClassesEncodeToTheirBytes) {
    // Fill values go by position, not by the letter that starts a field's name. CCMD2600 has no
    // field starting with c_, so g_name is its sixth field and is filled with "f" (0x66), not "g";
    // its bytes are 01 02 03 04 05, then 00 01 66, then 00 07 for h_sort. In CCMD1242 the list
    // follows three scalars: 00 00 00 01, 02, 03, then the count 00 01 and one CCMD1242Info as 01
    // 00 02, the same three bytes as that class's own row. Requests without fields encode to no
    // bytes at all.
    const EncodeRow rows[] = {
        {itemCmd::CCMD1200::describe(), {}},
        {itemCmd::CCMD1203::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03}},
        {itemCmd::CCMD1204::describe(), {0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {itemCmd::CCMD1205::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {itemCmd::CCMD1211::describe(), {0x00, 0x01, 0x61, 0x00, 0x02, 0x03}},
        {itemCmd::CCMD1212::describe(), {0x01}},
        {itemCmd::CCMD1213::describe(), {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03}},
        {itemCmd::CCMD1214::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
        {itemCmd::CCMD1215::describe(), {0x00, 0x01, 0x00, 0x02}},
        {itemCmd::CCMD1216::describe(), {0x00, 0x01}},
        {itemCmd::CCMD1222::describe(), {0x00, 0x00, 0x00, 0x01, 0x02, 0x03}},
        {itemCmd::CCMD1224::describe(), {0x00, 0x00, 0x00, 0x01, 0x02}},
        {itemCmd::CCMD1230::describe(), {0x01, 0x00, 0x02, 0x03}},
        {itemCmd::CCMD1241::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {itemCmd::CCMD1242::describe(), {0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x01, 0x00, 0x02}},
        {itemCmd::CCMD1242Info::describe(), {0x01, 0x00, 0x02}},
        {itemCmd::CCMD1243::describe(), {}},
        {itemCmd::CCMD1298::describe(), {0x00, 0x01, 0x02}},
        {economyCmd::CCMD2500::describe(), {}},
        {tradeCmd::CCMD2600::describe(), {0x01, 0x02, 0x03, 0x04, 0x05, 0x00, 0x01, 0x66, 0x00, 0x07}},
        {tradeCmd::CCMD2601::describe(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}},
        {tradeCmd::CCMD2602::describe(), {0x00, 0x00, 0x00, 0x01}},
        {vipCmd::CCMD503::describe(), {0x00, 0x01, 0x61, 0x00, 0x01, 0x62}},
        {chatCmd::CCMD4402::describe(), {0x01, 0x00, 0x01, 0x62}},
        {mailCmd::CCMD1400::describe(), {0x01, 0x00, 0x02}},
        {investPlan::CCMD4700::describe(), {}},
        {investPlan::CCMD4701::describe(), {0x01}},
        {investPlan::CCMD4702::describe(), {0x00, 0x01}},
        {smshop::CCMD1231::describe(), {}},
        {smshop::CCMD1232::describe(), {0x00, 0x00, 0x00, 0x01}},
        {chongbangCmd::CCMD4600::describe(), {0x01}},
        {chongbangCmd::CCMD4601::describe(), {}},
        {chongbangCmd::CCMD4602::describe(), {0x00, 0x01}},
        {chongbangCmd::CCMD4603::describe(), {}},
        {title::CCMD4800::describe(), {}},
        {title::CCMD4803::describe(), {}},
    };
    // The bytes fix the width of each request field, which can differ from that of a like-named
    // field elsewhere. CCMD4602 sends a_id in two bytes while SCMD4602 receives its a_id in four;
    // id takes two bytes in CCMD1216 and four in CCMD2602; and an index takes two bytes in
    // CCMD1211 but one in CCMD1212. Copying a declaration from a sibling class can thus shift the
    // fields that follow it. The same values can still look right in memory, so the width shows up
    // here and not in the defaults test.
    expectEncodes(rows);
}

// Deals with commands whose request is declared as a simple body kind in CommandMap, not as a
// message class; the tables above hold no CCMD class with any of these numbers. The kind is either
// nothing or one single value. This differs from requests such as CCMD1200, which also send no
// bytes but do have a class with an empty field list. The number alone doesn't tell the two
// directions apart: 1801 is listed here with an Int32 request, while the decode table uses 1801
// for SCMDFriendInfo.
TEST(ItemAndSocialMessages, BareRequestsDeclareTheirBodies) {
    // The declarations are looked up in the shared map and not in a copy built for the test, so
    // the checks below apply to the entries that other users of the same instance get. The const
    // reference limits the test to queries: requestBody and fitsRequest read the declarations, and
    // nothing here can register or alter a command.
    const CommandMap& map = CommandMap::getInstance();
    // Groups command numbers by the body kind they must have, so a number belongs in exactly one
    // list; placed in two, it would have to fail one of the comparisons. Int and Int32 are
    // separate kinds and must not be merged: the mail commands 1401 and 1402 are expected to be
    // Int, while the friend commands 1801, 1802, 1803, 1807 and 1808 are Int32. Neighbouring
    // numbers can differ too, as 1800 takes an Int8 and 1804 a String. The struct is local because
    // no other test needs this shape.
    struct Case {
        RequestBody body;
        std::vector<int32_t> ids;
    } cases[] = {
        {RequestBody::Empty, {1210, 2502, 2503, 500, 501, 4400, 1809, 1407, 4703}},
        {RequestBody::Int, {1401, 1402}},
        {RequestBody::Int8, {502, 1800, 3900, 3901}},
        {RequestBody::Int32, {1801, 1802, 1803, 1807, 1808}},
        {RequestBody::String, {1804}},
    };
    // Runs one comparison for each number, 21 in all for the lists above. EXPECT_EQ records a
    // failure and carries on, where ASSERT_EQ would leave the test at the first mismatch, so a
    // single run reports all wrong entries. Streaming the number into the message matters because
    // the comparison itself shows just two body kinds, and several numbers share each expected
    // kind except String. Without it, a failure in the Int32 group wouldn't say which of its five
    // commands is declared differently.
    for (auto& c : cases)
        for (int32_t id : c.ids) EXPECT_EQ(map.requestBody(id), c.body) << id;
    // Moves from the declared kind to the check on an actual argument. Command 1801 is in the
    // Int32 group above, so a value wrapped in the Int32 type must be accepted. The number 5 has
    // no special role; what counts is the type of the argument. This positive case is needed
    // beside the next line, since a fitsRequest that refused everything would pass the negative
    // one on its own.
    EXPECT_TRUE(map.fitsRequest(1801, Int32(5)));
    // The same command and the same number are passed again, so the C++ type is the sole
    // difference between the two calls. This depends on Int32 being a type of its own and not an
    // alias of int32_t: with an alias both calls would be identical, and one of the two
    // expectations would have to fail. Callers must therefore wrap the value for commands declared
    // as Int32, because a plain integer isn't converted silently to fit the declaration.
    EXPECT_FALSE(map.fitsRequest(1801, int32_t(5)));  // four bytes either way, but not what the row says
}
