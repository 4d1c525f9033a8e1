#pragma once
// The runtime's application object and the loop that drives it: input from a
// backend (an SDL2 window, or headless with injected events), the main-loop
// queue, and "enterFrame" on the native stage at the stage's frame rate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class Stage;

// Where input and window events come from.
class Backend {
public:
    virtual ~Backend() = default;
    // Dispatches pending input and window events on the stage and application.
    virtual void poll(Stage& stage) = 0;
    // Shows the finished frame (window backends swap buffers here).
    virtual void present(Stage&) {}
    // Sleeps until `ms` on the real clock or until input arrives.
    virtual void waitFor(double ms) = 0;
    virtual bool headless() const = 0;
};

class NativeApplication : public EventDispatcher {
public:
    static NativeApplication& instance();

    // flash.desktop.NativeApplication events come as runtime Events
    // "activate", "deactivate", "exiting".
    void activate();
    void deactivate();
    bool active() const { return mActive; }
    // Raises "invoke" (an InvokeEvent) with the arguments of the invocation.
    void invoke(std::vector<std::string> arguments);

    // Ends the run after the current turn.
    void exit(int code = 0);
    bool exitRequested() const { return mExitRequested; }
    int exitCode() const { return mExitCode; }

    const std::string& systemIdleMode() const { return mIdleMode; }
    void setSystemIdleMode(std::string mode) { mIdleMode = std::move(mode); }

    // The native stage; created on first use (640 × 960 unless set before).
    Stage& stage();
    std::shared_ptr<Stage> stagePtr();
    void setStage(std::shared_ptr<Stage> s);

    // Frames dispatched so far.
    uint64_t frameCount() const { return mFrames; }
    // One turn: poll input, run the main-loop queue, and dispatch "enterFrame"
    // when a frame is due. Returns milliseconds until the next frame is due.
    double turn(Backend& backend);
    // On (the default), the sleep between turns ends at the next timer or posted
    // work. Off, a turn waits for the frame: a run on a stepped clock keeps every
    // timer on a frame, so socket answers arriving in real time land on the same
    // frame on every run.
    void setWakeForTimers(bool on) { mWakeForTimers = on; }
    // Turns until exit() or until `maxFrames` frames ran (0: no limit).
    int run(Backend& backend, uint64_t maxFrames = 0);
    // Called after every frame's "enterFrame" (screenshots, scripted input).
    void setAfterFrame(std::function<void(uint64_t frame)> hook) { mAfterFrame = std::move(hook); }
    // Drops state between tests, listeners included.
    void reset();

    std::string className() const override { return "NativeApplication"; }

private:
    NativeApplication() = default;
    bool mActive = true;
    bool mExitRequested = false;
    int mExitCode = 0;
    std::string mIdleMode = "normal";
    std::shared_ptr<Stage> mStage;
    uint64_t mFrames = 0;
    bool mWakeForTimers = true;
    double mNextFrame = -1;
    std::function<void(uint64_t)> mAfterFrame;
};

// A backend without a window: events are injected by tests or a script.
class HeadlessBackend : public Backend {
public:
    void poll(Stage& stage) override;
    // Sleeps for real, waking for posted work and network news
    // (URLLoader::sleepUntilNetworkOrPost), unless a wait hook is set (tests
    // step a manual clock there).
    void waitFor(double ms) override;
    void setWaitHook(std::function<void(double)> hook) { mWaitHook = std::move(hook); }
    bool headless() const override { return true; }
    // Queued for the next poll, in order.
    void inject(std::function<void(Stage&)> deliver) { mQueue.push_back(std::move(deliver)); }
    void mouseDown(double x, double y);
    void mouseMove(double x, double y);
    void mouseUp(double x, double y);
    // Touch points; the first finger down is the primary one, as on a device.
    void touchBegin(int32_t id, double x, double y, double pressure = 1);
    void touchMove(int32_t id, double x, double y, double pressure = 1);
    void touchEnd(int32_t id, double x, double y);
    void mouseLeave();
    void resize(int width, int height);
    void keyDown(uint32_t keyCode, uint32_t charCode = 0);
    void keyUp(uint32_t keyCode, uint32_t charCode = 0);
    // Committed text, and an input method's composition in progress (empty ends it).
    void textInput(const std::string& text);
    void composition(const std::string& text, int32_t cursor = -1);

private:
    std::vector<std::function<void(Stage&)>> mQueue;
    std::function<void(double)> mWaitHook;
    void touch(const char* type, int32_t id, double x, double y, double pressure);

    bool mButtonDown = false;
    int32_t mPrimaryTouch = -1;
};

}  // namespace runtime
