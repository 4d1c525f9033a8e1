#pragma once
// The engine instance: ties a Stage3D to the engine's stage, keeps the shader
// programs of the current GPU context and hands the current instance's context
// and content scale factor to the rest of the engine.
//
// This is the part of the instance that the render path needs: statics, the
// program registry, context creation and loss, and the render step of a frame.
// The frame loop, native stage, input, juggler and viewport handling join it
// with the frame-loop work.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "display/events/EventDispatcher.h"
#include "platform/runtime/Rectangle.h"
#include "platform/runtime/Value.h"

namespace runtime {
class ByteArray;
class Context3D;
class Event;
class Program3D;
class Stage3D;
}  // namespace runtime

namespace engine::display {
class Stage;
}

namespace engine::core {

class RenderSupport;

class Engine : public events::EventDispatcher {
public:
    static constexpr const char* VERSION = "1.4.1";
    static constexpr const char* PROGRAM_DATA_NAME = "Engine.programs";
    static constexpr const char* FATAL_CONTEXT_LOST = "Fatal error: The application lost the device context!";

    // Per-Stage3D values: the program registry under PROGRAM_DATA_NAME, and others'.
    using ContextData = runtime::Map;
    using ProgramRegistry = std::map<std::string, std::shared_ptr<runtime::Program3D>>;

    // Makes itself current and asks the Stage3D for a context (or, when the
    // Stage3D already holds a live one, shares it and initialises on a 1 ms timer).
    // The stage gets the viewport's size and the given colour.
    Engine(std::shared_ptr<runtime::Stage3D> stage3D, const runtime::Rectangle& viewPort, uint32_t stageColor = 0,
           const std::string& renderMode = "auto", const std::string& profile = "baselineConstrained");
    ~Engine() override;

    virtual void dispose();
    // Draws the stage when the context is valid, then presents (unless shared).
    virtual void render();
    virtual void start();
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
    // The instance's own context and content scale factor (the static accessors
    // of the same names answer for the current instance).
    runtime::Context3D* getContext() const { return mContext.get(); }
    ContextData& contextData() const;
    int32_t backBufferWidth() const;
    int32_t backBufferHeight() const;
    const runtime::Rectangle& viewPort() const { return mViewPort; }
    double getContentScaleFactor() const;
    const std::shared_ptr<display::Stage>& stage() const { return mStage; }
    const std::shared_ptr<runtime::Stage3D>& stage3D() const { return mStage3D; }
    RenderSupport& support() const { return *mSupport; }
    bool shareContext() const { return mShareContext; }
    void setShareContext(bool value) { mShareContext = value; }
    const std::string& profile() const { return mProfile; }
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value);
    // The fatal messages shown so far (the native overlay shows them on screen).
    const std::string& fatalError() const { return mFatalError; }

    // The current instance and what it holds; nullptr (1.0) without one.
    static Engine* current() { return sCurrent; }
    static runtime::Context3D* context();
    static double contentScaleFactor();
    static bool handleLostContext() { return sHandleLostContext; }
    // IllegalOperationError once an instance is current.
    static void setHandleLostContext(bool value);

    std::string className() const override { return "Engine"; }

private:
    void initialize();
    void initializeGraphicsAPI();
    void configureBackBuffer();
    void showFatalError(const std::string& message);
    void onContextCreated(runtime::Event* event);
    void onStage3DError(runtime::Event* event);
    ProgramRegistry& programs() const;

    std::shared_ptr<runtime::Stage3D> mStage3D;
    std::shared_ptr<display::Stage> mStage;
    std::unique_ptr<RenderSupport> mSupport;
    int32_t mAntiAliasing = 0;
    bool mEnableErrorChecking = false;
    double mLastFrameTimestamp = 0;
    bool mShareContext = false;
    std::string mProfile;
    std::shared_ptr<runtime::Context3D> mContext;
    bool mStarted = false;
    bool mRendering = false;
    runtime::Rectangle mViewPort;
    runtime::Rectangle mPreviousViewPort;
    double mNativeStageContentScaleFactor = 1.0;
    uint32_t mInitTimer = 0;
    std::string mFatalError;
    std::shared_ptr<bool> mAlive;

    static Engine* sCurrent;
    static bool sHandleLostContext;
};

}  // namespace engine::core
