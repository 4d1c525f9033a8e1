#include "app/BootServices.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameBase/RenderMgr/RenderManage.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "login/native/SkylarkANEExtension.h"
#include "net/Socket/CustomSocket.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/Time/GlobalEnterFrame.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/Time/TimerManage.h"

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

}  // namespace

void installBootServices(runtime::Stage& nativeStage) {
    using GameBase::Log::controller::Log;
    Log::writeLog = &GameBase::Log::controller::LoaderLogFile::write;
    runtime::setUncaughtHandler([](const std::string& line) {
        Log::Add(line, Log::ERROR);
        runtime::trace(line);
    });
    GameBase::RenderMgr::RenderManage::hookFrameClock();
    Socket::CustomSocket::installForControllers();
    native::registerSkylarkANE();
    installChannelSdk();
    common::BaseData::BitArray::setTextLookup(&Config::LanguageConfig::textOrNumber);
    runtime::Stage* stage = &nativeStage;
    common::Time::setStageFrameRateSource([stage] { return stage->frameRate(); });
    nativeStage.addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener([](runtime::Event*) {
                                     common::Time::GlobalEnterFrame::onNativeFrame();
                                 }),
                                 FRAME_CLOCK_PRIORITY);
}

void hookEngineFrames(engine::core::Engine& engine) {
    engine.stage()->addEventListener(engine::events::Event::ENTER_FRAME,
                                     engine::events::EventListener([] { common::Time::TimerManage::onEngineFrame(); }));
}

}  // namespace app
