#include "app/BootServices.h"

#include "app/CopyResultNeighbours.h"
#include "app/FeatureModules.h"
#include "app/Game.h"
#include "app/HeroDetailsNeighbours.h"
#include "app/MainpageNeighbours.h"
#include "app/VipNeighbours.h"
#include "battle/GameBase/MinorFight/MainScreenSteps.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "core/Answers/BitArrayTextAnswers.h"
#include "core/Answers/GlobalEventCenterCoreAnswers.h"
#include "core/Answers/PlaySoundEffectAnswers.h"
#include "core/Answers/StageFrameRateAnswers.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoaderChannelAsks.h"
#include "core/GameBase/Log/controller/LoaderLogFileAnswers.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "core/GameBase/Log/view/LogViewAnswers.h"
#include "core/GameBase/RenderMgr/RenderManage.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "core/GameShell.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/Module/Copy/Entry/model/CopyVo.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "login/Answers/FileLoaderChannelAnswers.h"
#include "login/Answers/GlobalEventCenterLoginAnswers.h"
#include "login/Answers/UpdateLoadingAnswers.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/native/SkylarkANEExtension.h"
#include "mainscreen/Answers/EnergyBuyMgrVipAnswers.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Answers/GlobalEventCenterNetAnswers.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrVipAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/NativeApplication.h"
#include "services/common/BaseData/BitArrayAsks.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/GlobalEventCenterCoreAsks.h"
#include "services/common/Events/GlobalEventCenterGameAsks.h"
#include "services/common/Events/GlobalEventCenterLoginAsks.h"
#include "services/common/Events/GlobalEventCenterNetAsks.h"
#include "services/common/Events/GlobalEventCenterUiAsks.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRateAsks.h"
#include "services/common/controler/PlaySoundEffectAsks.h"
#include "ui/Answers/EnergyBuyMgrUiAnswers.h"
#include "ui/Answers/EntryMgrUiAnswers.h"
#include "ui/Answers/GlobalEventCenterUiAnswers.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace app {
namespace {

// Above the engine's own listener on the native stage, so the frame clock runs first.
constexpr int FRAME_CLOCK_PRIORITY = 100;

int32_t setting(const std::string& key) {
    return Module::setting::model::SettingManager::getInstance().getSettingValue(key);
}

// The program restarts the game after a long time away and leaves on the exit answer.
struct LifeCycleGameAnswers : common::Events::GlobalEventCenterGameAsks {
    void reStartGame(uint32_t timeAway) override { Game::reStartGame(timeAway); }
    void exitApplication() override { runtime::NativeApplication::instance().exit(0); }
};

// What the earlier libraries ask of the life cycle's answering libraries and the program.
void provideLifeCycleAnswers() {
    using common::Seams::Seam;
    Seam<common::Events::GlobalEventCenterCoreAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterCoreAnswers>());
    Seam<common::Events::GlobalEventCenterNetAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterNetAnswers>());
    Seam<common::Events::GlobalEventCenterLoginAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterLoginAnswers>());
    Seam<common::Events::GlobalEventCenterUiAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterUiAnswers>());
    Seam<common::Events::GlobalEventCenterGameAsks>::provide(std::make_shared<LifeCycleGameAnswers>());
    GameBase::NEMgr::NotificationMgr::isGameActive = [] { return GameShell::isActivate; };
}

void installHeroNeighbours() {
    // A hero among the rewards opens its details as a table hero.
    Module::sysTips::tips::AwardTip3::openHeroInfo = [](int32_t cfgId) {
        Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(cfgId, 0);
    };
}

// The unlock rules' tips and the module loading mask are the UI library's.
void installWindowNeighbours() {
    using GameBase::GameMain::Model::EntryMgr;
    using GameBase::GameMain::Model::EntryMgrUiAsks;
    common::Seams::Seam<EntryMgrUiAsks>::provide(std::make_shared<velmora::answers::EntryMgrUiAnswers>());
    // Values read before the answer was provided keep their decision.
    if (EntryMgr::_IsCfgInited)
        common::Seams::Seam<EntryMgrUiAsks>::ask().setLoadMask(EntryMgr::getInstance()->loadMaskOpen());
    // Server-list warnings: the warning tip once there is a tips layer, the log before.
    GameBase::Login::request::WebRequest::showWarnTip = [](const std::string& text) {
        if (!GameBase::LayerMgr::LayerMgr::TipsLayer) {
            GameBase::Log::controller::Log::Add(text, GameBase::Log::controller::Log::WARN);
            return;
        }
        common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text));
    };
}

// The award tips show items and heroes from the item and hero tables.
void installAwardNeighbours() {
    using Module::sysTips::tips::AwardRecords;
    AwardRecords::item = [](int32_t id) -> std::optional<Module::sysTips::tips::AwardItemRecord> {
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
        if (!cfg) return std::nullopt;
        return Module::sysTips::tips::AwardItemRecord{id, cfg->name, cfg->IconPath(), cfg->describe, cfg->quality,
                                                      cfg->role_cfg};
    };
    AwardRecords::hero = [](int32_t id) -> std::optional<Module::sysTips::tips::AwardHeroRecord> {
        auto vo = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(id);
        if (!vo) return std::nullopt;
        return Module::sysTips::tips::AwardHeroRecord{vo->name, vo->resId, vo->star, vo->rank};
    };
    AwardRecords::ownedCount = [](int32_t id) {
        return Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(id);
    };
    AwardRecords::attributeText = [](const std::string& name, int32_t value) {
        return Module::Item::Main::ItemManager::getInstance()->get_attri_format_3(name, value);
    };
}

// The reminders read the stamina, the VIP stamina cap and the free summons.
void installReminderNeighbours() {
    using GameBase::backNotify::model::NotifyDataMgr;
    NotifyDataMgr::neighbours.power = [] { return Module::Economy::EconomyManager::getInstance().economy().power; };
    NotifyDataMgr::neighbours.vipPowerLimit = []() -> std::optional<int32_t> {
        auto vip = GameBase::vip::model::VipManager::existing();
        if (!vip || !vip->hasInit()) return std::nullopt;
        auto privilege = vip->getCurPrivilegeByType(GameBase::vip::model::VIPTypeDefine::POWER_LIMIT_TYPE);
        if (!privilege) return std::nullopt;
        return privilege->limit;
    };
    NotifyDataMgr::neighbours.freeSummonMoments = [] {
        using Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager;
        std::vector<double> moments;
        for (const auto& kind : Module::YingLingNew::Start::model::YLStartManager::getInstance()->getZhVoArray(true))
            moments.push_back(YLZhaoHuanManager::getInstance()->GetRemainTime(kind->type));
        return moments;
    };
}

// The stamina offers are the UI library's alerts and read the main screen's VIP level.
void provideStaminaAnswers() {
    using common::Seams::Seam;
    Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::provide(
        std::make_shared<velmora::answers::EnergyBuyMgrUiAnswers>());
    Seam<GameBase::GameMain::Model::EnergyBuyMgrVipAsks>::provide(
        std::make_shared<velmora::answers::EnergyBuyMgrVipAnswers>());
}

// The scene's skill choice reaches the run controller: the turn's choices, the
// automatic mode kept for the run of the program and the opposing name.
void installBattleNeighbours() {
    using GameBase::MinorFight::controller::MinorController;
    using GameBase::MinorFight::view::MinorScene;
    MinorScene::controllerLink.setCmd = [](const MinorScene::Choices& list) {
        MinorController::getInstance()->setCmd(list);
    };
    MinorScene::controllerLink.autoHand = []() -> bool& { return MinorController::getInstance()->_isAutoHand; };
    MinorScene::controllerLink.enemyName = [] { return MinorController::getInstance()->getEnemyName(); };
    // The playback opens the one result pop-up and hands it the boss offer.
    using GameBase::MinorFight::view::ui::MinorResult;
    auto& result = GameBase::MinorFight::view::MinorViewEventCenter::resultPopup;
    result.show = &MinorResult::showResult;
    result.bossAttack = [](const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& offer) {
        if (MinorResult::hasInstance()) MinorResult::getInstance()->setBossAttackInfo(offer);
    };
    result.dispose = &MinorResult::resetInstance;
}

// The system messages' codes reach the copy catalogue, the login data and the
// copy scene (no guild or summon-event ranking yet: those codes are logged).
void installSysNeighbours() {
    using Module::sysTips::SysController;
    SysController::neighbours.copyOffer = []() -> std::optional<SysController::CopyOffer> {
        auto scenes = GameBase::MinorFight::model::MSSceneManger::getInstance();
        const auto& terms = scenes->scmd2013;
        if (!terms) return std::nullopt;
        return SysController::CopyOffer{terms->a_diamond,
                                         terms->b_add_tiems.isNull() ? 0 : terms->b_add_tiems->value, scenes->sceneId};
    };
    SysController::neighbours.noticeText = [](const std::string& json) {
        GameBase::Login::model::LoginProxy::instance()->acceptNoticeText(json);
    };
    SysController::neighbours.copySceneUp = [] {
        using GameBase::MinorFight::view::MinorScene;
        return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
    };
}

// The main window's bottom buttons ask the battle scene for the dungeon under
// way; the bosses, chat and titles install theirs when they come.
void installMainWindowNeighbours() {
    GameBase::Main::view::MainView::neighbours.sceneCopyType = []() -> int32_t {
        try {
            const auto& copy = GameBase::MinorFight::model::MSSceneManger::getInstance()->copyVo;
            return copy ? copy->type : -1;
        } catch (const runtime::Error& e) {
            runtime::trace(std::string("main window: no dungeon scene: ") + e.what());
            return -1;
        }
    };
}

// The login screens show starting heroes from the hero tables and tell why a
// server cannot be entered through the system notice.
void installLoginScreenNeighbours() {
    using GameBase::Login::view::SelectRolePic;
    SelectRolePic::heroOf = [](int32_t cfg) -> std::optional<SelectRolePic::Hero> {
        auto store = Module::YingLingNew::Start::model::YLStartManager::getInstance();
        auto init = store->getMercInitCfgVo(cfg);
        if (!init) return std::nullopt;
        SelectRolePic::Hero hero;
        hero.resId = init->resId;
        hero.star = init->star;
        hero.name = init->name;
        if (auto att = store->getAttCfgByMercId(cfg)) {
            hero.attValue = att->attValue, hero.defValue = att->defValue, hero.hpValue = att->hpValue;
            hero.attFactor = att->attFactor, hero.defFactor = att->defFactor, hero.hpFactor = att->hpFactor;
        }
        return hero;
    };
}

}  // namespace

// What the login reaches of the features that exist so far; the rest come with them.
void installLoginNeighbours() {
    auto& n = GameBase::Login::controller::LoginController::neighbours;
    n.openMainView = [] {
        using GameBase::Main::controller::MainViewCtrl;
        MainViewCtrl::getInstance()->openView(MainViewCtrl::ON_LOGIN);
    };
    n.requestEssentialData = [] { GameBase::Main::model::MainEssentialProxy::getInstance().requestEssentialData(); };
    n.dailyAward = [] { GameBase::LoginAward::control::DailyAwardCtr::getInstance()->requestAwardInfo(); };
    n.boxInfo = [] { Module::Welfare::controller::WelfareRequest::getInstance()->getBoxInfo(); };
    n.welfareInit = [] { Module::Welfare::controller::WelfareRequest::getInstance()->init(); };
    n.inviteData = [] { Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq(); };
    n.friendList = [] { Module::friend_::request::FriendRequest::instance()->requestFriendList(); };
    n.achievements = [] { Module::chengjiu::request::ChengJiuRequest::instance()->requestInitData(); };
    n.activityChests = [] { Module::activeReward::controller::ActiveRewardCtr::getInstance()->toGetRewardBagList(); };
    n.guildHelp = [] { Module::Guild::controller::GuildController::getInstance()->send1100(); };
    n.arenaInit = [] { Module::arena::controller::ArenaCtl::instance()->init(); };
    n.heroOfferRefresh = [] { Module::yingLingExchange::controller::YLExchangeConroller::getInstance()->toFresh(1); };
    n.rankRaceTable = [] { Module::chongBang::controller::ChongBangCtrl::Instance()->getServerChongbangCfg(); };
    // A bundle without the opening dungeons goes straight to the main screen.
    n.switchScene = [](int32_t scene) {
        bool known = false;
        try {
            known = GameBase::MinorFight::model::MSSceneManger::getInstance()->getCopyVo(scene) != nullptr;
        } catch (const std::exception& e) {
            runtime::trace(std::string("opening battle: dungeon tables unreadable: ") + e.what());
        }
        if (!known) return GameBase::Login::controller::LoginController::GetInstance().gotoMainView();
        GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(scene);
    };
}

void installMainScreenSteps() {
    GameBase::MinorFight::installMainScreenSteps();
    installFeatureModules();
}

void installBootServices(runtime::Stage& nativeStage) {
    using common::Seams::Seam;
    using GameBase::Log::controller::Log;
    Seam<GameBase::Log::controller::LogFileAsks>::provide(
        std::make_shared<GameBase::Log::controller::LoaderLogFileAnswers>());
    Seam<GameBase::Log::controller::LogViewAsks>::provide(std::make_shared<GameBase::Log::view::LogViewAnswers>());
    runtime::setUncaughtHandler([](const std::string& line) {
        Log::Add(line, Log::ERROR);
        runtime::trace(line);
    });
    GameBase::RenderMgr::RenderManage::hookFrameClock();
    Socket::CustomSocket::installForControllers();
    native::registerSkylarkANE();
    Seam<GameBase::StartGame::UpdateLoadingAsks>::provide(std::make_shared<velmora::answers::UpdateLoadingAnswers>());
    Seam<GameBase::LoadMgr::FileLoaderChannelAsks>::provide(
        std::make_shared<velmora::answers::FileLoaderChannelAnswers>());
    Seam<common::BaseData::BitArrayAsks>::provide(std::make_shared<velmora::answers::BitArrayTextAnswers>());
    Seam<common::Time::StageFrameRateAsks>::provide(std::make_shared<velmora::answers::StageFrameRateAnswers>());
    nativeStage.addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener([](runtime::Event*) {
                                     common::Time::GlobalEnterFrame::onNativeFrame();
                                 }),
                                 FRAME_CLOCK_PRIORITY);
    provideLifeCycleAnswers();
    provideStaminaAnswers();
    installReminderNeighbours();
    GameBase::MinorFight::view::MinorScene::settingValue = &setting;
    Seam<common::controler::PlaySoundEffectAsks>::provide(std::make_shared<velmora::answers::PlaySoundEffectAnswers>());
    GameShell::rootClass = engine::core::Engine::RootClass::of<Game>("Game");
    installHeroNeighbours();
    installHeroDetailsNeighbours();
    installMainpageNeighbours();
    installVipNeighbours();
    installWindowNeighbours();
    installAwardNeighbours();
    installLoginNeighbours();
    installBattleNeighbours();
    installCopyResultNeighbours();
    installMainScreenSteps();
    installSysNeighbours();
    installLoginScreenNeighbours();
    installMainWindowNeighbours();
}

}  // namespace app
