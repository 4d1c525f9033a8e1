/*
 * Drives the application: run() repeats turn(), which polls input, runs the event loop, draws a
 * frame when one is due and returns how long to sleep. The stage is created on demand and shared
 * by input, frames and presenting. HeadlessBackend stands in for a window by queuing input as
 * closures, which poll() delivers to the stage on the next turn.
 */
#include "platform/runtime/system/NativeApplication.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/URLLoader.h"

namespace runtime {

NativeApplication& NativeApplication::instance() {
    static std::shared_ptr<NativeApplication> app(new NativeApplication());
    return *app;
}

void NativeApplication::activate() {
    // The event goes out on a change of state alone; repeated calls are silent.
    if (mActive) return;
    mActive = true;
    Event e(Event::ACTIVATE);
    dispatchEvent(e);
}

void NativeApplication::invoke(std::vector<std::string> arguments) {
    InvokeEvent e(std::move(arguments));
    dispatchEvent(e);
}

void NativeApplication::deactivate() {
    if (!mActive) return;
    mActive = false;
    Event e(Event::DEACTIVATE);
    dispatchEvent(e);
}

void NativeApplication::exit(int code) {
    if (mExitRequested) return;
    // Set before the event, so a listener that calls exit() again returns at once and the first
    // code stands.
    mExitRequested = true;
    mExitCode = code;
    Event e(Event::EXITING, false, true);
    dispatchEvent(e);
}

Stage& NativeApplication::stage() { return *stagePtr(); }

std::shared_ptr<Stage> NativeApplication::stagePtr() {
    if (!mStage) {
        // The size is read once, when the stage is made; select a device profile before the first
        // use of the stage, or call reset() after.
        const auto& p = Capabilities::profile();
        mStage = std::make_shared<Stage>(p.screenResolutionX, p.screenResolutionY);
    }
    return mStage;
}

void NativeApplication::setStage(std::shared_ptr<Stage> s) { mStage = std::move(s); }

double NativeApplication::turn(Backend& backend) {
    Stage& s = stage();
    // Input comes first, so work it posts runs in this same turn and can show in this frame.
    guard("input", [&] { backend.poll(s); });
    EventLoop::instance().runPending();

    double interval = 1000.0 / s.frameRate();
    double now = clock().nowMs();
    // Negative means no frame yet: the first turn draws at once.
    if (mNextFrame < 0) mNextFrame = now;
    if (now >= mNextFrame) {
        // Adding to the planned time keeps the rhythm. With a 40 ms interval and a frame planned
        // for 100, running at 105 plans 140; running at 150 finds 140 already past and plans 190.
        mNextFrame += interval;
        // A late frame is not made up with a burst of frames.
        if (mNextFrame <= now) mNextFrame = now + interval;
        ++mFrames;
        guard("a frame", [&] {
            Event e(Event::ENTER_FRAME);
            s.dispatchEvent(e);
        });
        // Guarded apart from the frame event, so a failing listener does not keep the picture from
        // being presented.
        guard("presenting", [&] { backend.present(s); });
        if (mAfterFrame) guard("a frame hook", [&] { mAfterFrame(mFrames); });
    }
    // The sleep ends early for a timer due before the frame (a 1 ms timeout is
    // 1 ms, not a frame) and not at all when work was posted meanwhile.
    const double after = clock().nowMs();
    const double toFrame = std::max(0.0, mNextFrame - after);
    // With timer waking off, the sleep lasts until the next frame whatever is posted or due.
    if (!mWakeForTimers) return toFrame;
    EventLoop& loop = EventLoop::instance();
    if (loop.hasPosted()) return 0.0;
    // A frame 12 ms away and a timer due in 1 ms give 1; without timers the infinity leaves 12.
    return std::min(toFrame, loop.msToNextTimer(after));
}

int NativeApplication::run(Backend& backend, uint64_t maxFrames) {
    // Zero means no limit. mFrames counts since the last reset(), not since this call, so
    // run(backend, 10) after ten frames returns without a turn.
    while (!mExitRequested && (maxFrames == 0 || mFrames < maxFrames)) {
        double wait = turn(backend);
        // Asked again because the turn itself may have requested the exit, and sleeping then would
        // delay it.
        if (!mExitRequested && wait > 0) backend.waitFor(wait);
    }
    return mExitCode;
}

void NativeApplication::reset() {
    // The application counts as active, so activate() sends nothing until deactivate() has been
    // called.
    mActive = true;
    mExitRequested = false;
    mExitCode = 0;
    mFrames = 0;
    mNextFrame = -1;
    mAfterFrame = nullptr;
    mWakeForTimers = true;
    mStage.reset();
    // Listeners of an earlier test would hear this one's events (and may point at its gone state).
    removeAllEventListeners();
}

void HeadlessBackend::waitFor(double ms) {
    // A hook replaces the real wait entirely, so a test can step its clock instead of sleeping.
    if (mWaitHook)
        mWaitHook(ms);
    else
        URLLoader::sleepUntilNetworkOrPost(ms);
}

void HeadlessBackend::poll(Stage& stage) {
    std::vector<std::function<void(Stage&)>> q;
    // The queue is emptied before delivery: input queued by a handler waits for the next poll and
    // cannot disturb this loop.
    q.swap(mQueue);
    for (auto& deliver : q) deliver(stage);
}

void HeadlessBackend::mouseDown(double x, double y) {
    mButtonDown = true;
    inject([x, y](Stage& s) {
        // The position is set before the event, so listeners that ask the stage already see the
        // new one.
        s.setMousePosition(x, y);
        MouseEvent e(MouseEvent::MOUSE_DOWN, x, y, true);
        s.dispatchEvent(e);
    });
}

void HeadlessBackend::mouseMove(double x, double y) {
    // The button state is taken when the move is queued, not when it is delivered. With down, move
    // and up queued together, the move still reports the button as pressed.
    bool down = mButtonDown;
    inject([x, y, down](Stage& s) {
        s.setMousePosition(x, y);
        MouseEvent e(MouseEvent::MOUSE_MOVE, x, y, down);
        s.dispatchEvent(e);
    });
}

void HeadlessBackend::mouseUp(double x, double y) {
    mButtonDown = false;
    inject([x, y](Stage& s) {
        s.setMousePosition(x, y);
        MouseEvent e(MouseEvent::MOUSE_UP, x, y, false);
        s.dispatchEvent(e);
    });
}

void HeadlessBackend::touchBegin(int32_t id, double x, double y, double pressure) {
    // The first finger becomes primary while there is none. If 3 and then 4 touch, 3 is primary;
    // after 3 lifts, 4 stays secondary and the next new touch takes the role.
    if (mPrimaryTouch < 0) mPrimaryTouch = id;
    touch(TouchEvent::TOUCH_BEGIN, id, x, y, pressure);
}

void HeadlessBackend::touchMove(int32_t id, double x, double y, double pressure) {
    touch(TouchEvent::TOUCH_MOVE, id, x, y, pressure);
}

void HeadlessBackend::touchEnd(int32_t id, double x, double y) {
    // Queued before the primary id is cleared, so the end of the primary touch is still marked as
    // primary.
    touch(TouchEvent::TOUCH_END, id, x, y, 0);
    if (id == mPrimaryTouch) mPrimaryTouch = -1;
}

void HeadlessBackend::touch(const char* type, int32_t id, double x, double y, double pressure) {
    // Worked out now, because mPrimaryTouch may have changed by the time the event is delivered.
    bool primary = id == mPrimaryTouch;
    inject([=](Stage& s) {
        TouchEvent e(type, id, primary, x, y, pressure);
        s.dispatchEvent(e);
    });
}

void HeadlessBackend::mouseLeave() {
    inject([](Stage& s) {
        Event e(Event::MOUSE_LEAVE);
        s.dispatchEvent(e);
    });
}

void HeadlessBackend::resize(int width, int height) {
    inject([=](Stage& s) { s.resize(width, height); });
}

void HeadlessBackend::keyDown(uint32_t keyCode, uint32_t charCode) {
    inject([=](Stage& s) {
        // The event takes the character code before the key code, the reverse of this method's
        // parameters; both are plain integers, so a mix-up would compile.
        KeyboardEvent e(KeyboardEvent::KEY_DOWN, charCode, keyCode);
        s.dispatchInput(e);
    });
}

void HeadlessBackend::keyUp(uint32_t keyCode, uint32_t charCode) {
    inject([=](Stage& s) {
        KeyboardEvent e(KeyboardEvent::KEY_UP, charCode, keyCode);
        s.dispatchInput(e);
    });
}

void HeadlessBackend::textInput(const std::string& text) {
    // The text is captured by copy, as the caller's string may be gone when the closure runs.
    inject([text](Stage& s) {
        TextEvent e(TextEvent::TEXT_INPUT, text);
        s.dispatchInput(e);
    });
}

void HeadlessBackend::composition(const std::string& text, int32_t cursor) {
    inject([text, cursor](Stage& s) {
        TextEvent e(TextEvent::IME_COMPOSITION, text, cursor);
        s.dispatchInput(e);
    });
}

}  // namespace runtime
