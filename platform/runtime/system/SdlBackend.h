#pragma once
// The window backend: an SDL2 window whose events become the native stage's
// mouse, touch, key, resize and mouse-leave events and the application's
// activate/deactivate (minimised or hidden means background; focus does not).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"

union SDL_Event;
struct SDL_Window;

namespace runtime {

class Event;

class SdlBackend : public Backend {
public:
    // Opens a window of the stage's size; throws runtime::Error when no display can be used.
    SdlBackend(int width, int height, const std::string& title = "Velmora");
    ~SdlBackend() override;

    void poll(Stage& stage) override;
    void present(Stage& stage) override;
    // Sleeps in SDL's event wait, woken by window events, posted work and, through
    // a watching thread, socket and web news (an answer is taken as it arrives).
    void waitFor(double ms) override;
    bool headless() const override { return false; }

    SDL_Window* window() const { return mWindow; }
    // Makes OpenGL ES contexts that draw into this window (install it on the Stage3D
    // or as the default); present() then shows the back buffer in the window.
    Stage3D::ContextFactory windowContextFactory() const;
    // The GPU side swaps the window's buffers here.
    void setPresentHook(std::function<void(Stage&)> hook) { mPresentHook = std::move(hook); }

    // Answers native alerts with an SDL message box over this window.
    NativeAlert::Responder alertResponder() const;

    // Whether a window can be opened at all (a display is present).
    static bool displayAvailable();

    // Turns one SDL event into runtime events on the stage and application
    // (exposed for tests, which build SDL events by hand).
    static void translate(const SDL_Event& ev, Stage& stage, NativeApplication& app, int64_t& primaryFinger);
    static uint32_t keyCodeFor(int32_t sdlKeycode);
    // After a modal alert: the key events queued while it was up were meant for it;
    // a key still held when it closes stays one press until it is released.
    static void settleKeysAfterAlert();
    static void forgetHeldKeys();

private:
    class NetworkWatcher;

    SDL_Window* mWindow = nullptr;
    // Pushed when main-loop work is posted while the loop may sleep in SDL's wait;
    // one at a time (the flag), so a burst of posts does not fill SDL's queue.
    uint32_t mWakeEvent = 0;
    std::shared_ptr<std::atomic<bool>> mWakePending = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> mPushWake;  // empty when SDL gave no event type
    std::unique_ptr<NetworkWatcher> mWatcher;  // made at the first wait with a socket or transfer
    std::function<void(Stage&)> mPresentHook;
    int64_t mPrimaryFinger = -1;
};

}  // namespace runtime
