#pragma once
// The engine instance: ties the native stage and one Stage3D to the engine's
// stage, asks for a GPU context, creates the game's root once the context exists
// and drives every frame from the native stage's "enterFrame": touches, the
// stage's enter-frame event, the juggler, then rendering and presentation. It
// keeps the shader programs of the current context, maps the engine stage onto
// the native stage (viewport, back buffer, native overlay) and turns native
// mouse, touch and key events into engine input. One instance is current at a
// time; the static accessors answer for it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class ByteArray;
class Context3D;
class Event;
class Program3D;
class Sprite;
class Stage;
class Stage3D;
}  // namespace runtime

namespace engine::animation {
class Juggler;
}
namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display
namespace engine::events {
class TouchProcessor;
}

namespace engine::core {

class NativeLayer;
class RenderSupport;
class StatsDisplay;

class Engine : public events::EventDispatcher {
public:
    static constexpr const char* VERSION = "1.4.1";
    static constexpr const char* PROGRAM_DATA_NAME = "Engine.programs";
    static constexpr const char* FATAL_CONTEXT_LOST = "Fatal error: The application lost the device context!";

    // Per-Stage3D values: the program registry under PROGRAM_DATA_NAME, and others'.
    using ContextData = runtime::Map;
    using ProgramRegistry = std::map<std::string, std::shared_ptr<runtime::Program3D>>;

    // The class of the root object: instantiated once, without arguments, when the
    // first context exists. `name` is its text form in error messages.
    struct RootClass {
        std::string name;
        std::function<std::shared_ptr<runtime::Object>()> create;

        template <class T>
        static RootClass of(std::string className) {
            return RootClass{std::move(className), [] { return std::make_shared<T>(); }};
        }
        explicit operator bool() const { return static_cast<bool>(create); }
    };

    // No viewport means the whole native stage; no Stage3D means the native stage's
    // first. Throws ArgumentError "Stage must not be null" / "Root class must not be null".
    Engine(RootClass rootClass, std::shared_ptr<runtime::Stage> stage,
           std::optional<runtime::Rectangle> viewPort = std::nullopt,
           std::shared_ptr<runtime::Stage3D> stage3D = nullptr, const std::string& renderMode = "auto",
           const std::string& profile = "baselineConstrained");
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    virtual void dispose();

    // The three steps of a frame; public so that a host that owns a shared context
    // can drive frames itself. An exception from one step is reported and the
    // frame goes on with the next step.
    virtual void nextFrame();
    virtual void advanceTime(double passedTime);
    virtual void render();

    virtual void start();
    // Stopped but rendering unless `suspendRendering`.
    virtual void stop(bool suspendRendering = false);
    virtual void makeCurrent();

    // The program registry of this instance's Stage3D.
    std::shared_ptr<runtime::Program3D> registerProgram(const std::string& name, const runtime::ByteArray& vertexShader,
                                                        const runtime::ByteArray& fragmentShader);
    std::shared_ptr<runtime::Program3D> registerProgramFromSource(const std::string& name,
                                                                  const std::string& vertexShader,
                                                                  const std::string& fragmentShader);
    void deleteProgram(const std::string& name);
    // nullptr when absent.
    const std::shared_ptr<runtime::Program3D>& getProgram(const std::string& name) const;
    bool hasProgram(const std::string& name) const;
    size_t numPrograms() const;

    bool isStarted() const { return mStarted; }
    bool isRendering() const { return mRendering; }
    // The instance's own context, juggler and content scale factor (the static
    // accessors of the same names answer for the current instance).
    runtime::Context3D* getContext() const { return mContext.get(); }
    animation::Juggler* getJuggler() const { return mJuggler.get(); }
    double getContentScaleFactor() const;
    ContextData& contextData() const;

    int32_t backBufferWidth() const;
    int32_t backBufferHeight() const;
    // The stored rectangle itself: a change made in place is picked up at the next frame.
    runtime::Rectangle& viewPort() { return mViewPort; }
    const runtime::Rectangle& viewPort() const { return mViewPort; }
    // Takes a copy; effective at the next frame.
    void setViewPort(const runtime::Rectangle& value) { mViewPort = value; }
    const runtime::Rectangle& clippedViewPort() const { return mClippedViewPort; }
    const std::shared_ptr<runtime::Sprite>& nativeOverlay() const { return mNativeOverlay; }
    // The native display list's picture over the frame (tests).
    const NativeLayer& nativeLayer() const { return *mNativeLayer; }

    int32_t antiAliasing() const { return mAntiAliasing; }
    void setAntiAliasing(int32_t value);
    bool supportHighResolutions() const { return mSupportHighResolutions; }
    void setSupportHighResolutions(bool value);
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value);
    bool simulateMultitouch() const { return mSimulateMultitouch; }
    void setSimulateMultitouch(bool value);

    const std::shared_ptr<display::Stage>& stage() const { return mStage; }
    const std::shared_ptr<runtime::Stage3D>& stage3D() const { return mStage3D; }
    const std::shared_ptr<runtime::Stage>& nativeStage() const { return mNativeStage; }
    const std::shared_ptr<display::DisplayObject>& root() const { return mRoot; }
    RenderSupport& support() const { return *mSupport; }
    bool shareContext() const { return mShareContext; }
    // A context of its own that rasterises keeps its frames: an unchanged stage is
    // presented without drawing it again, a changed one drawn again where it changed.
    void setShareContext(bool value);
    const std::string& profile() const { return mProfile; }
    events::TouchProcessor* touchProcessor() const { return mTouchProcessor.get(); }
    // Disposes the current processor when another one is set.
    void setTouchProcessor(std::shared_ptr<events::TouchProcessor> value);
    // The last fatal message shown on the native overlay; empty without one.
    const std::string& fatalError() const { return mFatalError; }
    // The statistics overlay: shown on top of the stage, hidden without disposal.
    bool showStats() const;
    void setShowStats(bool value);
    // Before the first context the call waits for "rootCreated".
    void showStatsAt(const std::string& hAlign = "left", const std::string& vAlign = "top", double scale = 1);
    StatsDisplay* statsDisplay() const { return mStatsDisplay.get(); }

    // GPU memory of the textures of this instance's context in bytes (every level of
    // their storage, compressed ones at their block size); 0 without a live context.
    // The statistics display shows it.
    uint64_t textureMemory() const;

    // The current instance and what it holds; nullptr (1.0) without one.
    static Engine* current() { return sCurrent; }
    static runtime::Context3D* context();
    // The current context; MissingContextError without one.
    static runtime::Context3D& requireContext();
    static animation::Juggler* juggler();
    static double contentScaleFactor();
    // Whether the native input mode is "touchPoint". IllegalOperationError once an instance is current.
    static bool multitouchEnabled();
    static void setMultitouchEnabled(bool value);
    static bool handleLostContext() { return sHandleLostContext; }
    // IllegalOperationError once an instance is current.
    static void setHandleLostContext(bool value);

    std::string className() const override { return "Engine"; }

private:
    void initialize();
    void initializeGraphicsAPI();
    void initializeRoot();
    void updateViewPort(bool forceUpdate = false);
    void configureBackBuffer(int32_t width, int32_t height, int32_t antiAlias, bool enableDepthAndStencil,
                             bool wantsBestResolution = false);
    void updateNativeOverlay();
    void showFatalError(const std::string& message);
    void renderFrame();
    bool contextValid() const;
    ProgramRegistry& programs() const;
    std::vector<std::string> touchEventTypes() const;

    void onStage3DError(runtime::Event* event);
    void onContextCreated(runtime::Event* event);
    void onEnterFrame(runtime::Event* event);
    void onKey(runtime::Event* event);
    void onResize(runtime::Event* event);
    void onMouseLeave(runtime::Event* event);
    void onTouch(runtime::Event* event);
    void addNativeListeners();
    void removeNativeListeners();

    std::shared_ptr<runtime::Stage3D> mStage3D;
    std::shared_ptr<display::Stage> mStage;
    RootClass mRootClass;
    std::shared_ptr<display::DisplayObject> mRoot;
    std::shared_ptr<StatsDisplay> mStatsDisplay;
    std::shared_ptr<animation::Juggler> mJuggler;
    std::unique_ptr<RenderSupport> mSupport;
    std::shared_ptr<events::TouchProcessor> mTouchProcessor;
    int32_t mAntiAliasing = 0;
    bool mSimulateMultitouch = false;
    bool mEnableErrorChecking = false;
    double mLastFrameTimestamp = 0;
    bool mLeftMouseDown = false;
    bool mShareContext = false;
    std::string mProfile;
    bool mSupportHighResolutions = false;
    // Kept alive after a loss: the lost context still answers "Disposed".
    std::shared_ptr<runtime::Context3D> mContext;
    bool mStarted = false;
    bool mRendering = false;
    runtime::Rectangle mViewPort;
    runtime::Rectangle mPreviousViewPort;
    runtime::Rectangle mClippedViewPort;
    std::shared_ptr<runtime::Stage> mNativeStage;
    std::shared_ptr<runtime::Sprite> mNativeOverlay;
    double mNativeStageContentScaleFactor = 1.0;

    std::unique_ptr<NativeLayer> mNativeLayer;
    std::string mFatalError;
    uint32_t mInitTimer = 0;
    // The instance's listeners on the native stage and the Stage3D, and its start-up timer.
    runtime::Subscriptions mNativeListening;

    static Engine* sCurrent;
    static bool sHandleLostContext;
};

}  // namespace engine::core
