/*
 * Sets up the client's process-wide state as a running screen for a benchmark, and takes it down
 * afterwards. The constructor installs the file root and language table first, then the
 * connection, the engine, the layers and the bundle's art. After that frame() is the step that
 * moves time: it advances the manual clock, runs the loop's pending work and sends enter-frame
 * through the native stage. Because the state is shared by the whole process, keep one of these
 * alive at a time.
 */
#pragma once
// A benchmark's stage over the sample bundle (the application root): a
// recording engine on stages the benchmark turns itself, the bundle's UI atlas,
// style sheet and bitmap font, the text table and the layers, a manual clock and a
// connection that sends nothing. frame() turns one frame of 33 ms; the
// destructor ends the shared UI state, the engine and the loop.
#include <memory>
#include <string>

#include "bench/support/RecordingEngine.h"
#include "bench/support/SampleBundleUi.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace benchsupport {

class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

class SampleBundleStage {
public:
    explicit SampleBundleStage(const std::string& bundle)
        : mPreviousTrace(runtime::setTraceHandler([](const std::string&) {})) {
        // The root comes first because registerUiAtlas() and registerBundleFont() below read their
        // files through app:/ paths.
        runtime::File::setApplicationRoot(bundle);
        Config::LanguageConfig::_langCfgDic =
            std::make_shared<Config::ConfigDictionary>(Config::ConfigDictionary::classOf<Config::LanguageCfg>());
        auto socket = std::make_shared<SilentSocket>();
        MVCBase::GivenConnection::provide(socket);
        engine = startRecordingEngine(mNativeStage, mStage3D, &mRecorder);
        StageManager::StageProxy::setGStage(engine->stage().get());
        GameBase::LayerMgr::LayerMgr::GetInstance();
        registerUiAtlas();
        registerBundleFont();
    }
    // Not copyable, and so not movable either: the context factory set on mStage3D keeps the
    // address of mRecorder.
    SampleBundleStage(const SampleBundleStage&) = delete;
    SampleBundleStage& operator=(const SampleBundleStage&) = delete;
    // The shared managers go while the engine still exists, and StageProxy drops its raw stage
    // pointer before the engine is disposed. The trace handler comes back last, so traces during
    // teardown stay silent.
    ~SampleBundleStage() {
        engine::text::TextField::unregisterBitmapFont(BUNDLE_FONT);
        common::Time::TimerManage::disposeInstance();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::LayerMgr::LayerMgr::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        StageManager::StageProxy::setGStage(nullptr);
        engine->dispose();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        Config::LanguageConfig::_langCfgDic.reset();
        runtime::File::setApplicationRoot("");
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mPreviousTrace);
    }

    void frame() {
        clock->advance(33);
        auto& loop = runtime::EventLoop::instance();
        loop.runPending();
        // Background work runs in real time, which the manual clock does not advance, so a frame
        // waits here while some is pending.
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
        mNativeStage->dispatchEvent(mEnterFrame);
        if (mRecorder) mRecorder->clearRecords();
    }
    // Frames until `done`, at most `most`; whether it came.
    template <class Done>
    bool framesUntil(Done done, int most = 500) {
        // A condition that already holds turns no frame. With the default of 500, the clock moves
        // at most 16.5 s.
        for (int i = 0; i < most && !done(); ++i) frame();
        return done();
    }

    runtime::ScopedManualClock clock;

private:
    runtime::TraceHandler mPreviousTrace;
    std::shared_ptr<runtime::Stage> mNativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::shared_ptr<runtime::Stage3D> mStage3D = std::make_shared<runtime::Stage3D>();
    runtime::RecordingContext3D* mRecorder = nullptr;
    runtime::Event mEnterFrame{runtime::Event::ENTER_FRAME};

public:
    // Declared last so that it is destroyed first, before the stages, the event and the clock
    // above.
    std::unique_ptr<engine::core::Engine> engine;
};

}  // namespace benchsupport
