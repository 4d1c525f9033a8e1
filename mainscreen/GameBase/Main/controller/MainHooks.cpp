/*
 * Runs the main screen's start-up work from four fixed lists of steps, finding the operation of
 * each step in one shared table. The table starts with the operations of ownSteps; install adds or
 * replaces others, and append puts labelled extras behind a list. run goes through a list in order
 * and logs steps that have no operation or that fail, so one feature's failure does not hold back
 * the next. names and missing read the same lists without running anything. The table has no lock,
 * so calls from several threads must not overlap.
 */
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
const std::vector<MainStep> kRegistry = {
    MainStep::MainContentCtrl,
    MainStep::TestContentCtrl,
    MainStep::TitleCtrl,
    MainStep::GuildContentCtrl,
    MainStep::PVPContentCtrl,
    MainStep::CopyContentCtrl,
    MainStep::ChatViewCtr,
    MainStep::BossAttackContentCtrl,
    MainStep::TaskMediator,
    MainStep::YLSelectCtrl,
    MainStep::MainpageCtrl,
    MainStep::EquipCtrl,
    MainStep::TreasureCtrl,
    MainStep::MarketCtrl,
    MainStep::SmShopCtrl,
    MainStep::EquipComposeCtrl,
    MainStep::YLZiLiaoCtrl,
    MainStep::Tujian2Ctrl,
    MainStep::YLCailiaoCtrl,
    MainStep::EmblemCtrl,
    MainStep::YLShengJiCtrl,
    MainStep::YLCPCtrl,
    MainStep::YLZhuanZhiCtrl,
    MainStep::BossControler,
    MainStep::WelfareCtrl,
    MainStep::WelfareBoxCtrl,
    MainStep::YLZhaoHuanController,
    MainStep::TradeCtrl,
    MainStep::TuJianControl,
    MainStep::ChengJiuControl,
    MainStep::FriendControler,
    MainStep::StoryCtrl,
    MainStep::YLSeeOtherCtrl,
    MainStep::YLDeliverCtrl,
    MainStep::YLAdvanceCtrl,
    MainStep::SaleTip,
    MainStep::TextTip,
    MainStep::PlaySoundEffect,
    MainStep::CommonFlutterEffect,
    MainStep::FlutterWordEffect,
    MainStep::MailViewCtrl,
    MainStep::SettingViewCtrl,
    MainStep::InviteController,
    MainStep::RoleMediator,
    MainStep::GemCtrl,
    MainStep::RankCtrl,
    MainStep::SkillCtrl,
    MainStep::RaidersCtrl,
    MainStep::ChatWorldCtrl,
    MainStep::FairyCtrl,
    MainStep::YLMateCtrl,
    MainStep::VipController,
    MainStep::AirBossCtrl,
    MainStep::GemcopyCtrl,
    MainStep::GuildBattleCtrl,
    MainStep::HappyChargeCtrl,
    MainStep::HZCopyCtrl,
    MainStep::ChongBangCtrl,
    MainStep::LianJiCtrl,
    MainStep::InvestPlanCtr,
    MainStep::YLCallActivityCtrl,
    MainStep::DailyActivityCtl,
    MainStep::YingLingShareController,
    MainStep::ContinueLoginRewardController,
    MainStep::ActiveRewardCtr,
    MainStep::LevelRewardController,
    MainStep::YLExchangeConroller,
    MainStep::GuildBossController,
    MainStep::ArenaCtl,
    MainStep::DiamondRankRewardController,
    MainStep::VocationAwakeCtr};

// What a fresh login forgets before the first requests go out.
const std::vector<MainStep> kResets = {
    MainStep::TaskManager_dispose,
    MainStep::ItemManager_dispose,
    MainStep::YLStartManager_dispose,
    MainStep::WelfareBoxManager_dispose,
    MainStep::ChengJiuProxy_dispose,
    MainStep::TuJianProxy_dispose,
    MainStep::WelfareManager_dispose,
    MainStep::PVPManager_dispose,
    MainStep::MSSceneManger_dispose,
    MainStep::BossAttackManager_dispose,
    MainStep::GuildManager_dispose,
    MainStep::MainpageMrg_dispose,
    MainStep::BossProxy_dispose,
    MainStep::VipManager_dispose,
    MainStep::FriendProxy_dispose,
    MainStep::GuildBattleMgr_dispose,
    MainStep::YLCallActivityManager_dispose,
    MainStep::Talentmanager_dispose,
    MainStep::YLExchangeConroller_dispose,
    MainStep::VillageMgr_dispose,
    MainStep::ArenaManager_dispose};

// The first requests of the features; a name without an operation only makes the
// controller (its handlers must be there before any answer of the run).
const std::vector<MainStep> kFirstRequests = {
    MainStep::MinorController_requestAllCopyInfo,
    MainStep::VipManager_requstVipInfo,
    MainStep::ItemController_initItem,
    MainStep::Tujian2Ctrl_req_info,
    MainStep::CaveCtrl_reqCaveInfo,
    MainStep::VillageCtrl,
    MainStep::GemcopyCtrl_reqAutoInfo,
    MainStep::InvestPlanCtr_getInvestCfgInfo,
    MainStep::WelfareRequest_reqCZAwardInfo,
    MainStep::HappyChargeCtrl_requestAwardItem,
    MainStep::GuildController_init,
    MainStep::PVPController_init,
    MainStep::WelfareController,
    MainStep::WelfareRequest_init,
    MainStep::EconomyControal_initEconomy,
    MainStep::YLStartController_initMercInfo,
    MainStep::YLZhaoHuanController_InitServerData,
    MainStep::DailyAwardCtr_requestAwardInfo,
    MainStep::TaskController_init,
    MainStep::MailSocketCtrl_init,
    MainStep::BossAttackController_init,
    MainStep::BossRequest_isOpenNewRequest,
    MainStep::InviteRequest_getInviteDataReq,
    MainStep::ChengJiuRequest_requestInitData,
    MainStep::SysController_reqTypeValue_1,
    MainStep::SysController_reqTypeValue_2,
    MainStep::SysController_requestNotice,
    MainStep::SkillCtrl_reqeustSkillInfo,
    MainStep::FriendRequest_requestFriendList,
    MainStep::HappyChargeCtrl_initHappyCharge,
    MainStep::LianJiCtrl_requestLianJiInfo,
    MainStep::ContinueLoginRewardController_toGetRewardInfos,
    MainStep::TalentController_toGetTalentList,
    MainStep::VocationAwakeCtr_toGetVocationAwakeList,
    MainStep::GuildController_toGetBuildNotic_5,
    MainStep::YLExchangeConroller_toFresh_1,
    MainStep::ArenaCtl_init,
    MainStep::GuildBossController_toGetOrSetIndex_1_0,
    MainStep::GuildBossController_toGetServerBossInfo,
    MainStep::MarketCtrl_toGetMarketCfgList,
    MainStep::ChongBangCtrl_getServerChongbangCfg};

// The default content's own requests, after the home page has been asked for.
const std::vector<MainStep> kDefaultRequests = {
    MainStep::ActiveRewardCtr_toGetRewardBagList,
    MainStep::ActiveRewardCtr_toGetActiveList,
    MainStep::InvestPlanCtr_toGetInvestPlanInfoList,
    MainStep::TitleCtrl_toGetUserTitle,
    MainStep::TitleCtrl_toGetTitleRank,
    MainStep::TalentController_toGetTalentList,
    MainStep::HZCopyCtrl_toGetTimeAndCD,
    MainStep::HZCopyCtrl_toGetYingLingDianInfo,
    MainStep::VocationAwakeCtr_toGetVocationAwakeList,
    MainStep::MainpageCtrl_toGetZhengRong};

// The operations of the main screen and the libraries before it.
std::map<MainStep, MainHooks::Step> ownSteps() {
    using common::uiComponents::manager::TipsManager;
    using Module::mainpage::controller::MainpageCtrl;
    using Module::sysTips::SysController;
    // Filling the table starts nothing: the getInstance calls sit inside the lambdas and happen
    // only when a step is run.
    std::map<MainStep, MainHooks::Step> t;
    // Getting the instance is the whole step here, because the constructor of MainContentCtrl
    // subscribes to the content events. Its early place in the registry means that it listens
    // before later steps run.
    t[MainStep::MainContentCtrl] = [] { MainContentCtrl::getInstance(); };
    t[MainStep::MainpageCtrl] = [] { MainpageCtrl::getInstance(); };
    t[MainStep::MainpageMrg_dispose] = [] { Module::mainpage::controller::MainpageMrg::getInstance()->dispose(); };
    t[MainStep::MainpageCtrl_toGetZhengRong] = [] { MainpageCtrl::getInstance()->toGetZhengRong(); };
    // The tip kinds and effects are registered by type or static call, so these steps need no
    // controller instance.
    t[MainStep::SaleTip] = [] { TipsManager::regist<Module::sysTips::tips::SaleTip>(); };
    t[MainStep::TextTip] = [] { TipsManager::regist<Module::sysTips::tips::TextTip>(); };
    t[MainStep::TestContentCtrl] = [] { Module::testcontent::controller::TestContentCtrl::getInstance(); };
    t[MainStep::PlaySoundEffect] = [] { common::controler::PlaySoundEffect::onRegist(); };
    t[MainStep::CommonFlutterEffect] = [] { common::controler::CommonFlutterEffect::onRegist(); };
    t[MainStep::FlutterWordEffect] = [] { common::controler::FlutterWordEffect::onRegist(); };
    t[MainStep::RoleMediator] = [] { GameBase::role::RoleMediator::instance()->onRegist(); };
    t[MainStep::VipController] = [] { GameBase::vip::controller::VipController::getInstance(); };
    t[MainStep::VipManager_dispose] = [] { GameBase::vip::model::VipManager::getInstance()->dispose(); };
    t[MainStep::VipManager_requstVipInfo] = [] { GameBase::vip::model::VipManager::getInstance()->requstVipInfo(); };
    t[MainStep::EconomyControal_initEconomy] = [] { Module::Economy::EconomyControal::getInstance()->initEconomy(); };
    t[MainStep::DailyAwardCtr_requestAwardInfo] = [] {
        GameBase::LoginAward::control::DailyAwardCtr::getInstance()->requestAwardInfo();
    };
    // A step takes no arguments, so each value asked for is a step of its own: one sends 1, the
    // next sends 2.
    t[MainStep::SysController_reqTypeValue_1] = [] { SysController::getInstance().reqTypeValue(1); };
    t[MainStep::SysController_reqTypeValue_2] = [] { SysController::getInstance().reqTypeValue(2); };
    t[MainStep::SysController_requestNotice] = [] { SysController::getInstance().requestNotice(); };
    return t;
}

// Shared by all lists and kept for the life of the program, so a step without an operation is
// reported once, however often its list is run.
std::set<MainStep>& reportedMissing() {
    static std::set<MainStep> steps;
    return steps;
}

// Keeps a failing step from ending the run. The label goes into the log line, since the exception
// text alone does not tell which step it came from.
void runGuarded(std::string_view label, const MainHooks::Step& step) {
    try {
        // Only exceptions derived from std::exception are caught; anything else thrown by a step
        // leaves run as well.
        step();
    } catch (const std::exception& e) {
        Log::Add("main screen: " + std::string(label) + " failed: " + e.what(), Log::ERROR);
    }
}

}  // namespace

// The texts come from the same VELMORA_MAIN_STEPS list that stepNamed reads, so a label given here
// can be turned back into its step there.
std::string_view label(MainStep step) {
    switch (step) {
// Each entry of the step list becomes one case. There is no default, which lets a compiler warn
// about an enum value without a label.
#define VELMORA_MAIN_STEP_LABEL(id, text) \
    case MainStep::id: return text;
        VELMORA_MAIN_STEPS(VELMORA_MAIN_STEP_LABEL)
#undef VELMORA_MAIN_STEP_LABEL
    }
    // Reached only by a value that has no entry in the step list, such as a number cast to
    // MainStep.
    return "?";
}

// Compares with each text in turn, so the match is exact, including upper and lower case. An
// unknown name gives an empty optional, which the caller has to check.
std::optional<MainStep> stepNamed(std::string_view name) {
#define VELMORA_MAIN_STEP_NAMED(id, text) \
    if (name == text) return MainStep::id;
    VELMORA_MAIN_STEPS(VELMORA_MAIN_STEP_NAMED)
#undef VELMORA_MAIN_STEP_NAMED
    return std::nullopt;
}

// A static inside the function is built at first use, so install and append also work when called
// from another file's static initialisation.
MainHooks::Table& MainHooks::table() {
    // The extras start empty; the main screen's own steps are in place before the first install
    // can reach the table.
    static Table steps{ownSteps(), {}};
    return steps;
}

// The last operation wins, also over one from ownSteps. Installing an empty operation switches the
// step off: installed then says false and run skips it.
void MainHooks::install(MainStep step, Step operation) { table().steps[step] = std::move(operation); }

// Labels are unique within a list, so appending twice does not run the work twice. After "a", "b"
// and again "a", the order is still "a", "b", with "a" holding the new operation.
void MainHooks::append(List list, std::string label, Step operation) {
    auto& extras = table().extras[list];
    for (Extra& extra : extras) {
        // The same label in another list is a separate extra, because only this list's extras are
        // searched.
        if (extra.label != label) continue;
        extra.step = std::move(operation);
        return;
    }
    extras.push_back({std::move(label), std::move(operation)});
}

bool MainHooks::installed(MainStep step) {
    auto found = table().steps.find(step);
    // An entry alone is not enough: it may hold an empty operation, which cannot be called.
    return found != table().steps.end() && found->second;
}

// Returns a reference to a constant list, so callers can loop over it without a copy and cannot
// change the order.
const std::vector<MainStep>& MainHooks::steps(List list) {
    switch (list) {
        case List::Registry: return kRegistry;
        case List::Resets: return kResets;
        case List::FirstRequests: return kFirstRequests;
        // Leaves the switch for the return below it, so that every path out of the function gives
        // a list.
        case List::DefaultRequests: break;
    }
    return kDefaultRequests;
}

// Gives the order in which run would go, with the extras last. Steps without an operation are
// named too. The views of extras point into the table's strings, so use them before anything is
// appended to that list.
std::vector<std::string_view> MainHooks::names(List list) {
    std::vector<std::string_view> result;
    for (MainStep step : steps(list)) result.push_back(label(step));
    // Looked up with find, since indexing would add an empty entry for a list that has no extras.
    auto found = table().extras.find(list);
    if (found != table().extras.end())
        for (const Extra& extra : found->second) result.push_back(extra.label);
    return result;
}

void MainHooks::run(List list) {
    for (MainStep step : steps(list)) {
        // Looked up each time: a step may install another.
        auto found = table().steps.find(step);
        // A missing entry and an empty operation are treated alike: a warning, then the next step.
        if (found == table().steps.end() || !found->second) {
            // insert reports true only for a step not seen before, which limits the warning to the
            // first time.
            if (reportedMissing().insert(step).second)
                Log::Add("main screen: nothing installed for " + std::string(label(step)), Log::WARN);
            continue;
        }
        // The copy keeps the operation alive while it runs, even if it installs a new one for its
        // own step and so replaces the table's entry.
        Step operation = found->second;
        runGuarded(label(step), operation);
    }
    // Looked up after the steps, so an extra that a step has just appended still runs in this
    // pass.
    auto found = table().extras.find(list);
    if (found == table().extras.end()) return;
    // Extras run from a copy, because one of them may append to this list and move its elements.
    // What it appends waits for the next run.
    std::vector<Extra> extras = found->second;
    for (const Extra& extra : extras)
        if (extra.step) runGuarded(extra.label, extra.step);
}

// Gives the steps that run would skip, in list order and each once. Extras are not looked at, and
// nothing is logged or marked as reported.
std::vector<MainStep> MainHooks::missing() {
    std::vector<MainStep> result;
    // Some steps stand in two lists: TalentController_toGetTalentList is in both the first and the
    // default requests, yet appears once in the result.
    std::set<MainStep> seen;
    for (List list : {List::Registry, List::Resets, List::FirstRequests, List::DefaultRequests})
        for (MainStep step : steps(list))
            if (!installed(step) && seen.insert(step).second) result.push_back(step);
    return result;
}

}  // namespace GameBase::Main::controller
