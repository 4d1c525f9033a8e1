/*
 * Runs one start sequence: addToStageHandler registers the shell, MainInit builds the engine and
 * publishes its handles, and startGame then adds the remaining listeners. Screen and window sizes
 * become a Fit in fitWindow, and applyFit writes it to StageProxy, so the first fit and later
 * resizes share one path. Subscriptions gather in mSubs and the engine sits in the static
 * TheOnlyEngine; shutdown lets go of both. rootClass must be installed before the start.
 */
#include "core/GameShell.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/ResizeEvent.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/NativeApplication.h"

using GameBase::Log::controller::Log;
using StageManager::StageProxy;

// The claim is provisional: two shells built before either starts both get the flag, so
// addToStageHandler looks at _instance again.
GameShell::GameShell() {
    if (_instance.expired()) mIsTheShell = true;
}

GameShell::~GameShell() = default;

// Listeners go first, so none of them runs while the engine is being disposed. rootClass stays
// installed, and with _instance empty a shell can start again.
void GameShell::shutdown() {
    if (auto shell = _instance.lock()) shell->mSubs.clear();
    _instance.reset();
    if (TheOnlyEngine) TheOnlyEngine->dispose();
    TheOnlyEngine.reset();
    isActivate = true;
}

void GameShell::addToStageHandler(runtime::Stage& stage) {
    if (!mIsTheShell || !_instance.expired()) return;
    // Held weakly, so whoever made the shell must keep it alive; shared_from_this also needs a
    // shared_ptr to own it.
    _instance = std::static_pointer_cast<GameShell>(shared_from_this());
    startGame(stage);
}

void GameShell::startGame(runtime::Stage& stage) {
    // Must come first: the listeners below reach through TheOnlyEngine, which MainInit creates.
    MainInit(stage);
    auto& app = runtime::NativeApplication::instance();
    mSubs += app.addEventListener(runtime::Event::ACTIVATE, runtime::Listener([this] { handleActivate(); }));
    mSubs += app.addEventListener(runtime::Event::DEACTIVATE, runtime::Listener([this] { handleDeactivate(); }));
    mSubs +=
        stage.addEventListener(runtime::Stage::ORIENTATION_CHANGE, runtime::Listener(this, &GameShell::onOrientHandle));
    int32_t feedback = 0;
    try {
        feedback = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_TOUCH_EFFECT).toInt();
    } catch (const std::exception& e) {
        // Without the system tables there is no feedback; the start goes on.
        Log::Add(std::string("GameShell: system values not read: ") + e.what(), Log::WARN);
    }
    mSubs += TheOnlyEngine->stage()->addEventListener(engine::events::Event::RESIZE,
                                                      engine::events::EventListener(this, &GameShell::onResize));
    // Any other value, or a failed read that leaves 0, adds no touch listener.
    if (feedback == 1)
        mSubs += TheOnlyEngine->stage()->addEventListener(
            engine::events::TouchEvent::TOUCH, engine::events::EventListener(this, &GameShell::showTouchEffectHandler));
}

void GameShell::MainInit(runtime::Stage& stage) {
    if (!rootClass) throw runtime::IllegalOperationError("GameShell: no root class is installed");
    engine::core::Engine::setHandleLostContext(Config::ConfigManager::OSType != Config::ConfigManager::OS_IOS);
    engine::core::Engine::setMultitouchEnabled(true);
    auto native = std::static_pointer_cast<runtime::Stage>(stage.shared_from_this());
    TheOnlyEngine =
        std::make_unique<engine::core::Engine>(rootClass, native, std::nullopt, nullptr, "auto", "baseline");
    TheOnlyEngine->setSimulateMultitouch(true);
    engine::core::Engine* created = TheOnlyEngine.get();
    // start() waits for the root object. A raw pointer is enough, as the listener sits on the very
    // engine it points to.
    mSubs += TheOnlyEngine->addEventListener(engine::events::Event::ROOT_CREATED,
                                             engine::events::EventListener([created] { created->start(); }));
    StageProxy::setGStage(TheOnlyEngine->stage().get());
    StageProxy::setNativeStage(TheOnlyEngine->nativeStage().get());
    StageProxy::setEngine(created);
    ScaleEngineStage();
}

// A landscape 1920 x 1080 screen is fitted as 1080 x 1920: the width ratio 1.6875 is below the
// height ratio 2, giving a 1080 x 1620 viewport at (0, 150).
GameShell::Fit GameShell::fitScreen(double screenX, double screenY) {
    // The screen is always taken upright: its shorter side is the width.
    return fitWindow(std::min(screenX, screenY), std::max(screenX, screenY));
}

// The smaller ratio wins, so the stage fits both ways. For 1920 x 1080 the ratios are 3 and 1.125:
// the height decides, giving scale 1.125 and a 720 x 1080 viewport at (600, 0). Equal ratios take
// the second branch.
GameShell::Fit GameShell::fitWindow(double width, double height) {
    double w, h;
    Fit fit;
    if (width / ORIGINAL_WIDTH < height / ORIGINAL_HEIGHT) {
        w = std::trunc(width);
        h = std::trunc(width * ORIGINAL_HEIGHT / ORIGINAL_WIDTH);
        fit.scale = width / ORIGINAL_WIDTH;
    } else {
        w = std::trunc(height * ORIGINAL_WIDTH / ORIGINAL_HEIGHT);
        h = std::trunc(height);
        fit.scale = height / ORIGINAL_HEIGHT;
    }
    fit.viewPort = runtime::Rectangle((width - w) / 2, (height - h) / 2, w, h);
    return fit;
}

void GameShell::ScaleEngineStage() {
    engine::display::Stage& stage = *TheOnlyEngine->stage();
    stage.setStageWidth(ORIGINAL_WIDTH);
    stage.setStageHeight(ORIGINAL_HEIGHT);
    Fit fit = fitScreen(runtime::Capabilities::screenResolutionX(), runtime::Capabilities::screenResolutionY());
    // A window resized before the engine came is fitted as it stands.
    const runtime::Stage& native = *TheOnlyEngine->nativeStage();
    if (native.stageWidth() != runtime::Capabilities::screenResolutionX() ||
        native.stageHeight() != runtime::Capabilities::screenResolutionY())
        fit = fitWindow(native.stageWidth(), native.stageHeight());
    applyFit(fit);
}

void GameShell::applyFit(const Fit& fit) {
    StageProxy::UIScaleRate = fit.scale;
    StageProxy::StStageViewPort = fit.viewPort;
    // On Windows the engine's viewport is left alone, though the proxy's values are still updated;
    // getNativePoint likewise passes points through unscaled there.
    if (runtime::Capabilities::os().find("Windows") == std::string::npos) TheOnlyEngine->setViewPort(fit.viewPort);
}

void GameShell::onResize(engine::events::Event* event) {
    // Only the stage's own report of the native size counts.
    auto* resize = dynamic_cast<engine::events::ResizeEvent*>(event);
    if (!resize || !TheOnlyEngine || resize->target() != TheOnlyEngine->stage().get()) return;
    const Fit fit = fitWindow(resize->width(), resize->height());
    // A window too small to hold a pixel of the stage (minimised) keeps the last fit.
    if (fit.viewPort.width < 1 || fit.viewPort.height < 1) return;
    applyFit(fit);
    // Comes after applyFit so that the proxy already holds the new viewport.
    GameBase::gamehead::NativeStageCtrl::getInstance().fitToViewPort();
}

void GameShell::handleActivate() { isActivate = true; }

void GameShell::handleDeactivate() { isActivate = false; }

// If turning back reports another change, that one finds the default orientation and returns at
// the check, so nothing loops. Only a change that was undone is kept from later listeners.
void GameShell::onOrientHandle(runtime::Event* event) {
    runtime::Stage* stage = StageProxy::NativeStage();
    if (!stage || stage->orientation() == runtime::Stage::ORIENTATION_DEFAULT) return;
    stage->setOrientation(runtime::Stage::ORIENTATION_DEFAULT);
    event->stopImmediatePropagation();
}

void GameShell::showTouchEffectHandler(engine::events::TouchEvent* event) {
    engine::display::Stage* stage = TheOnlyEngine ? TheOnlyEngine->stage().get() : nullptr;
    if (!stage || !event) return;
    engine::events::Touch* touch = event->getTouch(stage, {}, -1);
    // Only the end of a touch counts, so pressing and moving give no effect; the point is relative
    // to the engine stage.
    if (touch && touch->phase() == engine::events::TouchPhase::ENDED) PlayEffectOn(touch->getLocation(stage));
}

void GameShell::PlayEffectOn(const runtime::Point& point) {
    // The effect clip comes with the asset library; until then a tap is only logged.
    Log::Add("touch feedback at " + std::to_string(point.x) + "," + std::to_string(point.y), Log::DEBUG);
}
