#include "app/BootServices.h"

#include "app/FeatureModules.h"
#include "app/Game.h"
#include "battle/GameBase/MinorFight/MainScreenSteps.h"
#include "battle/GameBase/MinorFight/controller/LoginBattleAnswers.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorSceneControllerAnswers.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SysCopyAnswers.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/SkillMgr/Model/HeroSkillRowsAnswers.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/view/LogView.h"
#include "core/GameBase/RenderMgr/RenderManage.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/SysLoginAnswers.h"
#include "login/GameBase/Login/request/WarnTipAnswers.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/NEMgr/ShellActivityAnswers.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/native/SkylarkANEExtension.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/Main/controller/LoginMainScreenAnswers.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/MainViewBattleAsks.h"
#include "mainscreen/GameBase/vip/model/VIPPrivilege.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/Economy/NotifyMainScreenAnswers.h"
#include "mainscreen/Tour/MainScreenStops.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/NativeApplication.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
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
}

// System value 77 opens the module load queue's loading mask.
void installWindowNeighbours() {
    using GameBase::GameMain::Model::EntryMgr;
    EntryMgr::setLoadMask = [](bool open) { GameBase::WindowMgr::view::ModuleBaseView::OPEN_LOAD_MASK = open; };
    // Values read before this hook existed keep their decision.
    if (EntryMgr::_IsCfgInited) EntryMgr::setLoadMask(EntryMgr::getInstance()->loadMaskOpen());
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


}  // namespace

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
    GameBase::SoundMgr::SoundMgr::settingValue = &setting;
    common::controler::PlaySoundEffect::playEffect = [](const runtime::Value& key) {
        GameBase::SoundMgr::SoundMgr::getInstance().playEffect(key);
    };
    GameShell::rootClass = engine::core::Engine::RootClass::of<Game>("Game");
    installHeroNeighbours();
    installWindowNeighbours();
    installMainScreenSteps();
    // The main screen asks the battle for the dungeon under way and its dispatcher.
    common::Seams::Seam<GameBase::Main::view::MainViewBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainViewBattleAnswers>());
    common::Seams::Seam<Module::mainpage::controller::MainpageBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainpageBattleAnswers>());
    common::Seams::Seam<GameBase::MinorFight::view::MinorSceneControllerAsks>::provide(
        std::make_shared<GameBase::MinorFight::controller::MinorSceneControllerAnswers>());
    common::Seams::Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::provide(
        std::make_shared<GameBase::SkillMgr::Model::HeroSkillRowsAnswers>());
    // What the system messages, the login and its reminders ask of the
    // libraries after them; the features provide theirs from their modules.
    using common::Seams::Seam;
    Seam<Module::sysTips::SysCopyAsks>::provide(std::make_shared<GameBase::MinorFight::model::SysCopyAnswers>());
    Seam<Module::sysTips::SysLoginAsks>::provide(std::make_shared<GameBase::Login::model::SysLoginAnswers>());
    Seam<GameBase::Login::request::WebRequestAsks>::provide(
        std::make_shared<GameBase::Login::request::WarnTipAnswers>());
    Seam<GameBase::NEMgr::NotificationMgrAsks>::provide(std::make_shared<GameBase::NEMgr::ShellActivityAnswers>());
    Seam<GameBase::Login::controller::LoginMainScreenAsks>::provide(
        std::make_shared<GameBase::Main::controller::LoginMainScreenAnswers>());
    Seam<GameBase::Login::controller::LoginBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::controller::LoginBattleAnswers>());
    Seam<GameBase::backNotify::model::NotifyMainScreenAsks>::provide(
        std::make_shared<Module::Economy::NotifyMainScreenAnswers>());
}

}  // namespace app
