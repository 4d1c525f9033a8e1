#pragma once
// Base of every window (feature pop-ups, the main view, the login views, the
// battle scene). A window opens or closes only through `setIsPop`; the opening
// and closing run through PopEffectCtr, which holds the class-wide lock while a
// fade runs. Requests made meanwhile wait in one class-wide queue and are
// answered first in, first out, one per unlock. A window registers with the
// PopManager under its key; framed styles build their frame from a class
// template whose "returnBtn" closes the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Sprite;
}
namespace engine::events {
class TouchEvent;
}

namespace GameBase::WindowMgr::controller {
class PopEffectCtr;
}

namespace GameBase::WindowMgr::view {

class PopContainer : public ModuleBaseView {
public:
    static constexpr const char* CLOSE_CONTAINER = "closeContainer";
    static constexpr const char* OPEN_CONTAINER = "openContainer";
    static constexpr const char* RETURN = "return";
    // Nominal size when the constructor is given none.
    static constexpr int32_t DEFAULT_WIDTH = 640;
    static constexpr int32_t DEFAULT_HEIGHT = 960;

    // A subclass that overrides setStyle writes its style again in its own
    // constructor: this one cannot reach the override.
    explicit PopContainer(int32_t style = 1, int32_t width = 0, int32_t height = 0);
    // Leaves the manager's lists and the wait queue.
    ~PopContainer() override;

    // Whether the frame's return button closes the window.
    bool closeWhenReturn = true;
    // The opening and closing effect (PopEffectCtr::FADE_EFFECT_ID or NONE_EFFECT_ID).
    int32_t popEffectID = 1;

    // Records a child window key: opening that window does not hide this one.
    virtual void addChildPop(int32_t childKey);
    const std::shared_ptr<engine::display::Sprite>& skinBg() const { return _skinBg; }

    virtual int32_t key() const { return _key; }
    // Registers the window under the key; a second write throws (the manager refuses).
    virtual void setKey(int32_t value);

    virtual bool isPop() const { return _isPop; }
    // True opens, false closes; while the lock is set the request waits its turn.
    virtual void setIsPop(bool value);

    virtual int32_t style() const { return _style; }
    virtual void setStyle(int32_t value);

    // Hooks: the window's popUp and the manager after a close call setCenter.
    virtual void setCenter() {}
    virtual void readjustSize() {}
    // Scales nested containers to the stage (from the 640 x 960 design size);
    // only when the container has two children or more.
    virtual void resizeChild(engine::display::DisplayObjectContainer* container);

    // Called by the manager: on or off its layer, with the textures. A window shown
    // again while textures the store let go are loading again is not drawn until
    // they are in: a disposed texture cannot be drawn. A window that fades in is
    // shown from the fade's start, so it takes its textures back then, not again here.
    virtual void popUp(engine::display::Sprite* layer);
    virtual void popBack(engine::display::Sprite* layer);
    bool reloading() const { return mReloading; }

    void render(engine::core::RenderSupport& support, double parentAlpha) override;

    int32_t nominalWidth() const { return _w; }
    int32_t nominalHeight() const { return _h; }

    // The class-wide lock; clearing it lets the first waiting request run.
    static bool lock() { return _lock; }
    static void setLock(bool value);
    // Requests waiting for the lock, oldest first (tests, diagnostics).
    static size_t waitingRequests();
    // Clears the lock and the queue without running anything (tests).
    static void resetWaitQueue();

    std::string className() const override { return "PopContainer"; }

protected:
    // Starts the opening or closing effect and announces it on the window.
    virtual void pop(bool open);

    bool _isPop = false;

private:
    // A failed opening puts the window back to closed.
    friend class controller::PopEffectCtr;
    struct WaitEntry {
        PopContainer* popCon;
        bool isPop;
    };

    void OnConfigLoaded();
    // The fade-in shows the window before the manager has it.
    void showForFade();
    void reloadForShow();
    void returnTouchHandler(engine::events::TouchEvent* event);
    void closePopContainer();
    static void push2WaitPop(PopContainer* window, bool open);
    static void popFromWaitPop();
    static std::vector<WaitEntry>& waitQueue();

    int32_t _style = 0;
    std::shared_ptr<engine::display::Sprite> _skinBg;
    int32_t _w;
    int32_t _h;
    int32_t _key = 0;
    runtime::Subscriptions mPopSubs;
    bool mReloading = false;
    bool mReloadedForFade = false;

    static inline bool _lock = false;
};

}  // namespace GameBase::WindowMgr::view
