/*
 * Turns SDL's event queue into stage and application events and sleeps between turns until there
 * is something to do. Each poll drains the queue through one static translator, whose only memory
 * is the primary finger passed to it and a process-wide list of keys carried over from a modal
 * alert. Sleeping ends by a window event, or by a custom wake event pushed for posted work or by a
 * helper thread that watches the network. That thread watches only between its begin and end
 * calls, which bracket the sleep, so it has let go of the network before the next poll.
 */
#include "platform/runtime/system/SdlBackend.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

namespace {
// Keys held down through a modal alert. The box forgets the keys held when it
// opens, so such a key's next key-down is the same press, not a new one.
std::vector<int32_t>& heldThroughAlert() {
    static std::vector<int32_t> keys;
    return keys;
}
}  // namespace

// Watches the sockets and web transfers while the main thread sleeps in SDL's
// event wait, and wakes that wait with the backend's event when one has news.
class SdlBackend::NetworkWatcher {
public:
    explicit NetworkWatcher(std::function<void()> wake) : mWake(std::move(wake)), mThread([this] { run(); }) {}
    ~NetworkWatcher() {
        {
            // The flag changes under the mutex so that the thread cannot miss it between testing
            // its condition and going to sleep. The notify reaches a thread that is idle, the
            // interrupt one that is inside watchNetwork; join then waits for either to leave
            // run().
            std::lock_guard<std::mutex> lock(mMutex);
            mQuit = true;
        }
        mSignal.notify_all();
        URLLoader::interruptNetworkWatch();
        mThread.join();
    }

    // After URLLoader::prepareNetworkWatch() said Watch.
    void begin(double ms) {
        {
            // Clearing mStopped here matters because the previous end() may have left it set, and
            // a stale true would keep this watch from waking the main loop.
            std::lock_guard<std::mutex> lock(mMutex);
            mMs = ms;
            mStopped = false;
            mWatching = true;
        }
        mSignal.notify_all();
    }

    // Returns once the watching thread has let go of the sockets and transfers.
    void end() {
        // If the watch has already finished by itself, mWatching is false and this returns at
        // once. Otherwise mStopped tells the thread that the main loop is awake already, so no
        // needless wake event is queued. The mutex is released around the interrupt because the
        // thread needs it to report back.
        std::unique_lock<std::mutex> lock(mMutex);
        if (mWatching) {
            mStopped = true;
            lock.unlock();
            URLLoader::interruptNetworkWatch();
            lock.lock();
        }
        mSignal.wait(lock, [this] { return !mWatching; });
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            // The condition is tested before sleeping, so a begin() that comes before the thread
            // first gets here is not lost.
            mSignal.wait(lock, [this] { return mQuit || mWatching; });
            if (mQuit) return;
            // The time is copied under the lock, and the lock is dropped for the long call; held
            // through it, it would block end() until the watch ran out by itself.
            const double ms = mMs;
            lock.unlock();
            URLLoader::watchNetwork(ms);
            lock.lock();
            // News, or a timer of the transfers: the main loop turns.
            if (!mStopped) mWake();
            // Cleared after the wake and under the same lock, so once end() returns, this watch
            // pushes nothing more. The same condition variable serves both directions: begin()
            // wakes the thread, and this wakes end().
            mWatching = false;
            mSignal.notify_all();
        }
    }

    std::function<void()> mWake;
    std::mutex mMutex;
    std::condition_variable mSignal;
    double mMs = 0;
    bool mWatching = false;
    bool mStopped = false;
    bool mQuit = false;
    std::thread mThread;  // last: it starts once the rest is made
};

void SdlBackend::settleKeysAfterAlert() {
    // The window system still holds what came while the box was up (a held key's
    // repeats, its release): into SDL's queue first, then out of it.
    SDL_PumpEvents();
    // Replays the queued key events against the list without dispatching them; other kinds of
    // event stay in the queue. A key-down, a repeat and a key-up of one key leave no entry, while
    // a key-down and its repeats without a key-up leave exactly one.
    auto& held = heldThroughAlert();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP) > 0) {
        auto it = std::find(held.begin(), held.end(), ev.key.keysym.sym);
        if (ev.type == SDL_KEYDOWN && it == held.end()) held.push_back(ev.key.keysym.sym);
        if (ev.type == SDL_KEYUP && it != held.end()) held.erase(it);
    }
}

// Afterwards the next key-down of any key counts as a new press.
void SdlBackend::forgetHeldKeys() { heldThroughAlert().clear(); }

// The responder keeps the raw window pointer, not the backend, so it may be called only while the
// window exists. It blocks until the box closes and calls answer before it returns, with 0 for the
// first button or 1 for the second.
NativeAlert::Responder SdlBackend::alertResponder() const {
    SDL_Window* window = mWindow;
    return [window](const NativeAlert::Request& request, std::function<void(int)> answer) {
        SDL_MessageBoxButtonData buttons[2] = {};
        int count = request.buttonCount();
        buttons[0].buttonid = 0;
        buttons[0].text = request.firstButton.c_str();
        buttons[0].flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (count == 2) {
            buttons[1].buttonid = 1;
            buttons[1].text = request.secondButton.c_str();
            buttons[1].flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        } else {
            // A lone button takes both roles, so Return and Escape both give 0.
            buttons[0].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                window,
                                request.title.c_str(),
                                request.message.c_str(),
                                count,
                                buttons,
                                nullptr};
        // The escape button is the last one: index 1 of two, index 0 of one. A box that could not
        // be shown gives the same answer, so the caller gets a reply in every case.
        int pressed = count - 1;
        // Closing the box without a button counts as its escape button.
        if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) pressed = count - 1;
        // Settled before the answer, so that the code it runs starts with the alert's key events
        // already out of the queue.
        settleKeysAfterAlert();
        answer(pressed);
    };
}

// Looks only at the environment and does not try to connect; a variable that is set but empty
// counts as absent.
bool SdlBackend::displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

SdlBackend::SdlBackend(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw Error(std::string("Cannot start the window system: ") + SDL_GetError());
    // With these hints a finger produces touch events and also mouse events, while a real mouse
    // produces no touch events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads the OpenGL attributes when it creates the window, so they have to be set before
    // that call.
    GlesContext3D::prepareWindowAttributes();
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) throw Error(std::string("Cannot open a window: ") + SDL_GetError());
    mWakeEvent = SDL_RegisterEvents(1);
    // SDL returns this value when it has no event type left to give. mPushWake then stays empty,
    // and waitFor sleeps without watching the network.
    if (mWakeEvent != static_cast<uint32_t>(-1)) {
        // Captures the type and the shared flag by value instead of the backend, so the copies
        // held by the event loop and the watcher all test one flag. exchange returns the old
        // value: of ten posts between two polls, the first sees false and pushes, and the other
        // nine return.
        mPushWake = [type = mWakeEvent, pending = mWakePending] {
            if (pending->exchange(true)) return;
            SDL_Event wake{};
            wake.type = type;
            SDL_PushEvent(&wake);
        };
        EventLoop::instance().setWake(mPushWake);
    }
}

SdlBackend::~SdlBackend() {
    // The event loop's wake goes first, then the watcher is joined, so neither can push events
    // while the window and the video subsystem are being taken down.
    EventLoop::instance().setWake(nullptr);
    mWatcher.reset();
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Stage3D::ContextFactory SdlBackend::windowContextFactory() const {
    SDL_Window* window = mWindow;
    return [window](const std::string&, const std::string& profile) -> std::shared_ptr<Context3D> {
        return GlesContext3D::createForWindow(window, profile);
    };
}

void SdlBackend::poll(Stage& stage) {
    // The platform's text input (and the input method) runs only while a text
    // field has the focus, with its window placed at the field.
    bool active = stage.textEntryActive();
    // Compared with SDL's own state, so text input is started or stopped only on a change and not
    // on every turn.
    if (active != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (active)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (active) {
        const Rectangle& r = stage.textEntryRect();
        SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                      static_cast<int>(r.height)};
        SDL_SetTextInputRect(&rect);
    }
    // Cleared before the queue is drained: a post that arrives during the drain then pushes a
    // fresh event. Cleared afterwards, the flag could swallow that post's wake, and its work would
    // wait for the sleep to time out. The wake event itself means nothing to translate, which
    // drops it.
    mWakePending->store(false);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) translate(ev, stage, NativeApplication::instance(), mPrimaryFinger);
}

void SdlBackend::present(Stage& stage) {
    if (mPresentHook) mPresentHook(stage);
}

void SdlBackend::waitFor(double ms) {
    // Rounded up, so a remaining 0.3 ms sleeps for 1 ms; cut to 0 it would return at once and make
    // the loop spin.
    const int wait = static_cast<int>(std::ceil(ms));
    // Without a way to push the wake event, the watcher could not end SDL's wait, so the network
    // is not asked at all. The null event pointer in the waits leaves the arriving event in the
    // queue for the next poll.
    switch (mPushWake ? URLLoader::prepareNetworkWatch() : URLLoader::NetworkWatch::NothingToWatch) {
        case URLLoader::NetworkWatch::NewsWaiting: return;
        case URLLoader::NetworkWatch::NothingToWatch: SDL_WaitEventTimeout(nullptr, wait); return;
        case URLLoader::NetworkWatch::Watch: break;
    }
    if (!mWatcher) mWatcher = std::make_unique<NetworkWatcher>(mPushWake);
    mWatcher->begin(ms);
    SDL_WaitEventTimeout(nullptr, wait);
    mWatcher->end();
}

// SDL names letter keys by their lower-case character, so 'a' (97) becomes 65. Keys with no
// counterpart give 0.
uint32_t SdlBackend::keyCodeFor(int32_t k) {
    if (k >= 'a' && k <= 'z') return static_cast<uint32_t>(k - 'a' + 'A');
    if (k >= '0' && k <= '9') return static_cast<uint32_t>(k);
    if (k >= SDLK_F1 && k <= SDLK_F12) return Keyboard::F1 + static_cast<uint32_t>(k - SDLK_F1);
    // Maps keypad 1 to 9 onto 97 to 105. Keypad 0 follows 9 in SDL's numbering, so it has its own
    // case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + static_cast<uint32_t>(k - SDLK_KP_1);
    switch (k) {
        case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
        case SDLK_TAB: return Keyboard::TAB;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Keyboard::ENTER;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return Keyboard::SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return Keyboard::CONTROL;
        case SDLK_LALT: case SDLK_RALT: return Keyboard::ALTERNATE;
        case SDLK_LGUI: case SDLK_RGUI: return Keyboard::COMMAND;
        // A window's Escape is the device's back key.
        case SDLK_ESCAPE: return Keyboard::BACK;
        case SDLK_SPACE: return Keyboard::SPACE;
        case SDLK_PAGEUP: return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
        case SDLK_END: return Keyboard::END;
        case SDLK_HOME: return Keyboard::HOME;
        case SDLK_LEFT: return Keyboard::LEFT;
        case SDLK_UP: return Keyboard::UP;
        case SDLK_RIGHT: return Keyboard::RIGHT;
        case SDLK_DOWN: return Keyboard::DOWN;
        case SDLK_INSERT: return Keyboard::INSERT;
        case SDLK_DELETE: return Keyboard::DELETE;
        case SDLK_KP_0: return 96;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        case SDLK_AC_BACK: return Keyboard::BACK;
        case SDLK_MENU: return Keyboard::MENU;
        default: return 0;
    }
}

namespace {
// Shift changes letters only: 'a' gives 97, or 65 with Shift, while '1' gives 49 either way. Keys
// without a character give 0; typed text comes separately, through SDL_TEXTINPUT.
uint32_t charCodeFor(int32_t k, bool shift) {
    if (k >= 32 && k < 127) {
        if (shift && k >= 'a' && k <= 'z') return static_cast<uint32_t>(std::toupper(k));
        return static_cast<uint32_t>(k);
    }
    if (k == SDLK_RETURN) return 13;
    if (k == SDLK_BACKSPACE) return 8;
    if (k == SDLK_TAB) return 9;
    return 0;
}
}  // namespace

void SdlBackend::translate(const SDL_Event& ev, Stage& stage, NativeApplication& app, int64_t& primaryFinger) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.button != SDL_BUTTON_LEFT) return;
            double x = ev.button.x, y = ev.button.y;
            // The position is stored before the dispatch, so listeners that ask the stage for it
            // see this event's point.
            stage.setMousePosition(x, y);
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            MouseEvent e(down ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP, x, y, down);
            SDL_Keymod mod = SDL_GetModState();
            e.ctrlKey = mod & KMOD_CTRL;
            e.shiftKey = mod & KMOD_SHIFT;
            e.altKey = mod & KMOD_ALT;
            stage.dispatchEvent(e);
            return;
        }
        case SDL_MOUSEMOTION: {
            double x = ev.motion.x, y = ev.motion.y;
            stage.setMousePosition(x, y);
            MouseEvent e(MouseEvent::MOUSE_MOVE, x, y, (ev.motion.state & SDL_BUTTON_LMASK) != 0);
            SDL_Keymod mod = SDL_GetModState();
            e.ctrlKey = mod & KMOD_CTRL;
            e.shiftKey = mod & KMOD_SHIFT;
            e.altKey = mod & KMOD_ALT;
            stage.dispatchEvent(e);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL also reports the first finger as the mouse: it is the primary touch point.
            if (ev.type == SDL_FINGERDOWN && primaryFinger < 0) primaryFinger = ev.tfinger.fingerId;
            // With fingers 5 and then 7 down, 5 is primary. When 5 lifts, 7 is not promoted, since
            // only a new finger-down can claim the free place.
            bool primary = ev.tfinger.fingerId == primaryFinger;
            const char* type = ev.type == SDL_FINGERDOWN   ? TouchEvent::TOUCH_BEGIN
                               : ev.type == SDL_FINGERUP   ? TouchEvent::TOUCH_END
                                                           : TouchEvent::TOUCH_MOVE;
            // SDL gives finger positions as fractions of the window, so 0.5 on a stage 640 wide
            // becomes 320. The mask keeps the low 31 bits of the 64-bit id, so the result is never
            // negative.
            TouchEvent e(type, static_cast<int32_t>(ev.tfinger.fingerId & 0x7FFFFFFF), primary,
                         ev.tfinger.x * stage.stageWidth(), ev.tfinger.y * stage.stageHeight(), ev.tfinger.pressure);
            // The place is freed after primary was worked out, so the lifting finger's own event
            // still says it is primary.
            if (ev.type == SDL_FINGERUP && primary) primaryFinger = -1;
            stage.dispatchEvent(e);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int32_t k = ev.key.keysym.sym;
            auto& held = heldThroughAlert();
            // Key-downs of a key held through the alert are swallowed. Its release ends that state
            // and is still dispatched, so the press after it counts as new.
            if (auto it = std::find(held.begin(), held.end(), k); it != held.end()) {
                if (ev.type == SDL_KEYDOWN) return;
                held.erase(it);
            }
            // Each back press asks to leave the game: a held key is one press.
            if (ev.type == SDL_KEYDOWN && ev.key.repeat && keyCodeFor(k) == Keyboard::BACK) return;
            bool shift = ev.key.keysym.mod & KMOD_SHIFT;
            KeyboardEvent e(ev.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                            charCodeFor(k, shift), keyCodeFor(k), 0, ev.key.keysym.mod & KMOD_CTRL,
                            ev.key.keysym.mod & KMOD_ALT, shift);
            stage.dispatchInput(e);
            return;
        }
        case SDL_TEXTINPUT: {
            // The length is bounded by SDL's fixed array, so the read stays inside it even if no
            // terminator is found.
            TextEvent e(TextEvent::TEXT_INPUT, std::string(ev.text.text, strnlen(ev.text.text, sizeof ev.text.text)));
            stage.dispatchInput(e);
            return;
        }
        case SDL_TEXTEDITING: {
            TextEvent e(TextEvent::IME_COMPOSITION,
                        std::string(ev.edit.text, strnlen(ev.edit.text, sizeof ev.edit.text)), ev.edit.start);
            stage.dispatchInput(e);
            return;
        }
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: stage.resize(ev.window.data1, ev.window.data2); return;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: app.deactivate(); return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                // A window can be exposed again while it is showing, so activate() is also called
                // when the application is already active.
                case SDL_WINDOWEVENT_EXPOSED: app.activate(); return;
                case SDL_WINDOWEVENT_LEAVE: {
                    Event e(Event::MOUSE_LEAVE);
                    stage.dispatchEvent(e);
                    return;
                }
                default: return;
            }
        // Only asks for the end: the events still queued are translated before poll returns.
        case SDL_QUIT: app.exit(0); return;
        default: return;
    }
}

}  // namespace runtime
