/*
 * Drives a display tree through a Stage3D context: sets the context up, builds the root object,
 * then turns native frame events into time steps and rendered frames. Construction attaches native
 * listeners and either requests a context or adopts an existing one; both paths end in
 * initialize(), which runs again when a lost context is restored. Native mouse and touch input is
 * converted to stage coordinates and queued for the touch processor, while keys are broadcast at
 * once. A static pointer names the current engine, and shader programs live in a store keyed by
 * Stage3D.
 */
#include "display/core/Engine.h"

#include <exception>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/NativeLayer.h"
#include "display/core/RenderSupport.h"
#include "display/core/StatsDisplay.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "display/events/KeyboardEvent.h"
#include "display/events/ResizeEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/ui/Mouse.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/lang/Trace.h"

namespace engine::core {

Engine* Engine::sCurrent = nullptr;
bool Engine::sHandleLostContext = false;

namespace {

// Per-Stage3D data; an entry does not keep its Stage3D alive and goes with it.
struct ContextDataEntry {
    // Tells whether the raw pointer used as map key still belongs to a living object; an address
    // can be reused by a later Stage3D.
    std::weak_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<Engine::ContextData> data;
};
// One store for the whole process, created on first use, so engines on the same Stage3D see the
// same entry.
std::map<const runtime::Stage3D*, ContextDataEntry>& contextDataStore() {
    static std::map<const runtime::Stage3D*, ContextDataEntry> store;
    return store;
}

void purgeContextData() {
    // erase() returns the following iterator, so the loop steps forward itself just when it keeps
    // an entry.
    auto& store = contextDataStore();
    for (auto it = store.begin(); it != store.end();) {
        if (it->second.stage3D.expired())
            it = store.erase(it);
        else
            ++it;
    }
}

// Holds the program registry inside the context data.
class ProgramTable : public runtime::Object {
public:
    // Wrapped in a runtime::Object so that the registry fits into a runtime::Value beside whatever
    // else the context data holds.
    Engine::ProgramRegistry programs;
    std::string className() const override { return "Dictionary"; }
};

runtime::Value newProgramTable() { return runtime::Value(std::make_shared<ProgramTable>()); }


// The timer counts milliseconds while the frame code works in seconds: 2500 becomes 2.5.
double nowSeconds() { return runtime::getTimer() / 1000.0; }

// One step of a frame: an exception is reported and the frame goes on.
template <class F>
void guardedStep(const char* step, F&& fn) {
    // The step's description is passed as a callable, so the string is not put together here on
    // each frame.
    runtime::guard([step] { return std::string("the engine's ") + step; }, std::forward<F>(fn));
}

const char* const kMouseTypes[] = {runtime::MouseEvent::MOUSE_DOWN, runtime::MouseEvent::MOUSE_MOVE,
                                   runtime::MouseEvent::MOUSE_UP};
const char* const kTouchTypes[] = {runtime::TouchEvent::TOUCH_BEGIN, runtime::TouchEvent::TOUCH_MOVE,
                                   runtime::TouchEvent::TOUCH_END};

}  // namespace

// A null stage or root class throws before any member or the current engine is touched. Without a
// view port the whole native stage is used, and without a Stage3D the stage's first one.
Engine::Engine(RootClass rootClass, std::shared_ptr<runtime::Stage> stage, std::optional<runtime::Rectangle> viewPort,
               std::shared_ptr<runtime::Stage3D> stage3D, const std::string& renderMode, const std::string& profile) {
    if (!stage) throw runtime::ArgumentError("Stage must not be null");
    if (!rootClass) throw runtime::ArgumentError("Root class must not be null");

    if (!viewPort) viewPort = runtime::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight());
    if (!stage3D) stage3D = stage->stage3Ds().at(0);

    // mStage does not exist yet, so this sets just the current engine; the enter-frame registry
    // follows below, once the stage has been made.
    makeCurrent();

    mRootClass = std::move(rootClass);
    mViewPort = *viewPort;
    mPreviousViewPort = runtime::Rectangle(0, 0, 0, 0);
    mStage3D = std::move(stage3D);

    // The stage takes its logical size from the initial view port, fractions cut off: a width of
    // 800.9 gives 800. Later view port changes scale this size instead of altering it.
    mStage = std::make_shared<display::Stage>(static_cast<int32_t>(mViewPort.width),
                                              static_cast<int32_t>(mViewPort.height), stage->color());
    display::DisplayObject::setEnterFrameRegistry(mStage.get());

    mNativeOverlay = std::make_shared<runtime::Sprite>();
    mNativeStage = std::move(stage);
    mNativeStage->addChild(mNativeOverlay);

    mNativeStageContentScaleFactor = 1.0;
    mTouchProcessor = std::make_shared<events::TouchProcessor>(mStage);
    mJuggler = std::make_shared<animation::Juggler>();
    mAntiAliasing = 0;
    mSimulateMultitouch = false;
    mEnableErrorChecking = false;
    mSupportHighResolutions = false;
    mProfile = profile;
    mLastFrameTimestamp = nowSeconds();
    mSupport = std::make_unique<RenderSupport>();
    mNativeLayer = std::make_unique<NativeLayer>();

    // Clears out entries of vanished Stage3Ds first, then installs fresh data. An entry already
    // stored for this Stage3D is replaced, so the engine starts with an empty program table.
    purgeContextData();
    auto data = std::make_shared<ContextData>();
    (*data)[PROGRAM_DATA_NAME] = newProgramTable();
    contextDataStore()[mStage3D.get()] = ContextDataEntry{mStage3D, data};

    // Unscaled and anchored at the top left, native stage coordinates can be compared directly
    // with the view port, which onTouch and updateViewPort depend on.
    mNativeStage->setScaleMode("noScale");
    mNativeStage->setAlign("TL");

    addNativeListeners();

    // A usable context that is already there belongs to someone else, and no creation event is
    // awaited for it. A timer runs initialize() instead, after the constructor has returned;
    // zeroing mInitTimer records that nothing is left to cancel.
    runtime::Context3D* existing = mStage3D->context3D().get();
    if (existing && existing->driverInfo() != "Disposed") {
        mShareContext = true;
        mInitTimer = runtime::setTimeout(mNativeListening.bind([this] {
                                             mInitTimer = 0;
                                             initialize();
                                         }),
                                         1);
    } else {
        mShareContext = false;
        try {
            mStage3D->requestContext3D(renderMode, profile);
        } catch (const std::exception& e) {
            // A failed request does not escape the constructor: the engine exists without a
            // context, render() returns early, and the message is shown on the native overlay.
            showFatalError(std::string("Context3D error: ") + e.what());
        }
    }
}

Engine::~Engine() {
    // An instance dropped without dispose must not be called back.
    removeNativeListeners();
    if (mInitTimer) runtime::clearTimeout(mInitTimer);
    // A newer engine may have become current in the meantime; its pointer and registry must stay.
    if (sCurrent == this) {
        sCurrent = nullptr;
        display::DisplayObject::setEnterFrameRegistry(nullptr);
    }
}

void Engine::addNativeListeners() {
    // A non-empty collection means the listeners are attached, so a second call cannot register
    // them twice.
    if (mNativeListening.size() != 0) return;
    using runtime::Listener;
    for (const std::string& type : touchEventTypes())
        mNativeListening += mNativeStage->addEventListener(type, Listener(this, &Engine::onTouch));
    mNativeListening += mNativeStage->addEventListener(runtime::Event::ENTER_FRAME, Listener(this, &Engine::onEnterFrame));
    mNativeListening += mNativeStage->addEventListener(runtime::KeyboardEvent::KEY_DOWN, Listener(this, &Engine::onKey));
    mNativeListening += mNativeStage->addEventListener(runtime::KeyboardEvent::KEY_UP, Listener(this, &Engine::onKey));
    mNativeListening += mNativeStage->addEventListener(runtime::Event::RESIZE, Listener(this, &Engine::onResize));
    mNativeListening +=
        mNativeStage->addEventListener(runtime::Event::MOUSE_LEAVE, Listener(this, &Engine::onMouseLeave));
    // Priority 10 puts the engine ahead of listeners with the default priority, so that
    // onContextCreated can withhold the event from them.
    mNativeListening +=
        mStage3D->addEventListener(runtime::Event::CONTEXT3D_CREATE, Listener(this, &Engine::onContextCreated), 10);
    mNativeListening += mStage3D->addEventListener(runtime::ErrorEvent::ERROR, Listener(this, &Engine::onStage3DError), 10);
}

void Engine::removeNativeListeners() {
    // Makes repeated calls harmless: after dispose() the destructor comes through here again and
    // finds nothing to remove.
    if (mNativeListening.size() == 0) return;
    mNativeListening.clear();
    if (mNativeOverlay && mNativeOverlay->parent()) mNativeStage->removeChild(mNativeOverlay);
}

void Engine::dispose() {
    // Frames, the pending timer and native listeners are stopped before the objects they use are
    // disposed. The context goes last, after the stage, render support, touch processor and native
    // layer.
    stop(true);
    if (mInitTimer) {
        runtime::clearTimeout(mInitTimer);
        mInitTimer = 0;
    }
    removeNativeListeners();

    if (mStage) mStage->dispose();
    if (mSupport) mSupport->dispose();
    if (mTouchProcessor) mTouchProcessor->dispose();
    if (mNativeLayer) mNativeLayer->dispose();

    if (sCurrent == this) {
        sCurrent = nullptr;
        display::DisplayObject::setEnterFrameRegistry(nullptr);
    }
    // A shared context is left alive for its owner.
    if (mContext && !mShareContext) mContext->dispose(false);
}

void Engine::makeCurrent() {
    // The current engine and the enter-frame registry have to change together. With several
    // engines, each one calls this before it advances, renders or handles a key, so static lookups
    // reach the right instance.
    sCurrent = this;
    if (mStage) display::DisplayObject::setEnterFrameRegistry(mStage.get());
}

void Engine::start() {
    mStarted = mRendering = true;
    // Restarts the clock, so a pause of ten seconds does not arrive as a ten-second step in the
    // first frame.
    mLastFrameTimestamp = nowSeconds();
}

void Engine::stop(bool suspendRendering) {
    mStarted = false;
    // With suspendRendering false, onEnterFrame goes on drawing the unchanged scene without
    // advancing time; with true it does neither.
    mRendering = !suspendRendering;
}

// Context.

void Engine::onContextCreated(runtime::Event* event) {
    // The first context finds mContext empty and initializes. A later one means the former was
    // lost: it is accepted if lost contexts are handled, otherwise the engine stops with a fatal
    // message.
    if (!sHandleLostContext && mContext) {
        stop();
        event->stopImmediatePropagation();
        showFatalError(FATAL_CONTEXT_LOST);
        runtime::trace(
            "[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error.");
    } else {
        initialize();
    }
}

void Engine::onStage3DError(runtime::Event* event) {
    auto* error = dynamic_cast<runtime::ErrorEvent*>(event);
    if (error && error->errorID() == 3702) {
        std::string mode = runtime::Capabilities::playerType() == "Desktop" ? "renderMode" : "wmode";
        showFatalError("Context3D not available! Possible reasons: wrong " + mode + " or missing device support.");
    } else {
        // An event of another class carries no error text, so its type is shown in its place.
        showFatalError("Stage3D error: " + (error ? error->text() : event->type()));
    }
}

// Runs for the first context and for a restored one. Graphics come before the root, because
// constructing the root may already need the context. Resetting the timestamp at the end keeps
// setup time out of the first frame's step.
void Engine::initialize() {
    makeCurrent();
    initializeGraphicsAPI();
    initializeRoot();
    mTouchProcessor->setSimulateMultitouch(mSimulateMultitouch);
    mLastFrameTimestamp = nowSeconds();
}

void Engine::initializeGraphicsAPI() {
    mContext = mStage3D->context3D();
    mContext->setEnableErrorChecking(mEnableErrorChecking);
    mContext->setRetainsFrames(!mShareContext && mContext->rasterises());
    // The programs of a lost context are dropped; their users register them again.
    contextData()[PROGRAM_DATA_NAME] = newProgramTable();
    // Forced, since the view port may be unchanged while the new context still lacks a configured
    // back buffer.
    updateViewPort(true);
    runtime::trace("[Engine] Initialization complete.");
    runtime::trace("[Engine] Display Driver: " + mContext->driverInfo());
    // Sent after the program table was replaced and the back buffer configured, so listeners can
    // register programs right away. On the first run the root does not exist yet.
    dispatchEventWith(events::Event::CONTEXT3D_CREATE, false, runtime::Value(mContext->shared_from_this()));
}

void Engine::initializeRoot() {
    // After a context loss the existing root and its display tree are kept, and ROOT_CREATED is
    // not sent again.
    if (mRoot) return;
    std::shared_ptr<runtime::Object> made = mRootClass.create();
    auto root = std::dynamic_pointer_cast<display::DisplayObject>(made);
    // Reached when the factory yields null as well as when it yields an object that is not a
    // DisplayObject.
    if (!root) throw runtime::Error("Invalid root class: " + mRootClass.name);
    mRoot = root;
    mStage->addChildAt(mRoot, 0);
    dispatchEventWith(events::Event::ROOT_CREATED, false, runtime::Value(std::static_pointer_cast<runtime::Object>(mRoot)));
}

uint64_t Engine::textureMemory() const { return contextValid() ? mContext->textureMemory() : 0; }

// isDisposed() is what "Disposed" in driverInfo() reports, without building the text.
bool Engine::contextValid() const { return mContext && !mContext->isDisposed(); }

// Frame.

void Engine::onEnterFrame(runtime::Event*) {
    // With a shared context the native frame event does nothing; frames advance when the context's
    // owner calls for them.
    if (mShareContext) return;
    if (mStarted)
        nextFrame();
    else if (mRendering)
        guardedStep("render", [this] { render(); });
}

void Engine::nextFrame() {
    double now = nowSeconds();
    // Time since the previous frame in seconds, for example 1.016 - 1.000 = 0.016. It is passed on
    // without an upper limit, so a long stall arrives as one large step.
    double passedTime = now - mLastFrameTimestamp;
    mLastFrameTimestamp = now;
    advanceTime(passedTime);
    guardedStep("render", [this] { render(); });
}

void Engine::advanceTime(double passedTime) {
    makeCurrent();
    // Input is processed first, so this frame's enter-frame handlers and animations see its
    // effects. Separate guards let the later steps run when an earlier one throws.
    guardedStep("touch processing", [&] { mTouchProcessor->advanceTime(passedTime); });
    guardedStep("enter frame", [&] { mStage->advanceTime(passedTime); });
    guardedStep("animation", [&] { mJuggler->advanceTime(passedTime); });
}

void Engine::render() {
    // Without a usable context, such as between a loss and its restoration, the frame is skipped
    // silently.
    if (!contextValid()) return;
    try {
        renderFrame();
    } catch (...) {
        // A frame that failed halfway must not leave clipping or a render target behind.
        while (mSupport->clipRectStackSize() > 0) mSupport->popClipRect();
        mSupport->setRenderTarget(nullptr);
        // Rethrown after the cleanup, so that guardedStep reports it and a direct caller of
        // render() learns of the failure.
        throw;
    }
}

void Engine::renderFrame() {
    makeCurrent();
    updateViewPort();
    updateNativeOverlay();
    mSupport->nextFrame();

    // In a shared context the owner's picture is already in the buffer and must stay beneath the
    // stage; the owner also presents the result.
    if (!mShareContext) RenderSupport::clear(mStage->color(), 1.0);

    // View port units per stage unit: a view port 960 wide over a stage 480 wide gives 2.
    double scaleX = mViewPort.width / mStage->stageWidth();
    double scaleY = mViewPort.height / mStage->stageHeight();
    mContext->setDepthTest(false, "always");
    mContext->setCulling("none");
    mSupport->setRenderTarget(nullptr);
    // Projects just the visible part of the stage. With a scale of 2, a view port at x = -100 and
    // 960 wide on a large enough native stage is clipped to 860, so the projection starts at stage
    // x 50 and spans 430 units, ending at the stage's right edge, 480.
    mSupport->setOrthographicProjection(mViewPort.x < 0 ? -mViewPort.x / scaleX : 0.0,
                                        mViewPort.y < 0 ? -mViewPort.y / scaleY : 0.0,
                                        mClippedViewPort.width / scaleX, mClippedViewPort.height / scaleY);
    mStage->render(*mSupport, 1.0);
    // Quads still waiting in the batch have to be drawn before the count is read and before the
    // native layer goes on top. The stage is already rendered here, so the new count becomes
    // visible with the next frame.
    mSupport->finishQuadBatch();
    if (mStatsDisplay) mStatsDisplay->setDrawCount(mSupport->drawCount());

    if (!mShareContext) {
        // The runtime shows its native display list above the GPU surface.
        mNativeLayer->draw(*mSupport, *mNativeStage, mClippedViewPort);
        mContext->present();
    }
}

// Viewport, back buffer and overlay.

void Engine::updateViewPort(bool forceUpdate) {
    // Compares the view port alone. Callers that change something else the back buffer depends on,
    // such as anti-aliasing, must pass forceUpdate.
    if (!forceUpdate && mPreviousViewPort.width == mViewPort.width && mPreviousViewPort.height == mViewPort.height &&
        mPreviousViewPort.x == mViewPort.x && mPreviousViewPort.y == mViewPort.y)
        return;

    mPreviousViewPort.setTo(mViewPort.x, mViewPort.y, mViewPort.width, mViewPort.height);
    mClippedViewPort =
        mViewPort.intersection(runtime::Rectangle(0, 0, mNativeStage->stageWidth(), mNativeStage->stageHeight()));

    // The back buffer belongs to the context's owner, but the clipped view port computed above is
    // still needed for the projection.
    if (mShareContext) return;

    // This profile requires the back buffer to lie within the stage. The old size at the new
    // position could stick out, so the buffer is shrunk first, then moved, then given its real
    // size.
    if (mProfile == "baselineConstrained") configureBackBuffer(32, 32, mAntiAliasing, false, false);

    mStage3D->setX(mClippedViewPort.x);
    mStage3D->setY(mClippedViewPort.y);

    configureBackBuffer(static_cast<int32_t>(mClippedViewPort.width), static_cast<int32_t>(mClippedViewPort.height),
                        mAntiAliasing, false, mSupportHighResolutions);

    if (mSupportHighResolutions && mNativeStage->hasContentsScaleFactor())
        mNativeStageContentScaleFactor = mNativeStage->contentsScaleFactor();
    else
        mNativeStageContentScaleFactor = 1.0;
}

void Engine::configureBackBuffer(int32_t width, int32_t height, int32_t antiAlias, bool enableDepthAndStencil,
                                 bool wantsBestResolution) {
    mContext->configureBackBuffer(width, height, antiAlias, enableDepthAndStencil, wantsBestResolution);
}

void Engine::updateNativeOverlay() {
    // Position and scale follow the view port, so native children of the overlay can be laid out
    // in stage coordinates, as showFatalError does.
    mNativeOverlay->setX(mViewPort.x);
    mNativeOverlay->setY(mViewPort.y);
    mNativeOverlay->setScaleX(mViewPort.width / mStage->stageWidth());
    mNativeOverlay->setScaleY(mViewPort.height / mStage->stageHeight());
}

void Engine::showFatalError(const std::string& message) {
    auto textField = std::make_shared<runtime::TextField>();
    runtime::TextFormat format("Verdana", 12, 0xFFFFFF);
    format.align = runtime::TextFormatAlign::CENTER;
    textField->setDefaultTextFormat(format);
    textField->setWordWrap(true);
    textField->setWidth(mStage->stageWidth() * 0.75);
    textField->setAutoSize(runtime::TextFieldAutoSize::CENTER);
    textField->setText(message);
    // Centres the box in stage units: on a stage 480 wide, a box of 360 starts at 60. Width,
    // wrapping and text have to be set before this, since the box size depends on them.
    textField->setX((mStage->stageWidth() - textField->boxWidth()) / 2);
    textField->setY((mStage->stageHeight() - textField->boxHeight()) / 2);
    textField->setBackground(true);
    textField->setBackgroundColor(0x440000);
    // A further error adds another field on top, while mFatalError keeps the latest message.
    mNativeOverlay->addChild(textField);
    mFatalError = message;
    runtime::trace(message);
}

int32_t Engine::backBufferWidth() const { return static_cast<int32_t>(mClippedViewPort.width); }
int32_t Engine::backBufferHeight() const { return static_cast<int32_t>(mClippedViewPort.height); }

double Engine::getContentScaleFactor() const {
    // Combines the view port's scaling with that of the native stage: 960 view port units at a
    // native factor of 2 over a stage 480 wide give 4.
    return mViewPort.width * mNativeStageContentScaleFactor / mStage->stageWidth();
}

void Engine::setAntiAliasing(int32_t value) {
    if (value == mAntiAliasing) return;
    mAntiAliasing = value;
    // The view port itself has not changed, so the update must be forced. Without a valid context
    // the value is just stored, and initializeGraphicsAPI applies it later.
    if (contextValid()) updateViewPort(true);
}

void Engine::setSupportHighResolutions(bool value) {
    if (value == mSupportHighResolutions) return;
    mSupportHighResolutions = value;
    if (contextValid()) updateViewPort(true);
}

void Engine::setEnableErrorChecking(bool value) {
    mEnableErrorChecking = value;
    // Before the first context the flag waits in the member until initializeGraphicsAPI passes it
    // on.
    if (mContext) mContext->setEnableErrorChecking(value);
}

void Engine::setSimulateMultitouch(bool value) {
    mSimulateMultitouch = value;
    // Until there is a context the value is kept here, and initialize() hands it to the touch
    // processor.
    if (mContext) mTouchProcessor->setSimulateMultitouch(value);
}

void Engine::setShareContext(bool value) {
    mShareContext = value;
    if (contextValid()) mContext->setRetainsFrames(!value && mContext->rasterises());
}

void Engine::setTouchProcessor(std::shared_ptr<events::TouchProcessor> value) {
    // Setting the same processor again must return early, or the one in use would be disposed.
    if (value == mTouchProcessor) return;
    if (mTouchProcessor) mTouchProcessor->dispose();
    mTouchProcessor = std::move(value);
}

// Native input.

std::vector<std::string> Engine::touchEventTypes() const {
    std::vector<std::string> types;
    // Touch mode with a cursor yields both sets, touch mode without a cursor just the touch
    // events, and without touch mode just the mouse events. The list is thus never empty.
    if (multitouchEnabled()) types.insert(types.end(), std::begin(kTouchTypes), std::end(kTouchTypes));
    if (!multitouchEnabled() || runtime::Mouse::supportsCursor())
        types.insert(types.end(), std::begin(kMouseTypes), std::end(kMouseTypes));
    return types;
}

void Engine::onTouch(runtime::Event* event) {
    // Input is dropped while the engine is stopped, even if it still renders.
    if (!mStarted) return;

    double globalX, globalY;
    int32_t touchID;
    double pressure = 1.0, width = 1.0, height = 1.0;

    if (auto* mouseEvent = dynamic_cast<runtime::MouseEvent*>(event)) {
        globalX = mouseEvent->stageX();
        globalY = mouseEvent->stageY();
        // The mouse takes touch ID 0. It can share that number because onTouch drops the primary
        // touch point when a cursor is supported.
        touchID = 0;
        if (event->type() == runtime::MouseEvent::MOUSE_DOWN)
            mLeftMouseDown = true;
        else if (event->type() == runtime::MouseEvent::MOUSE_UP)
            mLeftMouseDown = false;
    } else if (auto* touchEvent = dynamic_cast<runtime::TouchEvent*>(event)) {
        // With a pointer, the primary touch point arrives as mouse events too.
        if (runtime::Mouse::supportsCursor() && touchEvent->isPrimaryTouchPoint()) return;
        globalX = touchEvent->stageX();
        globalY = touchEvent->stageY();
        touchID = touchEvent->touchPointID();
        pressure = touchEvent->pressure();
        width = touchEvent->sizeX();
        height = touchEvent->sizeY();
    } else {
        return;
    }

    const std::string& type = event->type();
    const char* phase = nullptr;
    if (type == runtime::TouchEvent::TOUCH_BEGIN || type == runtime::MouseEvent::MOUSE_DOWN)
        phase = events::TouchPhase::BEGAN;
    else if (type == runtime::TouchEvent::TOUCH_MOVE)
        phase = events::TouchPhase::MOVED;
    else if (type == runtime::TouchEvent::TOUCH_END || type == runtime::MouseEvent::MOUSE_UP)
        phase = events::TouchPhase::ENDED;
    else if (type == runtime::MouseEvent::MOUSE_MOVE)
        phase = mLeftMouseDown ? events::TouchPhase::MOVED : events::TouchPhase::HOVER;
    else
        return;

    // Native to stage coordinates: with a view port at x = 100 and 960 wide over a stage 480 wide,
    // native x 580 becomes 480 * 480 / 960 = 240. Points outside the view port give values outside
    // the stage.
    globalX = mStage->stageWidth() * (globalX - mViewPort.x) / mViewPort.width;
    globalY = mStage->stageHeight() * (globalY - mViewPort.y) / mViewPort.height;

    mTouchProcessor->enqueue(touchID, phase, globalX, globalY, pressure, width, height);

    // The pointer hovers where it was released.
    if (type == runtime::MouseEvent::MOUSE_UP)
        mTouchProcessor->enqueue(touchID, events::TouchPhase::HOVER, globalX, globalY);
}

void Engine::onMouseLeave(runtime::Event*) { mTouchProcessor->enqueueMouseLeftStage(); }

void Engine::onKey(runtime::Event* event) {
    if (!mStarted) return;
    auto* keyEvent = dynamic_cast<runtime::KeyboardEvent*>(event);
    if (!keyEvent) return;

    // Lives on the stack, so listeners must not keep a pointer to it beyond the broadcast.
    events::KeyboardEvent engineEvent(keyEvent->type(), keyEvent->charCode(), keyEvent->keyCode(),
                                      keyEvent->keyLocation(), keyEvent->ctrlKey(), keyEvent->altKey(),
                                      keyEvent->shiftKey());
    makeCurrent();
    // A failing key listener must not cost the input still queued behind this event.
    guardedStep("key input", [&] { mStage->broadcastEvent(&engineEvent); });
    // Carries a listener's cancellation back to the native event, so the platform skips its own
    // reaction to the key.
    if (engineEvent.isDefaultPrevented()) event->preventDefault();
}

void Engine::onResize(runtime::Event* event) {
    auto* stage = dynamic_cast<runtime::Stage*>(event->target());
    if (!stage) stage = mNativeStage.get();
    // Reports the new native size but leaves mViewPort alone. A listener that wants to adapt
    // changes the view port, and the next rendered frame applies it through updateViewPort.
    events::ResizeEvent resizeEvent(events::Event::RESIZE, stage->stageWidth(), stage->stageHeight());
    mStage->dispatchEvent(&resizeEvent);
}

// Program registry.

Engine::ContextData& Engine::contextData() const {
    auto& store = contextDataStore();
    auto it = store.find(mStage3D.get());
    // Creates missing data on demand, so callers can rely on getting a reference. The entry's
    // shared_ptr keeps the referenced map alive as long as the entry stays.
    if (it == store.end()) {
        auto data = std::make_shared<ContextData>();
        (*data)[PROGRAM_DATA_NAME] = newProgramTable();
        it = store.emplace(mStage3D.get(), ContextDataEntry{mStage3D, data}).first;
    }
    return *it->second.data;
}

Engine::ProgramRegistry& Engine::programs() const {
    ContextData& data = contextData();
    // operator[] adds an empty value for a missing key; that, or a value of another type, is
    // replaced below by a new table.
    runtime::Value& value = data[PROGRAM_DATA_NAME];
    auto table = value.as<ProgramTable>();
    if (!table) {
        table = std::make_shared<ProgramTable>();
        value = runtime::Value(table);
    }
    return table->programs;
}

std::shared_ptr<runtime::Program3D> Engine::registerProgram(const std::string& name,
                                                            const runtime::ByteArray& vertexShader,
                                                            const runtime::ByteArray& fragmentShader) {
    // Disposes the program registered under this name before the new one is made, so earlier
    // holders of it are left with a disposed object. If creation or upload throws, the name stays
    // unregistered.
    deleteProgram(name);
    if (!mContext) throw errors::MissingContextError();
    auto program = mContext->createProgram();
    program->upload(vertexShader, fragmentShader);
    programs()[name] = program;
    return program;
}

std::shared_ptr<runtime::Program3D> Engine::registerProgramFromSource(const std::string& name,
                                                                      const std::string& vertexShader,
                                                                      const std::string& fragmentShader) {
    deleteProgram(name);
    auto program = RenderSupport::assembleAgal(vertexShader, fragmentShader);
    // Reached when assembling succeeded; after an exception the name has no program, because the
    // old one is already gone.
    programs()[name] = program;
    return program;
}

void Engine::deleteProgram(const std::string& name) {
    ProgramRegistry& registry = programs();
    auto it = registry.find(name);
    if (it != registry.end()) {
        // Frees the program itself even if others still hold the pointer; an unknown name is
        // ignored.
        if (it->second) it->second->dispose();
        registry.erase(it);
    }
}

const std::shared_ptr<runtime::Program3D>& Engine::getProgram(const std::string& name) const {
    // Gives an unknown name something to refer to, since the function returns a reference. A
    // reference to a found program lasts until that name is deleted or the table is replaced.
    static const std::shared_ptr<runtime::Program3D> none;
    ProgramRegistry& registry = programs();
    auto it = registry.find(name);
    return it == registry.end() ? none : it->second;
}

bool Engine::hasProgram(const std::string& name) const { return programs().count(name) != 0; }

size_t Engine::numPrograms() const { return programs().size(); }

// Statics.

runtime::Context3D* Engine::context() { return sCurrent ? sCurrent->mContext.get() : nullptr; }

runtime::Context3D& Engine::requireContext() {
    runtime::Context3D* context = Engine::context();
    // Thrown when no engine is current and also when the current one has not received its context
    // yet.
    if (!context) throw errors::MissingContextError();
    return *context;
}

// Null while no engine is current, so callers have to check the result.
animation::Juggler* Engine::juggler() { return sCurrent ? sCurrent->mJuggler.get() : nullptr; }

double Engine::contentScaleFactor() { return sCurrent ? sCurrent->getContentScaleFactor() : 1.0; }

bool Engine::multitouchEnabled() { return runtime::Multitouch::inputMode() == runtime::Multitouch::TOUCH_POINT; }

void Engine::setMultitouchEnabled(bool value) {
    // The constructor picks its native touch and mouse listeners by this mode, so a change while
    // an engine is current would leave the wrong ones attached.
    if (sCurrent)
        throw runtime::IllegalOperationError("'multitouchEnabled' must be set before Engine instance is created");
    runtime::Multitouch::setInputMode(value ? runtime::Multitouch::TOUCH_POINT : runtime::Multitouch::NONE);
}

void Engine::setHandleLostContext(bool value) {
    if (sCurrent)
        throw runtime::IllegalOperationError("'handleLostContext' must be set before Engine instance is created");
    sHandleLostContext = value;
}

// Statistics display.

bool Engine::showStats() const { return mStatsDisplay && mStatsDisplay->parent(); }

void Engine::setShowStats(bool value) {
    // Besides skipping needless work, this ensures that mStatsDisplay exists in the removal
    // branch: showStats() was true there.
    if (value == showStats()) return;
    if (value) {
        if (mStatsDisplay)
            mStage->addChild(mStatsDisplay);
        else
            showStatsAt();
    } else {
        mStatsDisplay->removeFromParent();
    }
}

void Engine::showStatsAt(const std::string& hAlign, const std::string& vAlign, double scale) {
    // The subscription exists only after addEventListener returns, so the listener captures a
    // shared token that is filled in afterwards. It cancels itself first, then calls this method
    // again, which gets past this check because the context is set before the root is created.
    if (!mContext) {
        // Runs once, when the first context has made the root.
        auto token = std::make_shared<runtime::Subscription>();
        *token = addEventListener(events::Event::ROOT_CREATED, events::EventListener([this, hAlign, vAlign, scale, token]() {
                                      token->cancel();
                                      showStatsAt(hAlign, vAlign, scale);
                                  }));
        return;
    }
    if (!mStatsDisplay) {
        mStatsDisplay = std::make_shared<StatsDisplay>();
        mStatsDisplay->setTouchable(false);
        mStage->addChild(mStatsDisplay);
    }
    int32_t stageWidth = mStage->stageWidth();
    int32_t stageHeight = mStage->stageHeight();
    mStatsDisplay->setScaleX(scale);
    mStatsDisplay->setScaleY(scale);
    // Measured after scaling, since the alignment below needs the size as displayed.
    double width = mStatsDisplay->width();
    double height = mStatsDisplay->height();
    // Any value other than "left" or "right" centres the display, cut to a whole number: (480 -
    // 51) / 2 = 214.5 becomes 214. Vertical alignment works the same way with "top" and "bottom".
    if (hAlign == "left")
        mStatsDisplay->setX(0);
    else if (hAlign == "right")
        mStatsDisplay->setX(stageWidth - width);
    else
        mStatsDisplay->setX(static_cast<int32_t>((stageWidth - width) / 2));
    if (vAlign == "top")
        mStatsDisplay->setY(0);
    else if (vAlign == "bottom")
        mStatsDisplay->setY(stageHeight - height);
    else
        mStatsDisplay->setY(static_cast<int32_t>((stageHeight - height) / 2));
}

}  // namespace engine::core
