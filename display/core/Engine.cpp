#include "display/core/Engine.h"

#include "display/core/RenderSupport.h"
#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "platform/runtime/AGALMiniAssembler.h"
#include "platform/runtime/ByteArray.h"
#include "platform/runtime/Capabilities.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Context3D.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Program3D.h"
#include "platform/runtime/RuntimeEvents.h"
#include "platform/runtime/Stage3D.h"
#include "platform/runtime/Trace.h"

namespace engine::core {

Engine* Engine::sCurrent = nullptr;
bool Engine::sHandleLostContext = false;

namespace {

// Per-Stage3D data; an entry does not keep its Stage3D alive and goes with it.
struct ContextDataEntry {
    std::weak_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<Engine::ContextData> data;
};
std::map<const runtime::Stage3D*, ContextDataEntry>& contextDataStore() {
    static std::map<const runtime::Stage3D*, ContextDataEntry> store;
    return store;
}

void purgeContextData() {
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
    Engine::ProgramRegistry programs;
    std::string className() const override { return "Dictionary"; }
};

const char sContextListenerKey = 0;
const char sErrorListenerKey = 0;

double nowSeconds() { return runtime::getTimer() / 1000.0; }

}  // namespace

Engine::Engine(std::shared_ptr<runtime::Stage3D> stage3D, const runtime::Rectangle& viewPort, uint32_t stageColor,
               const std::string& renderMode, const std::string& profile)
    : mStage3D(std::move(stage3D)), mProfile(profile), mViewPort(viewPort), mAlive(std::make_shared<bool>(true)) {
    if (!mStage3D) throw runtime::ArgumentError("Stage3D must not be null");
    makeCurrent();
    mStage = std::make_shared<display::Stage>(static_cast<int32_t>(mViewPort.width),
                                              static_cast<int32_t>(mViewPort.height), stageColor);
    display::DisplayObject::setEnterFrameRegistry(mStage.get());
    mLastFrameTimestamp = nowSeconds();
    mSupport = std::make_unique<RenderSupport>();

    purgeContextData();
    auto data = std::make_shared<ContextData>();
    (*data)[PROGRAM_DATA_NAME] = runtime::Value(std::make_shared<ProgramTable>());
    contextDataStore()[mStage3D.get()] = ContextDataEntry{mStage3D, data};

    std::weak_ptr<bool> alive = mAlive;
    mStage3D->addEventListener(
        runtime::Event::CONTEXT3D_CREATE,
        runtime::Listener([this, alive](runtime::Event* e) { if (alive.lock()) onContextCreated(e); }, this,
                          &sContextListenerKey),
        10);
    mStage3D->addEventListener(
        runtime::ErrorEvent::ERROR,
        runtime::Listener([this, alive](runtime::Event* e) { if (alive.lock()) onStage3DError(e); }, this,
                          &sErrorListenerKey),
        10);

    runtime::Context3D* existing = mStage3D->context3D().get();
    if (existing && !existing->isDisposed()) {
        mShareContext = true;
        mInitTimer = runtime::setTimeout(
            [this, alive] {
                if (alive.lock()) {
                    mInitTimer = 0;
                    initialize();
                }
            },
            1);
    } else {
        mShareContext = false;
        try {
            mStage3D->requestContext3D(renderMode, profile);
        } catch (const std::exception& e) {
            showFatalError(std::string("Context3D error: ") + e.what());
        }
    }
}

Engine::~Engine() {
    if (sCurrent == this) sCurrent = nullptr;
}

void Engine::dispose() {
    stop(true);
    if (mInitTimer) {
        runtime::clearTimeout(mInitTimer);
        mInitTimer = 0;
    }
    mStage3D->removeEventListener(runtime::Event::CONTEXT3D_CREATE,
                                  runtime::Listener([](runtime::Event*) {}, this, &sContextListenerKey));
    mStage3D->removeEventListener(runtime::ErrorEvent::ERROR,
                                  runtime::Listener([](runtime::Event*) {}, this, &sErrorListenerKey));
    if (mStage) mStage->dispose();
    if (mSupport) mSupport->dispose();
    if (sCurrent == this) {
        sCurrent = nullptr;
        display::DisplayObject::setEnterFrameRegistry(nullptr);
    }
    if (mContext && !mShareContext) mContext->dispose(false);
}

void Engine::makeCurrent() {
    sCurrent = this;
    if (mStage) display::DisplayObject::setEnterFrameRegistry(mStage.get());
}

void Engine::start() {
    mStarted = mRendering = true;
    mLastFrameTimestamp = nowSeconds();
}

void Engine::stop(bool suspendRendering) {
    mStarted = false;
    mRendering = !suspendRendering;
}

void Engine::setEnableErrorChecking(bool value) {
    mEnableErrorChecking = value;
    if (mContext) mContext->setEnableErrorChecking(value);
}

void Engine::onContextCreated(runtime::Event* event) {
    if (!sHandleLostContext && mContext) {
        stop();
        event->stopImmediatePropagation();
        showFatalError(FATAL_CONTEXT_LOST);
        runtime::trace("[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error.");
    } else {
        initialize();
    }
}

void Engine::onStage3DError(runtime::Event* event) {
    auto* error = dynamic_cast<runtime::ErrorEvent*>(event);
    if (error && error->errorID() == 3702) {
        const char* mode = runtime::Capabilities::playerType() == "Desktop" ? "renderMode" : "wmode";
        showFatalError(std::string("Context3D not available! Possible reasons: wrong ") + mode +
                       " or missing device support.");
    }
    else
        showFatalError("Stage3D error: " + (error ? error->text() : event->type()));
}

void Engine::initialize() {
    makeCurrent();
    initializeGraphicsAPI();
    mLastFrameTimestamp = nowSeconds();
}

void Engine::initializeGraphicsAPI() {
    mContext = mStage3D->context3D();
    mContext->setEnableErrorChecking(mEnableErrorChecking);
    // The programs of a lost context are dropped; their users register them again.
    programs().clear();
    mPreviousViewPort.setEmpty();
    configureBackBuffer();
    runtime::trace("[Engine] Initialization complete.");
    runtime::trace("[Engine] Display Driver: " + mContext->driverInfo());
    dispatchEventWith(events::Event::CONTEXT3D_CREATE, false, runtime::Value(mContext));
}

void Engine::configureBackBuffer() {
    if (!mContext || mShareContext) return;
    if (mViewPort == mPreviousViewPort) return;
    mPreviousViewPort = mViewPort;
    mContext->configureBackBuffer(static_cast<int32_t>(mViewPort.width), static_cast<int32_t>(mViewPort.height),
                                  mAntiAliasing, false, false);
}

void Engine::render() {
    if (!mContext || mContext->isDisposed()) return;  // its driver info reads "Disposed"
    makeCurrent();
    configureBackBuffer();
    mSupport->nextFrame();
    if (!mShareContext) RenderSupport::clear(mStage->color(), 1.0);

    double scaleX = mViewPort.width / mStage->stageWidth();
    double scaleY = mViewPort.height / mStage->stageHeight();
    mContext->setDepthTest(false, "always");
    mContext->setCulling("none");
    mSupport->setRenderTarget(nullptr);
    mSupport->setOrthographicProjection(mViewPort.x < 0 ? -mViewPort.x / scaleX : 0.0,
                                        mViewPort.y < 0 ? -mViewPort.y / scaleY : 0.0,
                                        mViewPort.width / scaleX, mViewPort.height / scaleY);
    mStage->render(*mSupport, 1.0);
    mSupport->finishQuadBatch();
    if (!mShareContext) mContext->present();
}

void Engine::showFatalError(const std::string& message) {
    // The native overlay shows it on screen; until then it is kept and traced.
    mFatalError = message;
    runtime::trace(message);
}

Engine::ContextData& Engine::contextData() const {
    auto& store = contextDataStore();
    auto it = store.find(mStage3D.get());
    if (it == store.end()) {
        auto data = std::make_shared<ContextData>();
        (*data)[PROGRAM_DATA_NAME] = runtime::Value(std::make_shared<ProgramTable>());
        it = store.emplace(mStage3D.get(), ContextDataEntry{mStage3D, data}).first;
    }
    return *it->second.data;
}

Engine::ProgramRegistry& Engine::programs() const {
    ContextData& data = contextData();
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
    programs()[name] = program;
    return program;
}

void Engine::deleteProgram(const std::string& name) {
    ProgramRegistry& registry = programs();
    auto it = registry.find(name);
    if (it != registry.end()) {
        it->second->dispose();
        registry.erase(it);
    }
}

const std::shared_ptr<runtime::Program3D>& Engine::getProgram(const std::string& name) const {
    static const std::shared_ptr<runtime::Program3D> none;
    ProgramRegistry& registry = programs();
    auto it = registry.find(name);
    return it == registry.end() ? none : it->second;
}

bool Engine::hasProgram(const std::string& name) const { return programs().count(name) != 0; }

size_t Engine::numPrograms() const { return programs().size(); }

int32_t Engine::backBufferWidth() const { return static_cast<int32_t>(mViewPort.width); }
int32_t Engine::backBufferHeight() const { return static_cast<int32_t>(mViewPort.height); }

double Engine::getContentScaleFactor() const {
    return mViewPort.width * mNativeStageContentScaleFactor / mStage->stageWidth();
}

runtime::Context3D* Engine::context() { return sCurrent ? sCurrent->mContext.get() : nullptr; }

double Engine::contentScaleFactor() { return sCurrent ? sCurrent->getContentScaleFactor() : 1.0; }

void Engine::setHandleLostContext(bool value) {
    if (sCurrent)
        throw runtime::IllegalOperationError("'handleLostContext' must be set before Engine instance is created");
    sHandleLostContext = value;
}

}  // namespace engine::core
