/*
 * Carries a window change through fixed steps: take the lock, raise the quad, fade or skip the
 * fade, hand the window to PopManager, run the callback, unlock. Without a fade all of this ends
 * inside popUp or popBack; with one they normally return early and the juggler's tween reaches
 * fadeCompleted later. The state is static and shared by all windows, and _fading names the one
 * whose completion is still owed. Windows are kept as raw pointers, so a dying one must pass
 * through forget.
 */
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"

#include <exception>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace GameBase::WindowMgr::controller {

using engine::display::DisplayObject;
using model::PopManager;
using view::PopContainer;

namespace {

constexpr double kQuadAlpha = 0.01;
constexpr double kFadedAlpha = 0.1;

void logError(const std::string& line) {
    runtime::trace(line);
    GameBase::Log::controller::SLOG::ERROR(line);
}

// Gives an owning pointer, or null when no shared_ptr owns the window; toTop then leaves the layer
// alone.
std::shared_ptr<DisplayObject> held(PopContainer* window) {
    return std::dynamic_pointer_cast<DisplayObject>(window->weak_from_this().lock());
}

void toTop(const std::shared_ptr<engine::display::Sprite>& layer, const std::shared_ptr<DisplayObject>& object) {
    if (layer && object) layer->addChild(object);
}

}  // namespace

void PopEffectCtr::popUp(PopContainer* window, int32_t effect, const Callback& callback) {
    if (!window) return;
    PopContainer::setLock(true);
    showBgQuad(true);
    if (effect == FADE_EFFECT_ID) {
        fadePopUp(window, callback);
    } else {
        handOver(window, true);
        finish(callback);
    }
    // Set last, and finish clears it only after a fade, so a window changed without a fade stays
    // current until another effect or forget replaces it.
    _currentPopCon = window;
}

void PopEffectCtr::popBack(PopContainer* window, int32_t effect, const Callback& callback) {
    if (!window) return;
    PopContainer::setLock(true);
    showBgQuad(true);
    if (effect == FADE_EFFECT_ID) {
        fadePopBack(window, callback);
    } else {
        handOver(window, false);
        finish(callback);
    }
    _currentPopCon = window;
}

void PopEffectCtr::changeCurrentPop(PopContainer* window, bool open) {
    if (!_currentPopCon || _currentPopCon != window || open == window->isPop()) return;
    // startTween reads _fadeTime during the call below, so the short time is needed only until
    // that returns. Left in place, it would make every later fade last 0.001 s.
    _fadeTime = REVERSE_TIME;
    if (open)
        popUp(window, window->popEffectID);
    else
        popBack(window, window->popEffectID);
    _fadeTime = FADE_TIME;
}

void PopEffectCtr::fadePopUp(PopContainer* window, const Callback& callback) {
    window->setAlpha(kFadedAlpha);
    window->setTouchable(false);
    // Added after the quad, so the window is drawn above it. Since the window is untouchable while
    // it fades, touches land on the quad.
    toTop(LayerMgr::LayerMgr::TopLayer, held(window));
    // Drawn from now on: what it gave back when it closed must be in again.
    window->showForFade();
    startTween(window, 1, true, callback);
}

void PopEffectCtr::fadePopBack(PopContainer* window, const Callback& callback) {
    // Done before the fade so that the windows underneath are already back while this one thins
    // out. The closing window is still in the manager's open list, so it is passed along to be
    // left out of the count.
    PopManager::getInstance().popStackOrShowMainUi(window);
    window->setAlpha(1);
    window->setTouchable(false);
    toTop(LayerMgr::LayerMgr::TopLayer, held(window));
    startTween(window, kFadedAlpha, false, callback);
}

void PopEffectCtr::startTween(PopContainer* window, double alpha, bool open, const Callback& callback) {
    auto* juggler = engine::core::Engine::juggler();
    auto target = window->weak_from_this().lock();
    if (!_tween) {
        _tween = std::make_shared<engine::animation::Tween>(target, _fadeTime, engine::animation::Transitions::LINEAR);
    } else {
        // Reusing the tween drops the earlier fade: its completion is replaced below, so a
        // reversed fade never runs its own callback. It also leaves the juggler first, to be added
        // afresh with the new target and time.
        _tween->reset(target, _fadeTime, engine::animation::Transitions::LINEAR);
        if (juggler) juggler->remove(_tween);
    }
    _fading = window;
    _tween->setOnUpdate(runtime::Function([] {}));
    // The raw window pointer is captured here, which is why forget has to clear this function when
    // the window ends.
    _tween->setOnComplete(runtime::Function([window, open, callback] { fadeCompleted(window, open, callback); }));
    _tween->fadeTo(alpha);
    if (juggler) {
        juggler->add(_tween);
    } else {
        // Nothing would ever advance the fade: end it at once.
        logError("PopEffectCtr: no juggler, window " + std::to_string(window->key()) + " shown without fade");
        window->setAlpha(alpha);
        fadeCompleted(window, open, callback);
    }
}

void PopEffectCtr::fadeCompleted(PopContainer* window, bool open, const Callback& callback) {
    // Cleared first, so that if the window is destroyed during the steps below, forget does not
    // finish the same fade a second time.
    _fading = nullptr;
    window->setTouchable(true);
    const auto& top = LayerMgr::LayerMgr::TopLayer;
    // Leaving the top layer may release the last other reference; this one keeps the window alive
    // until the callback has run.
    auto self = held(window);
    if (top && window->parent() == top.get()) top->removeChild(window);
    // PopManager::popBack ignores a window that is not on its own layer, so a closing window goes
    // back there first. An opening one must stay off it, because PopManager::popUp ignores windows
    // already there.
    if (!open) toTop(PopManager::getInstance().layer, self);
    handOver(window, open);
    finish(callback, true);
}

void PopEffectCtr::handOver(PopContainer* window, bool open) {
    auto& manager = PopManager::getInstance();
    try {
        if (open)
            manager.popUp(window);
        else
            manager.popBack(window);
    } catch (const std::exception& e) {
        // The stack is inconsistent; the window stays closed and the lock is
        // still cleared, so later requests go on.
        logError(std::string("PopEffectCtr: window ") + std::to_string(window->key()) + " not " +
                 (open ? "opened: " : "closed: ") + e.what());
        if (open) window->_isPop = false;
    }
}

// The callback runs while the lock is still held. The current window is cleared before the unlock,
// because the unlock may start a waiting request at once, and clearing afterwards would wipe out
// that request's window.
void PopEffectCtr::finish(const Callback& callback, bool fadeEnded) {
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            logError(std::string("PopEffectCtr: window callback failed: ") + e.what());
        }
    }
    if (fadeEnded) _currentPopCon = nullptr;
    PopContainer::setLock(false);
    // A request that the unlock started has shown the quad for its own fade.
    if (!PopContainer::lock()) showBgQuad(false);
}

void PopEffectCtr::showBgQuad(bool visible) {
    const auto& top = LayerMgr::LayerMgr::TopLayer;
    // Made on first use and then kept, so its size is that of the stage at that moment, or the
    // default window size without a stage.
    if (!_bgQuad) {
        auto* stage = StageManager::StageProxy::GStage();
        // The whole screen, whatever the stage's content measures.
        const double w = stage ? stage->stageWidth() : PopContainer::DEFAULT_WIDTH;
        const double h = stage ? stage->stageHeight() : PopContainer::DEFAULT_HEIGHT;
        _bgQuad = std::make_shared<engine::display::Quad>(w, h, 0xFFFFFF, true);
    }
    _bgQuad->setAlpha(kQuadAlpha);
    if (visible) {
        toTop(top, _bgQuad);
    } else if (top && _bgQuad->parent() == top.get()) {
        top->removeChild(_bgQuad.get());
    }
}

void PopEffectCtr::forget(const PopContainer* window) {
    if (_currentPopCon == window) _currentPopCon = nullptr;
    // A window that is not fading owes nothing more. For a fading one the tween is stopped and
    // finish still runs, without the window's callback, so the lock does not stay set.
    if (_fading != window) return;
    _fading = nullptr;
    if (auto* juggler = engine::core::Engine::juggler(); juggler && _tween) juggler->remove(_tween);
    if (_tween) _tween->setOnComplete(runtime::Function());
    finish(nullptr);
}

// Abandons a running fade without its callback and leaves the window lock as it stands.
void PopEffectCtr::reset() {
    if (auto* juggler = engine::core::Engine::juggler(); juggler && _tween) juggler->remove(_tween);
    if (_bgQuad) _bgQuad->removeFromParent();
    _tween.reset();
    _bgQuad.reset();
    _currentPopCon = nullptr;
    _fading = nullptr;
    _fadeTime = FADE_TIME;
}

}  // namespace GameBase::WindowMgr::controller
