/*
 * Lets earlier libraries use later ones without including them: the earlier one declares an
 * interface of questions, and this code puts a later library's implementation into the matching
 * Seam, from which ask() fetches it. installBootServices does the wiring from top to bottom,
 * starting with the log and ending with the answers for battle, login and notifications. Part of
 * the way through it calls installMainScreenSteps, which runs the feature modules, so what a
 * module can rely on at that moment depends on where a line stands in the sequence.
 */
#include "app/BootServices.h"

#include "app/FeatureModules.h"
#include "app/Game.h"
#include "app/HeadlessBattle.h"
#include "battle/GameBase/MinorFight/MainScreenSteps.h"
#include "battle/GameBase/MinorFight/controller/LoginBattleAnswers.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorSceneControllerAnswers.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SysCopyAnswers.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/HeroSkillRowsAnswers.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Answers/BitArrayTextAnswers.h"
#include "core/Answers/GlobalEventCenterCoreAnswers.h"
#include "core/Answers/PlaySoundEffectAnswers.h"
#include "core/Answers/StageFrameRateAnswers.h"
#include "core/Answers/StageProxyAnswers.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgrUiAsks.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/FileLoaderChannelAsks.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/Log/controller/LoaderLogFileAnswers.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/LogViewAsks.h"
#include "core/GameBase/Log/view/LogView.h"
#include "core/GameBase/Log/view/LogViewAnswers.h"
#include "core/GameBase/RenderMgr/RenderManage.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "core/GameShell.h"
#include "core/StageManager/StageProxy.h"
#include "login/Answers/FileLoaderChannelAnswers.h"
#include "login/Answers/GlobalEventCenterLoginAnswers.h"
#include "login/Answers/UpdateLoadingAnswers.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/model/SysLoginAnswers.h"
#include "login/GameBase/Login/request/WarnTipAnswers.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/NEMgr/ShellActivityAnswers.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/native/SkylarkANEExtension.h"
#include "mainscreen/Answers/EnergyBuyMgrVipAnswers.h"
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
#include "net/Answers/GlobalEventCenterNetAnswers.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrVipAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/NativeApplication.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/BaseData/BitArrayAsks.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/GlobalEventCenterCoreAsks.h"
#include "services/common/Events/GlobalEventCenterGameAsks.h"
#include "services/common/Events/GlobalEventCenterLoginAsks.h"
#include "services/common/Events/GlobalEventCenterNetAsks.h"
#include "services/common/Events/GlobalEventCenterUiAsks.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/Time/StageFrameRateAsks.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "services/common/controler/PlaySoundEffectAsks.h"
#include "ui/Answers/EnergyBuyMgrUiAnswers.h"
#include "ui/Answers/EntryMgrUiAnswers.h"
#include "ui/Answers/GlobalEventCenterUiAnswers.h"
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

// The program restarts the game after a long time away and leaves on the exit answer.
struct LifeCycleGameAnswers : common::Events::GlobalEventCenterGameAsks {
    // The target is static, so this answer needs no pointer to the running Game. The time away is
    // passed on, but Game::reStartGame leaves its parameter unnamed and acts the same for 10 as
    // for 100000.
    void reStartGame(uint32_t timeAway) override { Game::reStartGame(timeAway); }
    void exitApplication() override { runtime::NativeApplication::instance().exit(0); }
};

// What the earlier libraries ask of the life cycle's answering libraries and the program.
void provideLifeCycleAnswers() {
    using common::Seams::Seam;
    // Five event interfaces are filled here, four by library classes and the last by the struct
    // above. They have to be in place before Game::MainInit calls
    // GlobalEventCenter::startGlobalListeners.
    Seam<common::Events::GlobalEventCenterCoreAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterCoreAnswers>());
    Seam<common::Events::GlobalEventCenterNetAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterNetAnswers>());
    Seam<common::Events::GlobalEventCenterLoginAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterLoginAnswers>());
    Seam<common::Events::GlobalEventCenterUiAsks>::provide(
        std::make_shared<velmora::answers::GlobalEventCenterUiAnswers>());
    Seam<common::Events::GlobalEventCenterGameAsks>::provide(std::make_shared<LifeCycleGameAnswers>());
}

// The unlock rules' tips and the module loading mask are the UI library's.
void provideWindowAnswers() {
    using GameBase::GameMain::Model::EntryMgr;
    using GameBase::GameMain::Model::EntryMgrUiAsks;
    // Has to precede the ask() below, which fetches this very object. If _IsCfgInited is already
    // set, the mask decision was made earlier and is handed over now. If it is not, nothing is
    // sent and this function does not touch EntryMgr::getInstance().
    common::Seams::Seam<EntryMgrUiAsks>::provide(std::make_shared<velmora::answers::EntryMgrUiAnswers>());
    // Values read before the answer was provided keep their decision.
    if (EntryMgr::_IsCfgInited)
        common::Seams::Seam<EntryMgrUiAsks>::ask().setLoadMask(EntryMgr::getInstance()->loadMaskOpen());
}

// The stamina offers are the UI library's alerts and read the main screen's VIP level.
void provideStaminaAnswers() {
    using common::Seams::Seam;
    // EnergyBuyMgr sits in the net library, ahead of both the UI and the main screen, so its
    // questions go through two seams, one for each answering library.
    Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::provide(
        std::make_shared<velmora::answers::EnergyBuyMgrUiAnswers>());
    Seam<GameBase::GameMain::Model::EnergyBuyMgrVipAsks>::provide(
        std::make_shared<velmora::answers::EnergyBuyMgrVipAnswers>());
}

}  // namespace

// The order is battle steps, main screen stops, feature modules, headless battle stops. A feature
// that adds stops from its install function therefore does so after the main screen and before the
// headless battle.
void installMainScreenSteps() {
    // The qualified name matters: without it the call would resolve to this same function in
    // namespace app, which would then call itself without end.
    GameBase::MinorFight::installMainScreenSteps();
    // The main screen's tour stops come first; each feature's module adds its own after them.
    tour::installMainScreenStops();
    installFeatureModules();
    HeadlessBattle::installStops();
}

// There is no check against a second call, so the caller must make sure it runs once. nativeStage
// is used for the frame listener alone, and no reference to it is kept here.
void installBootServices(runtime::Stage& nativeStage) {
    using common::Seams::Seam;
    using GameBase::Log::controller::Log;
    // The log's file and view answers come first, so that they are there when the handler set just
    // below passes a line to Log::Add.
    Seam<GameBase::Log::controller::LogFileAsks>::provide(
        std::make_shared<GameBase::Log::controller::LoaderLogFileAnswers>());
    Seam<GameBase::Log::controller::LogViewAsks>::provide(std::make_shared<GameBase::Log::view::LogViewAnswers>());
    // The lambda captures nothing, so it stays valid after this function returns. A line goes to
    // the game log at error level and then to the runtime's trace as well. The handler is set
    // ahead of the feature modules, which run under runtime::guard further down, and long before
    // Game::MainInit calls Log::Init.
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
    Seam<StageManager::StageProxyAsks>::provide(std::make_shared<velmora::answers::StageProxyAnswers>());
    // onNativeFrame takes no argument, so the event is dropped. In Flash-style dispatch a higher
    // priority runs earlier, so 100 comes before a listener left at 0.
    nativeStage.addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener([](runtime::Event*) {
                                     common::Time::GlobalEnterFrame::onNativeFrame();
                                 }),
                                 FRAME_CLOCK_PRIORITY);
    provideLifeCycleAnswers();
    provideStaminaAnswers();
    Seam<common::controler::PlaySoundEffectAsks>::provide(std::make_shared<velmora::answers::PlaySoundEffectAnswers>());
    // Hands the shell the class to build, under the same name that Game::className returns. The
    // constructor of Game just registers for ADDED_TO_STAGE; the real start, MainInit, follows
    // later, when the seams below have been filled too.
    GameShell::rootClass = engine::core::Engine::RootClass::of<Game>("Game");
    // Done before the feature modules run, so that an install function can already count on an
    // answer for the unlock tips and the loading mask.
    provideWindowAnswers();
    // The seams filled above are ready when the feature modules install themselves here, while
    // this function has yet to fill those further down. An install function that asked one of
    // these at once would come too early; a callback it registers for use after the boot would
    // not.
    installMainScreenSteps();
    // The main screen asks the battle for the dungeon under way and its dispatcher.
    Seam<GameBase::Main::view::MainViewBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainViewBattleAnswers>());
    Seam<Module::mainpage::controller::MainpageBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::MainpageBattleAnswers>());
    // The asker is in MinorFight's view and the answer in its controller, so the view can reach
    // the controller through the seam alone.
    Seam<GameBase::MinorFight::view::MinorSceneControllerAsks>::provide(
        std::make_shared<GameBase::MinorFight::controller::MinorSceneControllerAnswers>());
    Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::provide(
        std::make_shared<GameBase::SkillMgr::Model::HeroSkillRowsAnswers>());
    // What the system messages, the login and its reminders ask of the
    // libraries after them; the features provide theirs from their modules.
    Seam<Module::sysTips::SysCopyAsks>::provide(std::make_shared<GameBase::MinorFight::model::SysCopyAnswers>());
    Seam<Module::sysTips::SysLoginAsks>::provide(std::make_shared<GameBase::Login::model::SysLoginAnswers>());
    Seam<GameBase::Login::request::WebRequestAsks>::provide(
        std::make_shared<GameBase::Login::request::WarnTipAnswers>());
    Seam<GameBase::NEMgr::NotificationMgrAsks>::provide(std::make_shared<GameBase::NEMgr::ShellActivityAnswers>());
    // The login asks through this seam and the next, the main screen answering here and the battle
    // there. Both come after the login in the library order, so it cannot name their classes
    // itself.
    Seam<GameBase::Login::controller::LoginMainScreenAsks>::provide(
        std::make_shared<GameBase::Main::controller::LoginMainScreenAnswers>());
    Seam<GameBase::Login::controller::LoginBattleAsks>::provide(
        std::make_shared<GameBase::MinorFight::controller::LoginBattleAnswers>());
    // As with the other answers, no pointer to the object is kept in this function; it lives for
    // as long as the seam holds it.
    Seam<GameBase::backNotify::model::NotifyMainScreenAsks>::provide(
        std::make_shared<Module::Economy::NotifyMainScreenAnswers>());
}

}  // namespace app
