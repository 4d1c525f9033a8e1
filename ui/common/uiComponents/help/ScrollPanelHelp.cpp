/*
 * Scrolls the children of a clipped sprite by moving the children themselves, while the sprite
 * stays put. Touches reach onTouchHandler, which hands their travel to adjustPosition; from there
 * it goes straight to adjustOffset or, in tween mode, into _toOffset, which advanceTime drains
 * through the same adjustOffset. Layout changes raise _viewArgChange, and the next adjustPosition
 * or scaling pass then measures and sorts the targets afresh. When movement ends, correctPosition
 * snaps a target to the correction point or pulls the content back to its limits. Two static lists
 * let other code find a target's controller and ask whether a sprite is being dragged.
 */
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/animation/Juggler.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "ui/common/uiComponents/utils/DefaultJuggler.h"

namespace common::uiComponents::help {

using engine::display::DisplayObject;
using engine::display::Sprite;

// Both lists live on the heap and are not freed, so a controller destroyed during program exit can
// still take itself out of them.
std::vector<Sprite*>& ScrollPanelHelp::dragSPS = *new std::vector<Sprite*>();
std::vector<ScrollPanelHelp*>& ScrollPanelHelp::registerScroll = *new std::vector<ScrollPanelHelp*>();
// Read only by the touch handler: switching it off ignores touches, while tweens and moves made by
// code go on.
bool ScrollPanelHelp::GlobalScrollEnabled = true;

namespace {

constexpr const char* BAD_DIRECTION = "bad direction in ScrollPanelHelp";
// Content travel beyond which a touch counts as a drag; exactly 12 is still a tap.
constexpr double DRAG_THRESHOLD = 12;

// The event types as strings made once: they are too long for the small-string
// buffer, and a move must not allocate.
const std::string sUpdateView(ScrollPanelHelp::UPDATE_VIEW);
const std::string sScrollEnd(ScrollPanelHelp::SCROLL_END);
const std::string sScrollChange(ScrollPanelHelp::SCROLL_CHANGE);
const std::string sScrollBottom(ScrollPanelHelp::SCROLL_BOTTOM);
const std::string sCorrectTarget(ScrollPanelHelp::CORRECT_TARGET);

// Whole-number conversion that maps an infinite or undefined quotient to 0.
int32_t toInt(double value) { return std::isfinite(value) ? static_cast<int32_t>(value) : 0; }

// The child must already be owned by a shared_ptr, otherwise shared_from_this throws.
std::shared_ptr<DisplayObject> shared(DisplayObject* child) {
    return child ? std::static_pointer_cast<DisplayObject>(child->shared_from_this()) : nullptr;
}

}  // namespace

// The sprite is held as a plain pointer and not owned. The null check comes before the
// registration because a constructor that throws runs no destructor, and the entry in
// registerScroll would be left dangling. A horizontal panel starts with correctFull off, so
// correctPosition does not go on to moveViewToBottom there.
ScrollPanelHelp::ScrollPanelHelp(Sprite* sp, const runtime::Rectangle& cliprect, std::optional<runtime::Point> correctPoint,
                                 const std::string& direct)
    : direction(direct), _scrollSprite(sp), _correctPoint(correctPoint) {
    if (!_scrollSprite) throw runtime::Error("ScrollPanelHelp needs a sprite");
    _scrollSprite->setClipRect(cliprect);
    if (direct == HORIZONTAL) correctFull = false;
    registerScroll.push_back(this);
    mTouch = _scrollSprite->addEventListener(engine::events::TouchEvent::TOUCH,
                                             engine::events::EventListener(this, &ScrollPanelHelp::onTouchHandler));
}

// The listeners and timers call back through a plain this pointer, so they have to be cancelled
// before the object goes. A new timer or listener needs its cancel both here and in dispose.
ScrollPanelHelp::~ScrollPanelHelp() {
    mTouch.cancel();
    mEnterFrame.cancel();
    mJuggler.cancel();
    cancelDelayedMove();
    cancelScaleTimers();
    cancelCompleteListeners();
    leaveDragList();
    std::erase(registerScroll, this);
}

runtime::Rectangle ScrollPanelHelp::clip() const {
    const runtime::Rectangle* rect = _scrollSprite ? _scrollSprite->clipRect() : nullptr;
    return rect ? *rect : runtime::Rectangle();
}

void ScrollPanelHelp::leaveDragList() {
    if (_scrollSprite) std::erase(dragSPS, _scrollSprite);
}

// An id of 0 stands for no pending timer, here and for the two scale timers.
void ScrollPanelHelp::cancelDelayedMove() {
    if (_updateTimeID != 0) runtime::clearTimeout(_updateTimeID);
    _updateTimeID = 0;
}

void ScrollPanelHelp::cancelCompleteListeners() {
    for (auto& entry : mCompleteListeners) entry.second.cancel();
    mCompleteListeners.clear();
}

void ScrollPanelHelp::cancelScaleTimers() {
    if (_scaleTimeId != 0) runtime::clearTimeout(_scaleTimeId);
    if (_resCompleteTimeId != 0) runtime::clearTimeout(_resCompleteTimeId);
    _scaleTimeId = _resCompleteTimeId = 0;
}

// A side other than 0 replaces the measured size in singleBound. The cached _singleBound picks up
// a new side with the next updateViewArg.
void ScrollPanelHelp::setGridArgs(int32_t row, int32_t col, int32_t rowGap, int32_t colGap, int32_t rowSide,
                                  int32_t colSide) {
    _row = row, _col = col, _rowGap = rowGap, _colGap = colGap, _rowSide = rowSide, _colSide = colSide;
}

// The old juggler entry is cancelled first, so calling this twice with true does not leave two
// entries that would both advance the tween.
void ScrollPanelHelp::setIsTween(bool value) {
    _isTween = value;
    mJuggler.cancel();
    if (!value || !_scrollSprite) return;
    auto* juggler = utils::defaultJuggler();
    if (!juggler) return;
    // The juggler shares ownership when the controller is shared; otherwise it only points at it.
    std::shared_ptr<runtime::Object> owner = weak_from_this().lock();
    // The empty deleter keeps the juggler from destroying a controller that it merely points at;
    // the cancel in the destructor then ends that entry.
    std::shared_ptr<engine::animation::IAnimatable> self =
        owner ? std::shared_ptr<engine::animation::IAnimatable>(owner, this)
              : std::shared_ptr<engine::animation::IAnimatable>(this, [](engine::animation::IAnimatable*) {});
    mJuggler = juggler->add(self);
}

double ScrollPanelHelp::rightOrBottom() const {
    runtime::Rectangle c = clip();
    if (direction == VERTICAL) return c.y + c.height;
    if (direction == HORIZONTAL) return c.x + c.width;
    return 0;
}

// Picks the part of a point that lies along the scroll direction; the other axis is ignored.
double ScrollPanelHelp::getTempOffset(const runtime::Point& point) const {
    if (direction == VERTICAL) return point.y;
    if (direction == HORIZONTAL) return point.x;
    return 0;
}

// The smallest y among the targets is where the content starts, and it falls below 0 as the
// content scrolls up. The search begins at the clip's end, so content lying wholly beyond it
// reports that end.
double ScrollPanelHelp::offsetY() const {
    if (direction == HORIZONTAL || _touchTargets.empty()) return 0;
    runtime::Rectangle c = clip();
    double least = c.y + c.height;
    for (const auto& t : _touchTargets) least = std::min(least, t->y());
    return least;
}

double ScrollPanelHelp::offsetX() const {
    if (direction == VERTICAL || _touchTargets.empty()) return 0;
    runtime::Rectangle c = clip();
    double least = c.x + c.width;
    for (const auto& t : _touchTargets) least = std::min(least, t->x());
    return least;
}

// One of the two parts is 0 for a vertical or horizontal panel, so the sum is the offset along the
// scroll direction.
double ScrollPanelHelp::offset() const {
    if (!_scrollSprite || _scrollSprite->numChildren() == 0) return 0;
    return offsetY() + offsetX();
}

// Without a configured side, takes the first size that occurs twice, so that one odd target does
// not set the measure: heights 50, 40, 60, 40 give 40. If all sizes differ the last one counts,
// and without targets the result is NaN.
double ScrollPanelHelp::singleBound() const {
    if (direction == VERTICAL && _rowSide != 0) return _rowSide;
    if (direction == HORIZONTAL && _colSide != 0) return _colSide;
    if (_touchTargets.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> seen;
    seen.reserve(_touchTargets.size());
    for (const auto& t : _touchTargets) {
        double side = direction == VERTICAL ? t->height() : t->width();
        if (std::find(seen.begin(), seen.end(), side) != seen.end()) return side;
        seen.push_back(side);
    }
    return seen.back();
}

// Length of the whole content along the scroll direction, gaps between lines included. Ten targets
// in 3 columns make 4 rows; with a row gap of 5 and a side of 40 that is 3 * 5 + 4 * 40 = 175. It
// is not const because it fills _singleBound on first use. With no targets and no configured side
// the result is NaN, which makes the range checks built on it false.
double ScrollPanelHelp::phyBound() {
    auto n = static_cast<double>(_touchTargets.size());
    if (_singleBound == 0) _singleBound = singleBound();
    int32_t rows = toInt(std::ceil(n / _col));
    int32_t columns = toInt(std::ceil(n / _row));
    if (direction == VERTICAL) return (rows - 1) * _rowGap + rows * _singleBound;
    if (direction == HORIZONTAL) return (columns - 1) * _colGap + columns * _singleBound;
    throw runtime::Error(BAD_DIRECTION);
}

int32_t ScrollPanelHelp::colOrRow() const {
    if (direction == VERTICAL) return _row;
    if (direction == HORIZONTAL) return _col;
    throw runtime::Error(BAD_DIRECTION);
}

// Counts how many targets, taken from the end, fill the visible grid when the last line may be
// partly filled. With 10 targets, 3 columns and 2 rows, a is 1 and the result is 1 + (2 - 1) * 3 =
// 4, so the view starts at index 6, the first target of the third row. Without grid sizes it is
// the number of sides that fit before the clip's end.
int32_t ScrollPanelHelp::fullFistIndex() const {
    auto n = static_cast<int32_t>(_touchTargets.size());
    if (_col == 0 || _row == 0) return toInt(std::floor(rightOrBottom() / _singleBound));
    if (direction == VERTICAL) {
        int32_t a = n % _col;
        return a + (_row - toInt(std::ceil(static_cast<double>(a) / _col))) * _col;
    }
    if (direction == HORIZONTAL) {
        int32_t b = n % _row;
        return b + (_col - toInt(std::ceil(static_cast<double>(b) / _row))) * _row;
    }
    throw runtime::Error(BAD_DIRECTION);
}

// True when the content ends at or before the clip's end, which also holds for content too short
// to fill the clip.
bool ScrollPanelHelp::isBottom() { return rightOrBottom() - offset() >= phyBound(); }

bool ScrollPanelHelp::isTouchTarget(const DisplayObject* target) const {
    return std::any_of(_touchTargets.begin(), _touchTargets.end(), [&](const auto& t) { return t.get() == target; });
}

// Registers a target once. Unbinding leaves its COMPLETE listener in place until it fires or the
// controller is disposed of, so binding again has to look for an existing entry or the target
// would be counted twice.
void ScrollPanelHelp::bindTouchEvent(const DisplayObjectPtr& target, bool bind) {
    if (!target) return;
    if (bind) {
        if (isTouchTarget(target.get())) return;
        _touchTargets.push_back(target);
        bool listening = std::any_of(mCompleteListeners.begin(), mCompleteListeners.end(),
                                     [&](const auto& entry) { return entry.first == target.get(); });
        if (!listening)
            mCompleteListeners.emplace_back(
                target.get(), target->addEventListener(
                                  engine::events::Event::COMPLETE,
                                  engine::events::EventListener(this, &ScrollPanelHelp::resouceCompletedHandler)));
    } else {
        std::erase(_touchTargets, target);
    }
}

void ScrollPanelHelp::addChildrenEvents(Sprite* sp) {
    if (!sp) return;
    int32_t count = sp->numChildren();
    for (int32_t i = 0; i < count; ++i) bindTouchEvent(shared(sp->getChildAt(i)), true);
}

void ScrollPanelHelp::stopChildrenEvents(Sprite* sp) {
    if (!sp) return;
    int32_t count = sp->numChildren();
    for (int32_t i = 0; i < count; ++i) bindTouchEvent(shared(sp->getChildAt(i)), false);
}

// Unbinding first puts the sprite's children back into the list in child order. This does not
// raise _viewArgChange.
void ScrollPanelHelp::start() {
    stopChildrenEvents(_scrollSprite);
    addChildrenEvents(_scrollSprite);
}

void ScrollPanelHelp::stop() { stopChildrenEvents(_scrollSprite); }

// With adjustOffset the child's coordinates count from the start of the content, so the present
// scroll offset is added. This happens before the binding, since a registered child would take
// part in that offset itself. Without forceAdd, placing the child in the sprite is left to the
// caller.
void ScrollPanelHelp::appendChild(const DisplayObjectPtr& child, bool adjustOffset, bool forceAdd) {
    if (!child || !_scrollSprite) return;
    if (adjustOffset) {
        child->setX(child->x() + offsetX());
        child->setY(child->y() + offsetY());
    }
    if (forceAdd && !_scrollSprite->contains(child.get())) _scrollSprite->addChild(child);
    _viewArgChange = true;
    bindTouchEvent(child, true);
}

// Keeps a strip of the content in reach at both ends; the limits themselves are excluded. If BOUND
// were 20, the content 175 long and the clip's end at 100, offsets between -155 and 80 would pass.
bool ScrollPanelHelp::inMoveRange(double value) { return BOUND - phyBound() < value && value < rightOrBottom() - BOUND; }

void ScrollPanelHelp::removeChild(const DisplayObjectPtr& child) {
    bindTouchEvent(child, false);
    double o = offset();
    runtime::Rectangle c = clip();
    if (o < BOUND - phyBound() || o > c.y + c.height - BOUND) moveViewToTop(true);
    _viewArgChange = true;
}

// For a registered target the visibility set here lasts until the next layout pass, which decides
// it again from the position.
void ScrollPanelHelp::changeTouchTargetProperty(const DisplayObjectPtr& target, bool visible) {
    if (!target) return;
    target->setVisible(visible);
    if (isTouchTarget(target.get())) _viewArgChange = true;
    double o = offset();
    runtime::Rectangle c = clip();
    if (o < BOUND - phyBound() || o > c.y + c.height - BOUND) moveViewToTop(false);
}

// Both offsets are read before the target moves, because a registered target can itself be the one
// that defines the offset.
void ScrollPanelHelp::moveTargetTo(const DisplayObjectPtr& target, double x, double y, bool adjustOffset) {
    if (!target) return;
    if (adjustOffset) {
        x += offsetX();
        y += offsetY();
    }
    target->setX(x);
    target->setY(y);
    _viewArgChange = true;
}

int32_t ScrollPanelHelp::sortY(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    return runtime::toInt32(a->y() - b->y());
}

int32_t ScrollPanelHelp::sortX(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    return runtime::toInt32(a->x() - b->x());
}

// The sort is stable so that targets on the same line, such as one row of a vertical grid, keep
// their registration order. Lookups by index in moveViewToBottom and the scaling pass depend on
// this order.
void ScrollPanelHelp::sortTouchTargets() {
    if (direction == VERTICAL)
        std::stable_sort(_touchTargets.begin(), _touchTargets.end(),
                         [](const auto& a, const auto& b) { return sortY(a, b) < 0; });
    else if (direction == HORIZONTAL)
        std::stable_sort(_touchTargets.begin(), _touchTargets.end(),
                         [](const auto& a, const auto& b) { return sortX(a, b) < 0; });
}

// Brings everything derived from the targets up to date. It also drops a delayed move to the top,
// whose distance was measured before this refresh. The flag is cleared before the event goes out,
// so a listener that changes the targets can raise it again.
void ScrollPanelHelp::updateViewArg() {
    if (!_scrollSprite) return;
    _singleBound = singleBound();
    _scaleTargets.clear();
    sortTouchTargets();
    _viewArgChange = false;
    cancelDelayedMove();
    runtime::Rectangle c = clip();
    if (_bgQuad) {
        _bgQuad->setWidth(c.width);
        _bgQuad->setHeight(c.height);
    } else if (c.width > 0 && c.height > 0) {
        // Gives the empty parts of the clip a surface that takes touches.
        _bgQuad = std::make_shared<engine::display::Quad>(c.width, c.height, 0xFFFFFF);
        _bgQuad->setAlpha(bgAlpha);
        _bgQuad->setColor(bgColor);
        _scrollSprite->addChildAt(_bgQuad, 0);
    }
    if (scaling() && direction == HORIZONTAL) updateScale();
    dispatchEventWith(sUpdateView);
    layout();
}

// Hides targets outside the clip by comparing each one's near edge, plus one _singleBound, with
// the clip. A target that just touches an edge stays visible.
void ScrollPanelHelp::layout() {
    runtime::Rectangle c = clip();
    for (const auto& t : _touchTargets) {
        if (direction == VERTICAL)
            t->setVisible(c.y <= t->y() + _singleBound && t->y() <= c.y + c.height);
        else if (direction == HORIZONTAL)
            t->setVisible(c.x <= t->x() + _singleBound && t->x() <= c.x + c.width);
    }
}

void ScrollPanelHelp::onTouchHandler(engine::events::Event* event) {
    if (!GlobalScrollEnabled || isLock || !_scrollSprite) return;
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* touch = touchEvent ? touchEvent->getTouch(_scrollSprite) : nullptr;
    if (!touch || _touchTargets.empty()) return;
    const std::string& phase = touch->phase();
    if (phase == "began") {
        _startScroll = true;
        // In tween mode the reference is the travel still pending, otherwise the real offset; the
        // drag test below subtracts like from like.
        _dragStartOffset = _isTween ? _toOffset : offset();
        _dragStartTime = runtime::getTimer();
    } else if (phase == "moved" && _startScroll) {
        runtime::Point m = touch->getMovement(_scrollSprite);
        // The content runs slightly ahead of the finger, and adjustPosition then cuts the
        // fraction: a movement of 12 asks for 13.2 and gives 13.
        adjustPosition(runtime::Point(m.x * 1.1, m.y * 1.1), false);
        double moved = _isTween ? _toOffset - _dragStartOffset : offset() - _dragStartOffset;
        if (std::abs(moved) > DRAG_THRESHOLD) {
            _isDrag = true;
            if (std::find(dragSPS.begin(), dragSPS.end(), _scrollSprite) == dragSPS.end())
                dragSPS.push_back(_scrollSprite);
        }
        double elapsed = runtime::getTimer() - _dragStartTime;
        // Very short times are skipped, which keeps the squared divisor below away from 0.
        if (std::abs(elapsed) >= 10) {
            double covered = _isTween ? _toOffset : offset() - _dragStartOffset;
            _touchFactor = std::min(std::abs(covered) / (elapsed * elapsed), 0.1);
            // The factor is capped at 0.1, so one move event at most doubles the pending travel,
            // and travel of 500 or more is no longer multiplied.
            if (_toOffset != 0 && std::abs(_toOffset) < 500) _toOffset *= 1 + 10 * _touchFactor;
        }
    } else if (phase == "ended" && _isDrag) {
        _startScroll = false;
        // The release waits for the frame so that tap handlers of this touch still see the drag.
        mEnterFrame = _scrollSprite->addEventListener(engine::events::Event::ENTER_FRAME,
                                                      engine::events::EventListener(this, &ScrollPanelHelp::releaseDrag));
        // While tween travel is pending the correction is left to advanceTime, which makes it once
        // the travel is used up and the drag is over.
        if (!_isTween || _toOffset == 0) correctPosition(nullptr, 0);
    }
}

// Cancelling first makes this run once per drag. The drag state is cleared before the event, so
// listeners of SCROLL_END no longer see a drag.
void ScrollPanelHelp::releaseDrag(engine::events::Event*) {
    mEnterFrame.cancel();
    _isDrag = false;
    leaveDragList();
    dispatchEventWith(sScrollEnd);
}

// Refreshes stale measurements before any move is made. With reset, pending tween travel is
// discarded instead of added to. The result is the whole-number distance asked for, not the
// distance the content actually moved.
int32_t ScrollPanelHelp::adjustPosition(const runtime::Point& changePoint, bool reset) {
    if (_viewArgChange) updateViewArg();
    if (reset) _toOffset = 0;
    auto d = static_cast<int32_t>(getTempOffset(changePoint));
    if (_isTween)
        _toOffset += d;
    else
        adjustOffset(d);
    return d;
}

// A step that would leave the allowed range is turned round if the opposite step stays inside it,
// and dropped if neither does. SCROLL_CHANGE goes out even when nothing moved, and SCROLL_BOTTOM
// repeats with each call for as long as the resulting offset lies past a limit.
void ScrollPanelHelp::adjustOffset(double delta) {
    if (!_scrollSprite) return;
    double o = offset();
    double sign = inMoveRange(o + delta) ? 1 : inMoveRange(o - delta) ? -1 : 0;
    if (sign != 0) {
        for (const auto& t : _touchTargets) {
            if (direction == VERTICAL)
                t->setY(t->y() + sign * delta);
            else if (direction == HORIZONTAL)
                t->setX(t->x() + sign * delta);
        }
    }
    if (scaling() && direction == HORIZONTAL) scaleTouchTargets();
    dispatchEventWith(sScrollChange);
    o = offset();
    if (o < rightOrBottom() - BOUND - phyBound() || o > rightOrBottom() - BOUND) dispatchEventWith(sScrollBottom);
    layout();
}

// Uses up about a third of the pending travel per call, whatever time has passed, and takes the
// last 5 or less at once so that it ends at exactly 0. From 20 the steps are 6, 4, 3, 2 and 5.
void ScrollPanelHelp::advanceTime(double) {
    if (!_isTween || _toOffset == 0 || !_scrollSprite) return;
    double step = std::abs(_toOffset) > 5 ? std::trunc(_toOffset / 3) : _toOffset;
    _toOffset -= step;
    adjustOffset(step);
    if (_toOffset == 0 && !_isDrag) correctPosition(nullptr, 0);
}

// With a correction point, moves the given or nearest target onto it; otherwise pulls back an
// overshot edge. For a clip's end of 100, a BOUND of 10 and content 200 long, the lower limit is
// -110, so an offset of -130 makes b -20 and moves the content by 20. b keeps its value from
// before the move.
void ScrollPanelHelp::correctPosition(const DisplayObjectPtr& correctTarget, int32_t extraDis) {
    if (_touchTargets.empty() || !_scrollSprite) return;
    double b = offset() - (rightOrBottom() - BOUND - phyBound());
    if (_correctPoint) {
        DisplayObjectPtr o = correctTarget ? correctTarget : getCorrectObj();
        auto at = std::find(_touchTargets.begin(), _touchTargets.end(), o);
        // Becomes -1 if the given target is not registered.
        currentIndex = at == _touchTargets.end() ? -1 : static_cast<int32_t>(at - _touchTargets.begin());
        // The reset makes this correction replace pending travel; otherwise the two would add up
        // and miss the point.
        adjustPosition(runtime::Point(_correctPoint->x - o->x() + extraDis, _correctPoint->y - o->y() + extraDis), true);
        dispatchEventWith(sCorrectTarget, false, runtime::Value(o));
    } else {
        double v = 0;
        if (b < 0) {
            v = -b;
        } else {
            double e = offset() - (rightOrBottom() - BOUND);
            if (e > 0) v = -e;
        }
        if (v != 0) adjustPosition(runtime::Point(v, v), false);
    }
    // moveViewToBottom calls back into this method, but with a target, and the !correctTarget test
    // is what stops the recursion.
    if (correctFull && !correctTarget && b < 0 && rightOrBottom() - BOUND - phyBound() <= 0) moveViewToBottom();
}

// Needs a correction point and at least one target; correctPosition checks both. Hidden targets
// are passed over except the last one, and the first serves as the starting candidate even when
// hidden. On equal distance the earlier target wins.
ScrollPanelHelp::DisplayObjectPtr ScrollPanelHelp::getCorrectObj() const {
    double point = static_cast<int32_t>(getTempOffset(*_correctPoint));
    auto distance = [&](const DisplayObjectPtr& t) {
        return std::abs(static_cast<int32_t>(getTempOffset(runtime::Point(t->x(), t->y()))) - point);
    };
    DisplayObjectPtr best = _touchTargets.front();
    double bestDistance = distance(best);
    for (size_t i = 0; i < _touchTargets.size(); ++i) {
        const auto& t = _touchTargets[i];
        if (!t->visible() && i + 1 != _touchTargets.size()) continue;
        double d = distance(t);
        if (d < bestDistance) best = t, bestDistance = d;
    }
    return best;
}

// Brings the content's start to coordinate 0, bypassing the tween. In the delayed form the
// distance is fixed now and a later call replaces the pending one.
void ScrollPanelHelp::moveViewToTop(bool immediately) {
    _viewArgChange = true;
    cancelDelayedMove();
    double distance = -(offsetX() + offsetY());
    if (immediately) {
        adjustOffset(distance);
        return;
    }
    _updateTimeID = runtime::setTimeout(
        [this, distance] {
            // Cleared before the move, because work started by adjustOffset may cancel or schedule
            // a delayed move and must not find the id of the timer that already fired.
            _updateTimeID = 0;
            adjustOffset(distance);
        },
        1);
}

void ScrollPanelHelp::moveViewToBottom() {
    if (phyBound() <= rightOrBottom()) {
        moveViewToTop(true);
        return;
    }
    sortTouchTargets();
    int32_t f = fullFistIndex();
    auto n = static_cast<int32_t>(_touchTargets.size());
    // With f at 0 there is no full page to count back, so the last target is used; when f covers
    // all targets or more, the view stays where it is.
    if (f == 0)
        correctPosition(_touchTargets.back(), 0);
    else if (f > 0 && f < n)
        correctPosition(_touchTargets[n - f], 0);
}

// The index counts registered targets in their current order; one outside the list is ignored.
void ScrollPanelHelp::scrollTo(int32_t index) {
    if (index >= 0 && index < length()) correctPosition(_touchTargets[index], extrascaleGap);
}

// The arguments are a distance to travel, not a position, and they replace pending tween travel.
void ScrollPanelHelp::scrollOffset(int32_t x, int32_t y) { adjustPosition(runtime::Point(x, y), true); }

// The children are unbound and the drag list is left while the sprite pointer is still set, since
// both steps need it. Once it is null, the touch handler, the moves and the tween return early.
void ScrollPanelHelp::dispose() {
    stopChildrenEvents(_scrollSprite);
    mTouch.cancel();
    mEnterFrame.cancel();
    mJuggler.cancel();
    cancelCompleteListeners();
    cancelDelayedMove();
    cancelScaleTimers();
    leaveDragList();
    _touchTargets.clear();
    _scaleTargets.clear();
    _scrollSprite = nullptr;
    std::erase(registerScroll, this);
}

// The listener serves once per target and is removed even when scaling is off.
void ScrollPanelHelp::resouceCompletedHandler(engine::events::Event* event) {
    auto* source = event ? event->currentTarget() : nullptr;
    auto at = std::find_if(mCompleteListeners.begin(), mCompleteListeners.end(),
                           [&](const auto& entry) { return entry.first == source; });
    if (at != mCompleteListeners.end()) {
        at->second.cancel();
        mCompleteListeners.erase(at);
    }
    ++_resCompleteNum;
    if (!scaling() || !_scrollSprite) return;
    // A burst of targets finishing their loading gives one pass after the last.
    if (_resCompleteTimeId != 0) runtime::clearTimeout(_resCompleteTimeId);
    _resCompleteTimeId = runtime::setTimeout(
        [this] {
            _resCompleteTimeId = 0;
            scaleTouchTargets();
        },
        300);
}

// Enlarges the clip so that a grown target is not cut off. It reads the sides and gaps, so
// setGridArgs has to come first. Across the scroll direction the growth is split evenly: a scale
// of 1.2 with a column side of 100 moves x by -10 and widens by 20, which keeps the centre.
void ScrollPanelHelp::setCorrectScale(double scale) {
    _correctScale = scale;
    if (!_scrollSprite) return;
    double a = scale - 1;
    runtime::Rectangle c = clip();
    if (direction == VERTICAL) {
        c.x -= a * _colSide / 2;
        c.width += a * _colSide;
        c.height += a * _rowSide + scale * extrascaleGap + scale * _rowGap;
    } else if (direction == HORIZONTAL) {
        c.y -= a * _rowSide / 2;
        c.height += a * _rowSide;
        c.width += scale * extrascaleGap + a * _colSide * scale + scale * _colGap;
    } else {
        return;
    }
    _scrollSprite->setClipRect(c);
}

void ScrollPanelHelp::updateScale() {
    if (_scaleTimeId != 0) runtime::clearTimeout(_scaleTimeId);
    _scaleTimeId = runtime::setTimeout(
        [this] {
            // Reset first, because the pass may reach updateViewArg, which schedules a new timer;
            // clearing the id afterwards would lose track of that one.
            _scaleTimeId = 0;
            scaleTouchTargets();
        },
        1);
}

// Returns at most two targets: the nearest one on each side of the point, where a target exactly
// on the point counts as right. The left one must still extend over the point, the right one must
// start within one enlarged side of it.
std::vector<ScrollPanelHelp::DisplayObjectPtr> ScrollPanelHelp::getScaleTargets() const {
    std::vector<DisplayObjectPtr> result;
    if (!_correctPoint) return result;
    const runtime::Point& point = *_correctPoint;
    DisplayObjectPtr left, right;
    double leftDistance = 0, rightDistance = 0;
    for (const auto& t : _touchTargets) {
        double d = std::hypot(t->x() - point.x, t->y() - point.y);
        bool isRight = t->x() >= point.x;
        DisplayObjectPtr& best = isRight ? right : left;
        double& bestDistance = isRight ? rightDistance : leftDistance;
        if (!best || d < bestDistance) best = t, bestDistance = d;
    }
    double reach = point.x + _correctScale * _singleBound;
    if (left && left->x() + left->width() > point.x && left->x() + left->width() < reach) result.push_back(left);
    if (right && right->x() <= reach) result.push_back(right);
    return result;
}

// The scale falls off evenly from _correctScale at the point to 1 at the end of the range, which
// is wider on the right. With a scale of 1.5, a side of 40 and the point at 100, a target at 80 is
// halfway through its range and gets 1.25; so does one at 130, whose range is 60. A forceScale of
// 0 or NaN asks for this calculation.
double ScrollPanelHelp::scaleTouchTarget(const DisplayObjectPtr& target, double forceScale) {
    if (!target) return 1;
    double pointX = _correctPoint ? _correctPoint->x : 0;
    double s = forceScale;
    if (forceScale == 0 || std::isnan(forceScale)) {
        double range = target->x() > pointX ? _correctScale * _singleBound : _singleBound;
        s = 1 + (_correctScale - 1) * std::max(0.0, (range - std::abs(pointX - target->x())) / range);
    }
    // The scale is set before the height is read, as the centring divides by s to get back the
    // unscaled height: 100 at a scale of 1.25 gives 80 and a y of -10.
    target->setScaleX(s);
    target->setScaleY(s);
    // Centres the grown target on its unscaled band.
    target->setY((s - 1) * -0.5 * (target->height() / s));
    return s;
}

// Targets scaled in earlier passes stay in _scaleTargets, so that one leaving the point is still
// recalculated and shrinks back.
void ScrollPanelHelp::scaleTouchTargets() {
    if (!_scrollSprite || !scaling()) return;
    if (_viewArgChange) updateViewArg();
    for (const auto& t : getScaleTargets())
        if (std::find(_scaleTargets.begin(), _scaleTargets.end(), t) == _scaleTargets.end()) _scaleTargets.push_back(t);
    // Cuts the list to two, dropping the first entry if it has practically returned to normal size
    // and otherwise the second.
    while (_scaleTargets.size() >= 3)
        _scaleTargets.erase(_scaleTargets.begin() + (_scaleTargets.front()->scaleX() <= 1.01 ? 0 : 1));
    // Left to right matters: the pass for the left target moves the ones after it, and the right
    // target must be scaled from its new x.
    std::stable_sort(_scaleTargets.begin(), _scaleTargets.end(),
                     [](const auto& a, const auto& b) { return sortX(a, b) < 0; });
    const std::vector<DisplayObjectPtr> scaled = _scaleTargets;
    for (const auto& s : scaled) {
        double t = scaleTouchTarget(s);
        auto at = std::find(_touchTargets.begin(), _touchTargets.end(), s);
        if (at == _touchTargets.end()) continue;  // unregistered since the last refresh
        auto b = at - _touchTargets.begin();
        // With a side of 40, _colGap 4, extrascaleGap 6, _correctScale 1.5, t 1.25 and s at 80, v
        // is 12 and the next targets land at 80 + 50 + 6 = 136 and then at 180. The last division
        // needs a _correctScale other than 1.
        double v = static_cast<int32_t>(t * (_colGap + extrascaleGap));
        for (auto i = b + 1; i < static_cast<decltype(b)>(_touchTargets.size()); ++i) {
            const auto& next = _touchTargets[i];
            if (std::find(scaled.begin(), scaled.end(), next) == scaled.end()) {
                next->setScaleX(1);
                next->setScaleY(1);
            }
            next->setX(s->x() + _singleBound * t + (i - b - 1) * (_singleBound + _colGap) +
                       v * (t - 1) / (_correctScale - 1));
            next->setY(0);
        }
    }
}

// Searches the live controllers in the order of their creation and gives null when none has the
// target.
ScrollPanelHelp* ScrollPanelHelp::getScrollPanelHelp(const DisplayObject* target) {
    for (auto* help : registerScroll)
        if (help->isTouchTarget(target)) return help;
    return nullptr;
}

void ScrollPanelHelp::changeSPHTouchTargetProperty(const DisplayObjectPtr& target, bool visible) {
    if (auto* help = getScrollPanelHelp(target.get())) help->changeTouchTargetProperty(target, visible);
}

// Only the nearest Sprite above the child decides; a dragged sprite further up does not count.
bool ScrollPanelHelp::onDrag(const DisplayObject* child) {
    for (auto* p = child ? child->parent() : nullptr; p; p = p->parent()) {
        if (auto* sprite = dynamic_cast<Sprite*>(p)) return std::find(dragSPS.begin(), dragSPS.end(), sprite) != dragSPS.end();
    }
    return false;
}

}  // namespace common::uiComponents::help
