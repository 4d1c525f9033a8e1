/*
 * Keeps one table in which a step's identifier and its printed name sit side by side, and
 * generates the MainStep enum from it, so the identifiers are not typed a second time. MainHooks
 * uses the enum as the key of its installed operations and as the element of its fixed lists.
 * label() goes from a step to its name, and stepNamed() goes back from a text, giving an empty
 * optional when no step has that name. Enumerators are checked by the compiler, but a text is
 * checked only when stepNamed() runs.
 */
#pragma once
// The steps of the main screen's fixed lists (MainHooks), one name each: a
// controller to make ("CopyContentCtrl"), an account's data to forget
// ("ItemManager.dispose") or a first request ("GuildController.toGetBuildNotic(5)").
// Features install their steps under these names, so a misspelt step does not build.
#include <cstdint>
#include <optional>
#include <string_view>

namespace GameBase::Main::controller {

// Each row hands X an identifier and a label. The identifier is the label with its dot turned into
// an underscore and its arguments added as suffixes: "GuildBossController.toGetOrSetIndex(1, 0)"
// becomes GuildBossController_toGetOrSetIndex_1_0. The comma in that label is harmless because it
// stands inside a string literal. Calls that differ only in an argument, such as reqTypeValue(1)
// and reqTypeValue(2), are separate steps with separate operations. Every row but the last needs
// its closing backslash, and a // comment between rows would swallow the rows after it, since
// lines are joined before comments are removed.
#define VELMORA_MAIN_STEPS(X) \
    X(MainContentCtrl, "MainContentCtrl") \
    X(TestContentCtrl, "TestContentCtrl") \
    X(TitleCtrl, "TitleCtrl") \
    X(GuildContentCtrl, "GuildContentCtrl") \
    X(PVPContentCtrl, "PVPContentCtrl") \
    X(CopyContentCtrl, "CopyContentCtrl") \
    X(ChatViewCtr, "ChatViewCtr") \
    X(BossAttackContentCtrl, "BossAttackContentCtrl") \
    X(TaskMediator, "TaskMediator") \
    X(YLSelectCtrl, "YLSelectCtrl") \
    X(MainpageCtrl, "MainpageCtrl") \
    X(EquipCtrl, "EquipCtrl") \
    X(TreasureCtrl, "TreasureCtrl") \
    X(MarketCtrl, "MarketCtrl") \
    X(SmShopCtrl, "SmShopCtrl") \
    X(EquipComposeCtrl, "EquipComposeCtrl") \
    X(YLZiLiaoCtrl, "YLZiLiaoCtrl") \
    X(Tujian2Ctrl, "Tujian2Ctrl") \
    X(YLCailiaoCtrl, "YLCailiaoCtrl") \
    X(EmblemCtrl, "EmblemCtrl") \
    X(YLShengJiCtrl, "YLShengJiCtrl") \
    X(YLCPCtrl, "YLCPCtrl") \
    X(YLZhuanZhiCtrl, "YLZhuanZhiCtrl") \
    X(BossControler, "BossControler") \
    X(WelfareCtrl, "WelfareCtrl") \
    X(WelfareBoxCtrl, "WelfareBoxCtrl") \
    X(YLZhaoHuanController, "YLZhaoHuanController") \
    X(TradeCtrl, "TradeCtrl") \
    X(TuJianControl, "TuJianControl") \
    X(ChengJiuControl, "ChengJiuControl") \
    X(FriendControler, "FriendControler") \
    X(StoryCtrl, "StoryCtrl") \
    X(YLSeeOtherCtrl, "YLSeeOtherCtrl") \
    X(YLDeliverCtrl, "YLDeliverCtrl") \
    X(YLAdvanceCtrl, "YLAdvanceCtrl") \
    X(SaleTip, "SaleTip") \
    X(TextTip, "TextTip") \
    X(PlaySoundEffect, "PlaySoundEffect") \
    X(CommonFlutterEffect, "CommonFlutterEffect") \
    X(FlutterWordEffect, "FlutterWordEffect") \
    X(MailViewCtrl, "MailViewCtrl") \
    X(SettingViewCtrl, "SettingViewCtrl") \
    X(InviteController, "InviteController") \
    X(RoleMediator, "RoleMediator") \
    X(GemCtrl, "GemCtrl") \
    X(RankCtrl, "RankCtrl") \
    X(SkillCtrl, "SkillCtrl") \
    X(RaidersCtrl, "RaidersCtrl") \
    X(ChatWorldCtrl, "ChatWorldCtrl") \
    X(FairyCtrl, "FairyCtrl") \
    X(YLMateCtrl, "YLMateCtrl") \
    X(VipController, "VipController") \
    X(AirBossCtrl, "AirBossCtrl") \
    X(GemcopyCtrl, "GemcopyCtrl") \
    X(GuildBattleCtrl, "GuildBattleCtrl") \
    X(HappyChargeCtrl, "HappyChargeCtrl") \
    X(HZCopyCtrl, "HZCopyCtrl") \
    X(ChongBangCtrl, "ChongBangCtrl") \
    X(LianJiCtrl, "LianJiCtrl") \
    X(InvestPlanCtr, "InvestPlanCtr") \
    X(YLCallActivityCtrl, "YLCallActivityCtrl") \
    X(DailyActivityCtl, "DailyActivityCtl") \
    X(YingLingShareController, "YingLingShareController") \
    X(ContinueLoginRewardController, "ContinueLoginRewardController") \
    X(ActiveRewardCtr, "ActiveRewardCtr") \
    X(LevelRewardController, "LevelRewardController") \
    X(YLExchangeConroller, "YLExchangeConroller") \
    X(GuildBossController, "GuildBossController") \
    X(ArenaCtl, "ArenaCtl") \
    X(DiamondRankRewardController, "DiamondRankRewardController") \
    X(VocationAwakeCtr, "VocationAwakeCtr") \
    X(TaskManager_dispose, "TaskManager.dispose") \
    X(ItemManager_dispose, "ItemManager.dispose") \
    X(YLStartManager_dispose, "YLStartManager.dispose") \
    X(WelfareBoxManager_dispose, "WelfareBoxManager.dispose") \
    X(ChengJiuProxy_dispose, "ChengJiuProxy.dispose") \
    X(TuJianProxy_dispose, "TuJianProxy.dispose") \
    X(WelfareManager_dispose, "WelfareManager.dispose") \
    X(PVPManager_dispose, "PVPManager.dispose") \
    X(MSSceneManger_dispose, "MSSceneManger.dispose") \
    X(BossAttackManager_dispose, "BossAttackManager.dispose") \
    X(GuildManager_dispose, "GuildManager.dispose") \
    X(MainpageMrg_dispose, "MainpageMrg.dispose") \
    X(BossProxy_dispose, "BossProxy.dispose") \
    X(VipManager_dispose, "VipManager.dispose") \
    X(FriendProxy_dispose, "FriendProxy.dispose") \
    X(GuildBattleMgr_dispose, "GuildBattleMgr.dispose") \
    X(YLCallActivityManager_dispose, "YLCallActivityManager.dispose") \
    X(Talentmanager_dispose, "Talentmanager.dispose") \
    X(YLExchangeConroller_dispose, "YLExchangeConroller.dispose") \
    X(VillageMgr_dispose, "VillageMgr.dispose") \
    X(ArenaManager_dispose, "ArenaManager.dispose") \
    X(MinorController_requestAllCopyInfo, "MinorController.requestAllCopyInfo") \
    X(VipManager_requstVipInfo, "VipManager.requstVipInfo") \
    X(ItemController_initItem, "ItemController.initItem") \
    X(Tujian2Ctrl_req_info, "Tujian2Ctrl.req_info") \
    X(CaveCtrl_reqCaveInfo, "CaveCtrl.reqCaveInfo") \
    X(VillageCtrl, "VillageCtrl") \
    X(GemcopyCtrl_reqAutoInfo, "GemcopyCtrl.reqAutoInfo") \
    X(InvestPlanCtr_getInvestCfgInfo, "InvestPlanCtr.getInvestCfgInfo") \
    X(WelfareRequest_reqCZAwardInfo, "WelfareRequest.reqCZAwardInfo") \
    X(HappyChargeCtrl_requestAwardItem, "HappyChargeCtrl.requestAwardItem") \
    X(GuildController_init, "GuildController.init") \
    X(PVPController_init, "PVPController.init") \
    X(WelfareController, "WelfareController") \
    X(WelfareRequest_init, "WelfareRequest.init") \
    X(EconomyControal_initEconomy, "EconomyControal.initEconomy") \
    X(YLStartController_initMercInfo, "YLStartController.initMercInfo") \
    X(YLZhaoHuanController_InitServerData, "YLZhaoHuanController.InitServerData") \
    X(DailyAwardCtr_requestAwardInfo, "DailyAwardCtr.requestAwardInfo") \
    X(TaskController_init, "TaskController.init") \
    X(MailSocketCtrl_init, "MailSocketCtrl.init") \
    X(BossAttackController_init, "BossAttackController.init") \
    X(BossRequest_isOpenNewRequest, "BossRequest.isOpenNewRequest") \
    X(InviteRequest_getInviteDataReq, "InviteRequest.getInviteDataReq") \
    X(ChengJiuRequest_requestInitData, "ChengJiuRequest.requestInitData") \
    X(SysController_reqTypeValue_1, "SysController.reqTypeValue(1)") \
    X(SysController_reqTypeValue_2, "SysController.reqTypeValue(2)") \
    X(SysController_requestNotice, "SysController.requestNotice") \
    X(SkillCtrl_reqeustSkillInfo, "SkillCtrl.reqeustSkillInfo") \
    X(FriendRequest_requestFriendList, "FriendRequest.requestFriendList") \
    X(HappyChargeCtrl_initHappyCharge, "HappyChargeCtrl.initHappyCharge") \
    X(LianJiCtrl_requestLianJiInfo, "LianJiCtrl.requestLianJiInfo") \
    X(ContinueLoginRewardController_toGetRewardInfos, "ContinueLoginRewardController.toGetRewardInfos") \
    X(TalentController_toGetTalentList, "TalentController.toGetTalentList") \
    X(VocationAwakeCtr_toGetVocationAwakeList, "VocationAwakeCtr.toGetVocationAwakeList") \
    X(GuildController_toGetBuildNotic_5, "GuildController.toGetBuildNotic(5)") \
    X(YLExchangeConroller_toFresh_1, "YLExchangeConroller.toFresh(1)") \
    X(ArenaCtl_init, "ArenaCtl.init") \
    X(GuildBossController_toGetOrSetIndex_1_0, "GuildBossController.toGetOrSetIndex(1, 0)") \
    X(GuildBossController_toGetServerBossInfo, "GuildBossController.toGetServerBossInfo") \
    X(MarketCtrl_toGetMarketCfgList, "MarketCtrl.toGetMarketCfgList") \
    X(ChongBangCtrl_getServerChongbangCfg, "ChongBangCtrl.getServerChongbangCfg") \
    X(ActiveRewardCtr_toGetRewardBagList, "ActiveRewardCtr.toGetRewardBagList") \
    X(ActiveRewardCtr_toGetActiveList, "ActiveRewardCtr.toGetActiveList") \
    X(InvestPlanCtr_toGetInvestPlanInfoList, "InvestPlanCtr.toGetInvestPlanInfoList") \
    X(TitleCtrl_toGetUserTitle, "TitleCtrl.toGetUserTitle") \
    X(TitleCtrl_toGetTitleRank, "TitleCtrl.toGetTitleRank") \
    X(HZCopyCtrl_toGetTimeAndCD, "HZCopyCtrl.toGetTimeAndCD") \
    X(HZCopyCtrl_toGetYingLingDianInfo, "HZCopyCtrl.toGetYingLingDianInfo") \
    X(MainpageCtrl_toGetZhengRong, "MainpageCtrl.toGetZhengRong")

// Values follow the order of the rows from 0: MainContentCtrl is 0, TestContentCtrl 1, TitleCtrl
// 2. A row put in the middle renumbers the ones after it, so a number must not be stored or sent
// as a lasting id; the label is the stable form. The order here is also not the order of running,
// which MainHooks takes from its own lists, and a row does not say which list its step belongs to.
// The enum is scoped, so an enumerator such as EquipCtrl does not clash with a class of that name.
enum class MainStep : uint16_t {
// Uses the identifier and drops the label, leaving one enumerator and a comma per row; the comma
// after the last one is allowed in an enum. Two rows with the same identifier stop the build here
// as a redefinition, but two rows with the same label pass, since the label is not looked at. The
// helper is undefined right after the enum so that it does not reach the files that include this
// header, while the table itself stays defined for further expansions.
#define VELMORA_MAIN_STEP_ID(id, label) id,
    // The helper's name is passed without parentheses, so it is expanded only once it has taken
    // the place of X in the rows. The row X(ItemManager_dispose, "ItemManager.dispose") thus turns
    // into "ItemManager_dispose,". Another macro with the same two parameters can be passed in the
    // same way to produce something else per row, for example a case that returns the label.
    VELMORA_MAIN_STEPS(VELMORA_MAIN_STEP_ID)
#undef VELMORA_MAIN_STEP_ID
};

// The step's name as the logs and tests show it.
std::string_view label(MainStep step);
// The step of that name, if any (tests and benchmarks that name steps in tables).
std::optional<MainStep> stepNamed(std::string_view name);

}  // namespace GameBase::Main::controller
