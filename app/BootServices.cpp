#include "app/BootServices.h"

#include "app/FeatureModules.h"
#include "app/Game.h"
#include "battle/GameBase/MinorFight/MainScreenSteps.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorSceneControllerAnswers.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/SkillMgr/Model/HeroSkillRowsAnswers.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/view/LogView.h"
#include "core/GameBase/RenderMgr/RenderManage.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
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
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/native/SkylarkANEExtension.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"
#include "mainscreen/GameBase/Main/view/MainViewBattleAsks.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/MainScreenStops.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/NativeApplication.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace app {
namespace {

// Above the engine's own listener on the native stage, so the frame clock runs first.
constexpr int FRAME_CLOCK_PRIORITY = 100;

void installChannelSdk() {
    using GameBase::platform::PlatformSDK;
    auto& channel = GameBase::StartGame::UpdateLoading::channelSdk;
    channel.createSDK = [] { PlatformSDK::getInstance().createSDK(); };
    channel.setLogFunc = [](std::function<void(const std::string&)> f) {
        PlatformSDK::getInstance().setLogFunc(std::move(f));
    };
    channel.spicialCall = [](const std::string& name) { (void)PlatformSDK::getInstance().spicialCall(name); };
    channel.updateVersion = [] { PlatformSDK::getInstance().updateVersion(); };
    channel.showExitAlert = [] { return PlatformSDK::getInstance().showExitAlert(); };
    GameBase::LoadMgr::FileLoader::osAssetsFilePath = &PlatformSDK::toOSAssetsFilePath;
}

int32_t setting(const std::string& key) {
    return Module::setting::model::SettingManager::getInstance().getSettingValue(key);
}

void installLifeCycleNeighbours() {
    using common::uiComponents::Alert;
    auto& n = common::Events::GlobalEventCenter::neighbours;
    auto sdk = [] { return &GameBase::platform::PlatformSDK::getInstance(); };
    n.engine = [] { return StageManager::StageProxy::engine(); };
    n.fileLoader = [] {
        return static_cast<runtime::EventDispatcher*>(GameBase::LoadMgr::FileLoader::getInstance().get());
    };
    n.osType = [] { return Config::ConfigManager::OSType; };
    n.text = &Config::LanguageConfig::Get;
    n.log = &GameBase::Log::controller::Log::Add;
    n.sdkSpecialCall = [sdk](const std::string& name) { (void)sdk()->spicialCall(name); };
    n.sdkAppActive = [sdk] { sdk()->onAppActive(); };
    n.sdkAppDeActive = [sdk] { sdk()->onAppDeActive(); };
    n.sdkShowExitAlert = [sdk] { return sdk()->showExitAlert(); };
    n.clearNotification = [] { GameBase::NEMgr::NotificationMgr::getInstance().clearNotification(); };
    n.setBackNotify = [] { GameBase::backNotify::cotroller::NotifyCtrl::getInstance().setBackNotify(); };
    GameBase::NEMgr::NotificationMgr::isGameActive = [] { return GameShell::isActivate; };
    n.settingValue = &setting;
    n.soundStart = [] { GameBase::SoundMgr::SoundMgr::getInstance().start(); };
    n.soundStop = [] { GameBase::SoundMgr::SoundMgr::getInstance().stop(); };
    n.socketClose = [] { Socket::CustomSocket::getInstance().close(); };
    n.socketMonitor = [] { Socket::CustomSocket::getInstance().socketMonitor(); };
    n.loginProgress = [] { return GameBase::Login::controller::LoginController::LoginProgress; };
    n.clearStackTexture = [] { GameBase::AssetsMgr::GAssetsMgr::getInstance()->clearStackTexture(); };
    n.reStartGame = &Game::reStartGame;
    n.showAlert = [](const std::string& text) { Alert::show(text, Alert::OK, nullptr, false, 370, 200); };
    n.askExit = [](const std::string& text, std::function<void(int32_t)> answer) {
        Alert::CloseHandler closed;
        if (answer) closed = [answer = std::move(answer)](common::uiComponents::CloseEvent* event) { answer(event->detail); };
        Alert::show(text, Alert::YES + Alert::NO, std::move(closed), true, 370, 200);
    };
}

// The core's system values reach the tips and the hero roster's vocation lines.
void installHeroNeighbours() {
    using GameBase::GameMain::Model::EntryMgr;
    EntryMgr::showTip = [](const std::string& name, const runtime::Value& data, bool modal, double x, double y) {
        common::uiComponents::manager::TipsManager::show(name, data, modal, x, y);
    };
    EntryMgr::vocationGroups = [] {
        std::vector<EntryMgr::VocationGroup> groups;
        for (const auto& [key, row] : Module::YingLingNew::Start::model::YLStartManager::getInstance()->getZhuanZhiVo())
            groups.push_back({key, std::vector<int32_t>(row->gvocations.begin(), row->gvocations.end())});
        return groups;
    };
    // A hero among the rewards opens its details as a table hero.
    Module::sysTips::tips::AwardTip3::openHeroInfo = [](int32_t cfgId) {
        Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(cfgId, 0);
    };
}

// System value 77 opens the module load queue's loading mask.
void installWindowNeighbours() {
    using GameBase::GameMain::Model::EntryMgr;
    EntryMgr::setLoadMask = [](bool open) { GameBase::WindowMgr::view::ModuleBaseView::OPEN_LOAD_MASK = open; };
    // Values read before this hook existed keep their decision.
    if (EntryMgr::_IsCfgInited) EntryMgr::setLoadMask(EntryMgr::getInstance()->loadMaskOpen());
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

// The alert hands back a copy of the labels, as the stamina offers expect.
void installStaminaNeighbours() {
    using common::uiComponents::Alert;
    using GameBase::GameMain::Model::EnergyBuyMgr;
    EnergyBuyMgr::neighbours.showAlert = [](const std::string& text, int32_t flags, EnergyBuyMgr::CloseHandler onClose,
                                            bool modal, double width, double height, const runtime::Value& labels) {
        Alert::CloseHandler closed;
        if (onClose) {
            closed = [onClose = std::move(onClose)](common::uiComponents::CloseEvent* event) {
                EnergyBuyMgr::AlertClose answer{event->detail, event->param.isMap() ? event->param : runtime::Value()};
                onClose(&answer);
            };
        }
        Alert::show(text, flags, std::move(closed), modal, static_cast<int32_t>(width), static_cast<int32_t>(height),
                    labels.isMap() ? labels : runtime::Value::null());
    };
    EnergyBuyMgr::neighbours.vipLevel = [] {
        auto vip = GameBase::vip::model::VipManager::existing();
        return vip ? vip->vipLev() : 0;
    };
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
    // The main screen's tour stops come first; each feature's module adds its own after them.
    tour::installMainScreenStops();
    installFeatureModules();
}

void installBootServices(runtime::Stage& nativeStage) {
    using GameBase::Log::controller::Log;
    Log::writeLog = &GameBase::Log::controller::LoaderLogFile::write;
    Log::viewFactory = &GameBase::Log::view::LogView::make;
    runtime::setUncaughtHandler([](const std::string& line) {
        Log::Add(line, Log::ERROR);
        runtime::trace(line);
    });
    GameBase::RenderMgr::RenderManage::hookFrameClock();
    Socket::CustomSocket::installForControllers();
    native::registerSkylarkANE();
    installChannelSdk();
    common::BaseData::BitArray::setTextLookup(&Config::LanguageConfig::textOrNumber);
    common::Time::setStageFrameRateSource([] { return StageManager::StageProxy::FrameRate; });
    nativeStage.addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener([](runtime::Event*) {
                                     common::Time::GlobalEnterFrame::onNativeFrame();
                                 }),
                                 FRAME_CLOCK_PRIORITY);
    installLifeCycleNeighbours();
    installStaminaNeighbours();
    installReminderNeighbours();
    GameBase::SoundMgr::SoundMgr::settingValue = &setting;
    common::controler::PlaySoundEffect::playEffect = [](const runtime::Value& key) {
        GameBase::SoundMgr::SoundMgr::getInstance().playEffect(key);
    };
    GameShell::rootClass = engine::core::Engine::RootClass::of<Game>("Game");
    installHeroNeighbours();
    installWindowNeighbours();
    installAwardNeighbours();
    installLoginNeighbours();
    installMainScreenSteps();
    installSysNeighbours();
    installLoginScreenNeighbours();
    // The main screen asks the battle for the dungeon under way and its dispatcher.
    common::Seams::Seam<GameBase::Main::view::MainViewBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainViewBattleAnswers>());
    common::Seams::Seam<Module::mainpage::controller::MainpageBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainpageBattleAnswers>());
    common::Seams::Seam<GameBase::MinorFight::view::MinorSceneControllerAsks>::provide(
        std::make_shared<GameBase::MinorFight::controller::MinorSceneControllerAnswers>());
    common::Seams::Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::provide(
        std::make_shared<GameBase::SkillMgr::Model::HeroSkillRowsAnswers>());
}

}  // namespace app
