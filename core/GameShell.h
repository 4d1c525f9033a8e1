#pragma once
// Starts the display engine once the update screen has finished: the one engine
// over the native stage with the game's root class, a 640 x 960 engine stage
// fitted into the screen by a centred, aspect-preserving viewport, the stage
// handles published through the stage proxy, the foreground flag, the default
// orientation kept, and touch feedback when a system value asks for it.
#include <cstdint>
#include <memory>

#include "display/core/Engine.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Event;
class Stage;
}  // namespace runtime
namespace engine::events {
class Event;
class TouchEvent;
}

class GameShell : public runtime::Sprite {
public:
    static constexpr int32_t ORIGINAL_WIDTH = 640;
    static constexpr int32_t ORIGINAL_HEIGHT = 960;
    static constexpr int32_t SYS_TOUCH_EFFECT = 157;
    static constexpr const char* TOUCH_EFFECT_PATH = "Assets/Effects/ui/touch/dianji.atf";

    static inline bool isActivate = true;
    static inline std::unique_ptr<engine::core::Engine> TheOnlyEngine;
    // The game's root class (the program installs `Game`; the engine lies
    // below the library that holds the game's root).
    static inline engine::core::Engine::RootClass rootClass;

    static std::shared_ptr<GameShell> instance() { return _instance.lock(); }
    // The engine and the shell go (tests, the end of the program).
    static void shutdown();

    // The centred, aspect-preserving rectangle of a 640 x 960 stage on a screen
    // of that resolution (always portrait), and the scale of one unit.
    struct Fit {
        runtime::Rectangle viewPort;
        double scale = 1;
    };
    static Fit fitScreen(double screenX, double screenY);
    // The same rule on a window as it stands: a wide window keeps the stage
    // upright between bars at its sides.
    static Fit fitWindow(double width, double height);

    GameShell();
    ~GameShell() override;
    std::string className() const override { return "GameShell"; }

    // The boot entry's hand-over with the native stage.
    void addToStageHandler(runtime::Stage& stage);
    void startGame(runtime::Stage& stage);
    void MainInit(runtime::Stage& stage);
    void ScaleEngineStage();
    // The native stage took a new size (a window resized or maximised): the
    // stage is fitted to it again.
    void onResize(engine::events::Event* event);
    void handleActivate();
    void handleDeactivate();
    void onOrientHandle(runtime::Event* event);
    void showTouchEffectHandler(engine::events::TouchEvent* event);
    void PlayEffectOn(const runtime::Point& point);

private:
    static void applyFit(const Fit& fit);

    static inline std::weak_ptr<GameShell> _instance;
    bool mIsTheShell = false;
    runtime::Subscriptions mSubs;
};
