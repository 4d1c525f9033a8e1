#pragma once
// Opens and closes windows: a 0.5 s fade on the top layer before the window is
// handed to the PopManager, or no effect. While an effect runs it holds the
// window lock and lays a nearly transparent quad over the stage so that touches
// do not reach the windows below. All fades share one tween; a contrary request
// for the fading window reverses it in 0.001 s.
//
// A fade always ends with the lock cleared, even when the manager throws; the
// quad stays up while a fade that the unlock started runs.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine::animation {
class Tween;
}
namespace engine::display {
class Quad;
}
namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace GameBase::WindowMgr::controller {

class PopEffectCtr {
public:
    using PopContainer = view::PopContainer;
    using Callback = std::function<void()>;

    static constexpr int32_t NONE_EFFECT_ID = -1;
    static constexpr int32_t FADE_EFFECT_ID = 1;
    static constexpr double FADE_TIME = 0.5;
    static constexpr double REVERSE_TIME = 0.001;

    static void popUp(PopContainer* window, int32_t effect = NONE_EFFECT_ID, const Callback& callback = nullptr);
    static void popBack(PopContainer* window, int32_t effect = NONE_EFFECT_ID, const Callback& callback = nullptr);
    // Reverses the running effect when it is the window's and the state differs.
    static void changeCurrentPop(PopContainer* window, bool open);

    static PopContainer* currentPopCon() { return _currentPopCon; }
    static const std::shared_ptr<engine::display::Quad>& bgQuad() { return _bgQuad; }
    // A destroyed window is forgotten.
    static void forget(const PopContainer* window);
    // Drops the tween, the quad and the running effect (tests).
    static void reset();

private:
    static void fadePopUp(PopContainer* window, const Callback& callback);
    static void fadePopBack(PopContainer* window, const Callback& callback);
    static void startTween(PopContainer* window, double alpha, bool open, const Callback& callback);
    static void fadeCompleted(PopContainer* window, bool open, const Callback& callback);
    static void handOver(PopContainer* window, bool open);
    static void finish(const Callback& callback, bool fadeEnded = false);
    static void showBgQuad(bool visible);

    static inline PopContainer* _currentPopCon = nullptr;
    static inline std::shared_ptr<engine::animation::Tween> _tween;
    static inline std::shared_ptr<engine::display::Quad> _bgQuad;
    static inline double _fadeTime = FADE_TIME;
    // The window whose fade the tween runs (currentPopCon may name another).
    static inline PopContainer* _fading = nullptr;
};

}  // namespace GameBase::WindowMgr::controller
