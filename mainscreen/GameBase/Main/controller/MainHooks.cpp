#include "mainscreen/GameBase/Main/controller/MainHooks.h"

#include <set>

#include "core/GameBase/Log/controller/Log.h"
#include "core/common/controler/CommonFlutterEffect.h"
#include "core/common/controler/FlutterWordEffect.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/role/RoleMediator.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyControal.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/TextTip.h"
#include "mainscreen/Module/testcontent/controller/TestContentCtrl.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::Main::controller {

using GameBase::Log::controller::Log;

namespace {

// The controller registry: which controllers exist, and in which order, once the
// main screen is up. The content area comes first, the tip kinds and effect
// handlers after the hero controllers.
const std::vector<std::string_view> kRegistry = {"MainContentCtrl",
                                                 "TestContentCtrl",
                                                 "TitleCtrl",
                                                 "GuildContentCtrl",
                                                 "PVPContentCtrl",
                                                 "CopyContentCtrl",
                                                 "ChatViewCtr",
                                                 "BossAttackContentCtrl",
                                                 "TaskMediator",
                                                 "YLSelectCtrl",
                                                 "MainpageCtrl",
                                                 "EquipCtrl",
                                                 "TreasureCtrl",
                                                 "MarketCtrl",
                                                 "SmShopCtrl",
                                                 "EquipComposeCtrl",
                                                 "YLZiLiaoCtrl",
                                                 "Tujian2Ctrl",
                                                 "YLCailiaoCtrl",
                                                 "EmblemCtrl",
                                                 "YLShengJiCtrl",
                                                 "YLCPCtrl",
                                                 "YLZhuanZhiCtrl",
                                                 "BossControler",
                                                 "WelfareCtrl",
                                                 "WelfareBoxCtrl",
                                                 "YLZhaoHuanController",
                                                 "TradeCtrl",
                                                 "TuJianControl",
                                                 "ChengJiuControl",
                                                 "FriendControler",
                                                 "StoryCtrl",
                                                 "YLSeeOtherCtrl",
                                                 "YLDeliverCtrl",
                                                 "YLAdvanceCtrl",
                                                 "SaleTip",
                                                 "TextTip",
                                                 "PlaySoundEffect",
                                                 "CommonFlutterEffect",
                                                 "FlutterWordEffect",
                                                 "MailViewCtrl",
                                                 "SettingViewCtrl",
                                                 "InviteController",
                                                 "RoleMediator",
                                                 "GemCtrl",
                                                 "RankCtrl",
                                                 "SkillCtrl",
                                                 "RaidersCtrl",
                                                 "ChatWorldCtrl",
                                                 "FairyCtrl",
                                                 "YLMateCtrl",
                                                 "VipController",
                                                 "AirBossCtrl",
                                                 "GemcopyCtrl",
                                                 "GuildBattleCtrl",
                                                 "HappyChargeCtrl",
                                                 "HZCopyCtrl",
                                                 "ChongBangCtrl",
                                                 "LianJiCtrl",
                                                 "InvestPlanCtr",
                                                 "YLCallActivityCtrl",
                                                 "DailyActivityCtl",
                                                 "YingLingShareController",
                                                 "ContinueLoginRewardController",
                                                 "ActiveRewardCtr",
                                                 "LevelRewardController",
                                                 "YLExchangeConroller",
                                                 "GuildBossController",
                                                 "ArenaCtl",
                                                 "DiamondRankRewardController",
                                                 "VocationAwakeCtr"};

// What a fresh login forgets before the first requests go out.
const std::vector<std::string_view> kResets = {"TaskManager.dispose",
                                               "ItemManager.dispose",
                                               "YLStartManager.dispose",
                                               "WelfareBoxManager.dispose",
                                               "ChengJiuProxy.dispose",
                                               "TuJianProxy.dispose",
                                               "WelfareManager.dispose",
                                               "PVPManager.dispose",
                                               "MSSceneManger.dispose",
                                               "BossAttackManager.dispose",
                                               "GuildManager.dispose",
                                               "MainpageMrg.dispose",
                                               "BossProxy.dispose",
                                               "VipManager.dispose",
                                               "FriendProxy.dispose",
                                               "GuildBattleMgr.dispose",
                                               "YLCallActivityManager.dispose",
                                               "Talentmanager.dispose",
                                               "YLExchangeConroller.dispose",
                                               "VillageMgr.dispose",
                                               "ArenaManager.dispose"};

// The first requests of the features; a name without an operation only makes the
// controller (its handlers must be there before any answer of the run).
const std::vector<std::string_view> kFirstRequests = {"MinorController.requestAllCopyInfo",
                                                      "VipManager.requstVipInfo",
                                                      "ItemController.initItem",
                                                      "Tujian2Ctrl.req_info",
                                                      "CaveCtrl.reqCaveInfo",
                                                      "VillageCtrl",
                                                      "GemcopyCtrl.reqAutoInfo",
                                                      "InvestPlanCtr.getInvestCfgInfo",
                                                      "WelfareRequest.reqCZAwardInfo",
                                                      "HappyChargeCtrl.requestAwardItem",
                                                      "GuildController.init",
                                                      "PVPController.init",
                                                      "WelfareController",
                                                      "WelfareRequest.init",
                                                      "EconomyControal.initEconomy",
                                                      "YLStartController.initMercInfo",
                                                      "YLZhaoHuanController.InitServerData",
                                                      "DailyAwardCtr.requestAwardInfo",
                                                      "TaskController.init",
                                                      "MailSocketCtrl.init",
                                                      "BossAttackController.init",
                                                      "BossRequest.isOpenNewRequest",
                                                      "InviteRequest.getInviteDataReq",
                                                      "ChengJiuRequest.requestInitData",
                                                      "SysController.reqTypeValue(1)",
                                                      "SysController.reqTypeValue(2)",
                                                      "SysController.requestNotice",
                                                      "SkillCtrl.reqeustSkillInfo",
                                                      "FriendRequest.requestFriendList",
                                                      "HappyChargeCtrl.initHappyCharge",
                                                      "LianJiCtrl.requestLianJiInfo",
                                                      "ContinueLoginRewardController.toGetRewardInfos",
                                                      "TalentController.toGetTalentList",
                                                      "VocationAwakeCtr.toGetVocationAwakeList",
                                                      "GuildController.toGetBuildNotic(5)",
                                                      "YLExchangeConroller.toFresh(1)",
                                                      "ArenaCtl.init",
                                                      "GuildBossController.toGetOrSetIndex(1, 0)",
                                                      "GuildBossController.toGetServerBossInfo",
                                                      "MarketCtrl.toGetMarketCfgList",
                                                      "ChongBangCtrl.getServerChongbangCfg"};

// The default content's own requests, after the home page has been asked for.
const std::vector<std::string_view> kDefaultRequests = {
    "ActiveRewardCtr.toGetRewardBagList", "ActiveRewardCtr.toGetActiveList",  "InvestPlanCtr.toGetInvestPlanInfoList",
    "TitleCtrl.toGetUserTitle",           "TitleCtrl.toGetTitleRank",         "TalentController.toGetTalentList",
    "HZCopyCtrl.toGetTimeAndCD",          "HZCopyCtrl.toGetYingLingDianInfo", "VocationAwakeCtr.toGetVocationAwakeList",
    "MainpageCtrl.toGetZhengRong"};

bool known(std::string_view name) {
    for (const auto* list : {&kRegistry, &kResets, &kFirstRequests, &kDefaultRequests})
        for (std::string_view n : *list)
            if (n == name) return true;
    return false;
}

// The operations of the main screen and the libraries before it.
MainHooks::Table ownSteps() {
    using common::uiComponents::manager::TipsManager;
    using Module::mainpage::controller::MainpageCtrl;
    using Module::sysTips::SysController;
    MainHooks::Table t;
    t["MainContentCtrl"] = [] { MainContentCtrl::getInstance(); };
    t["MainpageCtrl"] = [] { MainpageCtrl::getInstance(); };
    t["MainpageMrg.dispose"] = [] { Module::mainpage::controller::MainpageMrg::getInstance()->dispose(); };
    t["MainpageCtrl.toGetZhengRong"] = [] { MainpageCtrl::getInstance()->toGetZhengRong(); };
    t["SaleTip"] = [] { TipsManager::regist<Module::sysTips::tips::SaleTip>(); };
    t["TextTip"] = [] { TipsManager::regist<Module::sysTips::tips::TextTip>(); };
    t["TestContentCtrl"] = [] { Module::testcontent::controller::TestContentCtrl::getInstance(); };
    t["PlaySoundEffect"] = [] { common::controler::PlaySoundEffect::onRegist(); };
    t["CommonFlutterEffect"] = [] { common::controler::CommonFlutterEffect::onRegist(); };
    t["FlutterWordEffect"] = [] { common::controler::FlutterWordEffect::onRegist(); };
    t["RoleMediator"] = [] { GameBase::role::RoleMediator::instance()->onRegist(); };
    t["VipController"] = [] { GameBase::vip::controller::VipController::getInstance(); };
    t["VipManager.dispose"] = [] { GameBase::vip::model::VipManager::getInstance()->dispose(); };
    t["VipManager.requstVipInfo"] = [] { GameBase::vip::model::VipManager::getInstance()->requstVipInfo(); };
    t["EconomyControal.initEconomy"] = [] { Module::Economy::EconomyControal::getInstance()->initEconomy(); };
    t["DailyAwardCtr.requestAwardInfo"] = [] {
        GameBase::LoginAward::control::DailyAwardCtr::getInstance()->requestAwardInfo();
    };
    t["SysController.reqTypeValue(1)"] = [] { SysController::getInstance().reqTypeValue(1); };
    t["SysController.reqTypeValue(2)"] = [] { SysController::getInstance().reqTypeValue(2); };
    t["SysController.requestNotice"] = [] { SysController::getInstance().requestNotice(); };
    return t;
}

std::set<std::string, std::less<>>& reportedMissing() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

MainHooks::Table& MainHooks::table() {
    static Table steps = ownSteps();
    return steps;
}

void MainHooks::install(std::string_view name, Step step) {
    if (!known(name)) throw runtime::ArgumentError("no main-screen step is named " + std::string(name));
    auto& steps = table();
    auto found = steps.find(name);
    if (found != steps.end()) {
        found->second = std::move(step);
        return;
    }
    steps.emplace(std::string(name), std::move(step));
}

bool MainHooks::installed(std::string_view name) {
    auto found = table().find(name);
    return found != table().end() && found->second;
}

const std::vector<std::string_view>& MainHooks::names(List list) {
    switch (list) {
        case List::Registry: return kRegistry;
        case List::Resets: return kResets;
        case List::FirstRequests: return kFirstRequests;
        case List::DefaultRequests: break;
    }
    return kDefaultRequests;
}

void MainHooks::run(List list) {
    const auto& steps = table();
    for (std::string_view name : names(list)) {
        auto found = steps.find(name);
        if (found == steps.end() || !found->second) {
            if (reportedMissing().emplace(name).second)
                Log::Add("main screen: nothing installed for " + std::string(name), Log::WARN);
            continue;
        }
        try {
            found->second();
        } catch (const std::exception& e) {
            Log::Add("main screen: " + std::string(name) + " failed: " + e.what(), Log::ERROR);
        }
    }
}

std::vector<std::string_view> MainHooks::missing() {
    std::vector<std::string_view> result;
    std::set<std::string_view> seen;
    for (List list : {List::Registry, List::Resets, List::FirstRequests, List::DefaultRequests})
        for (std::string_view name : names(list))
            if (!installed(name) && seen.insert(name).second) result.push_back(name);
    return result;
}

}  // namespace GameBase::Main::controller
