/*
 * Opens and closes windows, and holds requests back while the class-wide lock is set. setIsPop
 * either calls pop, which starts the effect and sends the event, or hands the request to
 * push2WaitPop; setLock(false) replays the oldest one waiting. popUp and popBack do the layer work
 * and take or release the textures. During a reload mReloading stops render from drawing, until an
 * empty batch in ModuleLoadQueue marks the end.
 */
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

#include <algorithm>

#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/model/PopStyle.h"

namespace GameBase::WindowMgr::view {

using controller::PopEffectCtr;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using model::PopManager;
using model::PopStyle;

namespace {
// The style number is appended, so style 1 looks for a template that names itself "PopContainer1".
constexpr const char* kFrameTemplate = "PopContainer";
}

PopContainer::PopContainer(int32_t style, int32_t width, int32_t height)
    : _w(width < 1 ? DEFAULT_WIDTH : width), _h(height < 1 ? DEFAULT_HEIGHT : height) {
    // _style is still 0 here, so the default style 1 counts as a change and its frame is requested
    // if the style is framed.
    PopContainer::setStyle(style);
}

PopContainer::~PopContainer() {
    mPopSubs.clear();
    auto& queue = waitQueue();
    // Entries hold raw pointers; one left behind would make popFromWaitPop call a destroyed
    // window.
    std::erase_if(queue, [this](const WaitEntry& e) { return e.popCon == this; });
    PopEffectCtr::forget(this);
    PopManager::forget(this);
}

void PopContainer::addChildPop(int32_t childKey) {
    // The child is recorded under the current _key, so setKey has to run first.
    if (childKey > 0) PopManager::getInstance().registerChildPopcon(_key, childKey);
}

void PopContainer::setKey(int32_t value) {
    _key = value;
    PopManager::getInstance().registerPopCon(this);
}

void PopContainer::setIsPop(bool value) {
    if (value == _isPop) return;
    if (_lock) {
        push2WaitPop(this, value);
        return;
    }
    pop(value);
}

void PopContainer::pop(bool open) {
    _isPop = open;
    if (open)
        PopEffectCtr::popUp(this, popEffectID);
    else
        PopEffectCtr::popBack(this, popEffectID);
    // Sent as soon as the effect has been started, so listeners must not take it for the end of a
    // fade.
    dispatchEventWith(open ? OPEN_CONTAINER : CLOSE_CONTAINER);
}

void PopContainer::setStyle(int32_t value) {
    if (value == _style && value != 0) return;
    _style = value;
    if (!PopStyle::isFramed(_style)) return;
    loadClass({PopStyle::frameLayout(_style)}, mPopSubs.bind([this] { OnConfigLoaded(); }));
}

void PopContainer::OnConfigLoaded() {
    // Can be reached once for each style that loads a template; a frame already built stays.
    if (_skinBg) return;
    _skinBg = getClassSprite(kFrameTemplate + std::to_string(_style));
    if (!_skinBg) return;  // the template did not load: no frame
    addChild(_skinBg);
    if (auto* button = q("returnBtn"))
        mPopSubs +=
            button->addEventListener(engine::events::TouchEvent::TOUCH,
                                     mPopSubs.bind([this](engine::events::TouchEvent* e) { returnTouchHandler(e); }));
}

void PopContainer::returnTouchHandler(engine::events::TouchEvent* event) {
    if (!event) return;
    auto* current = dynamic_cast<DisplayObject*>(event->currentTarget());
    auto* touch = event->getTouch(current);
    if (!touch || !touch->target()) return;
    // The object actually hit is scaled, which need not be the button the listener sits on.
    auto* touched = touch->target();
    if (touch->phase() == engine::events::TouchPhase::BEGAN) {
        touched->setScaleX(0.9);
        touched->setScaleY(0.9);
    } else if (touch->phase() == engine::events::TouchPhase::ENDED) {
        touched->setScaleX(1);
        touched->setScaleY(1);
        // Under the lock the close request only joins the queue, but RETURN is still sent at once.
        if (closeWhenReturn) closePopContainer();
        dispatchEventWith(RETURN);
    }
}

void PopContainer::closePopContainer() { setIsPop(false); }

void PopContainer::popUp(engine::display::Sprite* layer) {
    if (layer) {
        // A window not held by a shared pointer cannot stand on a layer.
        if (auto self = std::dynamic_pointer_cast<DisplayObject>(weak_from_this().lock())) layer->addChild(self);
    }
    _isPop = true;
    setCenter();
    // After showForFade the textures are already requested, so this call only uses up the flag.
    // The next popUp without a fade reloads again.
    if (mReloadedForFade) {
        mReloadedForFade = false;
        return;
    }
    reloadForShow();
}

void PopContainer::showForFade() {
    if (mReloadedForFade) return;
    mReloadedForFade = true;
    reloadForShow();
}

void PopContainer::reloadForShow() {
    if (!reloadTextures()) return;
    // The queue is first in, first out: an empty batch ends behind every load of the reload.
    mReloading = true;
    ModuleLoadQueue::Batch behind;
    // The window may be destroyed before the batch ends, so the watch is tested before this is
    // touched.
    auto done = [this, alive = mPopSubs.watch()] {
        if (!alive.expired()) mReloading = false;
    };
    behind.onArrived = [done](const std::vector<std::string>&) { done(); };
    behind.onError = [done](const std::string&) { done(); };
    // On an idle queue the batch ends inside this call, so mReloading must already be set; set
    // afterwards, it would miss its own end.
    ModuleLoadQueue::enqueue(std::move(behind));
}

void PopContainer::render(engine::core::RenderSupport& support, double parentAlpha) {
    // A queue emptied without its batches (a reset) leaves nothing to wait for.
    if (mReloading && !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0) mReloading = false;
    if (!mReloading) ModuleBaseView::render(support, parentAlpha);
}

void PopContainer::popBack(engine::display::Sprite* layer) {
    // A window that stands on another parent is left there; the state below is reset either way.
    if (layer && parent() == layer) layer->removeChild(this);
    _isPop = false;
    mReloading = false;
    mReloadedForFade = false;
    releaseTextures();
}

void PopContainer::resizeChild(DisplayObjectContainer* container) {
    auto* stage = StageManager::StageProxy::GStage();
    if (container && stage && container->numChildren() >= 2) {
        // The cast keeps the fraction: a stage 800 wide gives 1.25, where integer division would
        // give 1. A child at x 40 with width 100 then moves to 50 and grows to 125.
        const double sx = static_cast<double>(stage->stageWidth()) / DEFAULT_WIDTH;
        const double sy = static_cast<double>(stage->stageHeight()) / DEFAULT_HEIGHT;
        for (int32_t i = 0; i < container->numChildren(); ++i) {
            auto* child = dynamic_cast<DisplayObjectContainer*>(container->getChildAt(i));
            // Children that are not containers keep their own size and position.
            if (!child) continue;
            child->setWidth(child->width() * sx);
            child->setX(child->x() * sx);
            child->setHeight(child->height() * sy);
            child->setY(child->y() * sy);
            resizeChild(child);
        }
    }
    setCenter();
}

void PopContainer::setLock(bool value) {
    // Cleared before the replay, or setIsPop would put the request straight back into the queue.
    _lock = value;
    if (!value) popFromWaitPop();
}

std::vector<PopContainer::WaitEntry>& PopContainer::waitQueue() {
    static std::vector<WaitEntry> queue;
    return queue;
}

size_t PopContainer::waitingRequests() { return waitQueue().size(); }

void PopContainer::resetWaitQueue() {
    _lock = false;
    waitQueue().clear();
}

void PopContainer::push2WaitPop(PopContainer* window, bool open) {
    auto& queue = waitQueue();
    // Three places are tried in order: the manager's list, the effect now running, then the queue.
    // When the manager takes the change, only the flag is written, with no effect and no event.
    if (PopManager::getInstance().adjustPopList(window, open)) {
        window->_isPop = open;
        return;
    }
    if (PopEffectCtr::currentPopCon() == window) {
        PopEffectCtr::changeCurrentPop(window, open);
        return;
    }
    // One entry per window: with A and B both waiting to open, a close for A rewrites A's entry
    // and keeps its place in front of B.
    auto it = std::find_if(queue.begin(), queue.end(), [window](const WaitEntry& e) { return e.popCon == window; });
    if (it != queue.end())
        it->isPop = open;
    else
        queue.push_back({window, open});
}

void PopContainer::popFromWaitPop() {
    auto& queue = waitQueue();
    if (queue.empty()) return;
    // Copied and erased before the call, because setIsPop can lead to new entries in this vector
    // and a reference into it would then dangle.
    WaitEntry entry = queue.front();
    queue.erase(queue.begin());
    entry.popCon->setIsPop(entry.isPop);
}

}  // namespace GameBase::WindowMgr::view
