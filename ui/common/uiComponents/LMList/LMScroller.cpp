/*
 * Moves a list's content by touch and lets it glide on after release. OnTouchTarget leads a
 * gesture from press through drag to release; each drag step moves the content and measures a
 * speed, and the release takes the juggler seat. advanceTime then slows that speed down frame by
 * frame until it runs out or AdjustPosition reports an edge. The content's x or y is the only
 * scroll position, so the bar and the limits are worked out from it each time.
 */
#include "ui/common/uiComponents/LMList/LMScroller.h"

#include <algorithm>
#include <cmath>

#include "display/display/DisplayObject.h"
#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/SimpleScrollBar.h"

namespace common::uiComponents::LMList {

// Shared by all scrollers: a press on any list clears it, and a drag on any list sets it.
bool LMScroller::IsMoved_ = false;

// The rectangle belongs to the caller and is kept by pointer, so it must outlive the scroller. For
// vertical scrolling it is widened here, before it becomes the clip, to leave room for the bar.
LMScroller::LMScroller(engine::display::Sprite* target, runtime::Rectangle& clipRect, int32_t direction)
    : TargetParent_(target), TheClipRect_(&clipRect), ScrollDir_(direction) {
    if (!target || target->numChildren() == 0) throw runtime::ArgumentError("LMScroller needs a target with content");
    TargetChild_ = target->getChildAt(0);
    if (ScrollDir_ == SCROLL_VERTICAL) {
        NoMoveSize_ = runtime::toInt32(clipRect.height * NO_MOVE_RATE);
        clipRect.width += BAR_WIDTH;
    } else {
        NoMoveSize_ = runtime::toInt32(clipRect.width * NO_MOVE_RATE);
    }
    TargetParent_->setClipRect(clipRect);
    mTouch = TargetChild_->addEventListener(engine::events::TouchEvent::TOUCH,
                                            engine::events::EventListener(this, &LMScroller::OnTouchTarget));
}

LMScroller::~LMScroller() { mTouch.cancel(); }

void LMScroller::dispose() {
    mTouch.cancel();
    mSeat.release();
    if (_srollBar) {
        _srollBar->removeFromParent();
        _srollBar->dispose();
        _srollBar.reset();
    }
}

// The thumb's share of the track equals the viewport's share of the content: 400 high over 1600
// gives 100. Callers must check that ScrollTargetHeight_ is above zero.
double LMScroller::sliderLength() const {
    double h = TheClipRect_->height;
    return h / ScrollTargetHeight_ * h;
}

void LMScroller::SetScrollTargetSize(int32_t width, int32_t height) {
    ScrollTargetWidth_ = width;
    ScrollTargetHeight_ = height;
    if (_isShowScrollBar && _srollBar && ScrollTargetHeight_ > 0) _srollBar->setSliderHeight(sliderLength());
}

void LMScroller::ScrollToTop() { TargetChild_->setY(0); }

// Content 1000 high in a 434 viewport goes to -566; content 300 high would give 134 and is put at
// 0 instead, so short content stays at the top.
void LMScroller::ScrollToBottom() {
    double y = runtime::toInt32(TheClipRect_->height - TargetChild_->height());
    TargetChild_->setY(y <= 0 ? y : 0);
}

void LMScroller::FixBlankIssueAfterDPChanged() {
    // Acts only when the content ends above the viewport's lower edge, as after entries were
    // removed; otherwise the position is kept.
    if (TargetChild_->y() < TheClipRect_->height - TargetChild_->height()) ScrollToBottom();
}

void LMScroller::StopImediately() {
    mSeat.park();
    LastSpeed_ = 0;
    State_ = STATE_READY;
    if (_srollBar && autoShowScrollBar) _srollBar->setVisible(false);
}

// Brings the content back between its edges and cuts its position to a whole number. True means it
// is at an edge, which ends a glide. For 1000 high content in a 434 viewport, -600 becomes -566
// and gives true, while -100.7 becomes -100 and gives false.
bool LMScroller::AdjustPosition() {
    if (ScrollDir_ == SCROLL_HORIZONTAL) {
        double x = TargetChild_->x();
        double end = runtime::toInt32(TheClipRect_->width - ScrollTargetWidth_);
        if (x >= 0) {
            TargetChild_->setX(0);
            return true;
        }
        if (x <= end) {
            TargetChild_->setX(end);
            return true;
        }
        TargetChild_->setX(runtime::toInt32(x));
        return false;
    }
    double y = TargetChild_->y();
    double end = runtime::toInt32(TheClipRect_->height - ScrollTargetHeight_);
    bool result = y <= end;
    double candidate = result ? end : runtime::toInt32(y);
    // Content shorter than the viewport has a positive end, so it lands here and is held at 0.
    if (candidate >= 0) {
        TargetChild_->setY(0);
        return true;
    }
    TargetChild_->setY(candidate);
    return result;
}

void LMScroller::createScrollBar(bool recreate) {
    if (_srollBar) {
        if (!recreate) return;
        _srollBar->removeFromParent();
        _srollBar->dispose();
    }
    _srollBar = std::make_shared<SimpleScrollBar>();
    _srollBar->setHeight(TheClipRect_->height);
    if (ScrollTargetHeight_ > 0) _srollBar->setSliderHeight(sliderLength());
    _srollBar->setX(TheClipRect_->x + TheClipRect_->width - BAR_WIDTH);
    _srollBar->setY(TheClipRect_->y + BAR_OFFSET);
    // Added to the clipped parent and not to the moving content, so the bar stays in place while
    // the list scrolls.
    TargetParent_->addChild(_srollBar);
}

void LMScroller::showScrollBar() {
    if (!_srollBar) createScrollBar(false);
    _srollBar->setVisible(true);
}

// Turning the bar on does not create it; updateBar does that on the next movement.
void LMScroller::setIsShowScrollBar(bool value) {
    _isShowScrollBar = value;
    if (_srollBar) _srollBar->setVisible(value);
}

void LMScroller::OnTouchTarget(engine::events::Event* event) {
    auto* touch = static_cast<engine::events::TouchEvent*>(event)->getTouch(TargetChild_);
    if (!touch) return;
    const std::string& phase = touch->phase();
    if (phase == engine::events::TouchPhase::BEGAN) {
        PosWhenClicked_.x = TargetChild_->x();
        PosWhenClicked_.y = TargetChild_->y();
        IsMoved_ = false;
        State_ = STATE_DRAGING;
        LastSpeed_ = 0;
        // A press stops a flying list where it is.
        mSeat.park();
    } else if (phase == engine::events::TouchPhase::MOVED) {
        ProcessMove(*touch);
    } else if (phase == engine::events::TouchPhase::ENDED) {
        State_ = STATE_FLYING;
        ProcessTouchEnded(*touch);
    }
}

double LMScroller::delta(const engine::events::Touch& touch) const {
    return ScrollDir_ == SCROLL_VERTICAL ? touch.globalY() - touch.previousGlobalY()
                                         : touch.globalX() - touch.previousGlobalX();
}

void LMScroller::ProcessMove(const engine::events::Touch& touch) {
    // Measured before this step moves the content.
    if (std::abs(TargetChild_->x() - PosWhenClicked_.x) > THRESHOLD_OF_MOVED ||
        std::abs(TargetChild_->y() - PosWhenClicked_.y) > THRESHOLD_OF_MOVED)
        IsMoved_ = true;
    double d = delta(touch);
    double step = d * SPEED_SCALE;
    // The content must keep covering the line 60 % into the viewport; a step past it is dropped whole.
    if (ScrollDir_ == SCROLL_VERTICAL) {
        // With content 1000 high and NoMoveSize_ 260, newY may run from -740 to 260, so a drag can
        // pull the content past its edges; AdjustPosition brings it back after release.
        double newY = runtime::toInt32(TargetChild_->y() + step);
        if (-ScrollTargetHeight_ + NoMoveSize_ <= newY && newY <= NoMoveSize_) TargetChild_->setY(newY);
    } else {
        double newX = TargetChild_->x() + step;
        if (-ScrollTargetWidth_ + NoMoveSize_ <= newX && newX <= NoMoveSize_) TargetChild_->setX(newX);
    }
    // The previous gesture's last move time is kept, so a gesture's first move measures from there.
    if (touch.timestamp() != LastMoveTime_) LastSpeed_ = d / (touch.timestamp() - LastMoveTime_);
    // A move with an unchanged timestamp keeps the earlier speed, which avoids dividing by zero.
    // Otherwise 12 pixels in 0.02 give 600, then limited in both directions.
    LastSpeed_ = std::clamp(LastSpeed_, -HUMAN_MAX_SPEED, HUMAN_MAX_SPEED);
    LastMoveTime_ = touch.timestamp();
    updateBar();
}

// The last finger movement is applied without a range check; the first glide step corrects any
// overshoot.
void LMScroller::ProcessTouchEnded(const engine::events::Touch& touch) {
    if (ScrollDir_ == SCROLL_VERTICAL)
        TargetChild_->setY(TargetChild_->y() + delta(touch));
    else
        TargetChild_->setX(TargetChild_->x() + delta(touch));
    mSeat.run();
}

// The thumb moves against the content: at y -800, with a 400 viewport and 1600 of content, it
// stands at 200.
void LMScroller::updateBar() {
    if (!_isShowScrollBar) return;
    if (!_srollBar) createScrollBar(false);
    // An empty content has no thumb place to show.
    if (ScrollTargetHeight_ > 0)
        _srollBar->setPosition(-TargetChild_->y() * (TheClipRect_->height / ScrollTargetHeight_));
    if (!_srollBar->visible()) _srollBar->setVisible(true);
}

void LMScroller::advanceTime(double seconds) {
    if (!mSeat.running()) return;
    if (std::abs(LastSpeed_) <= SPEED_ZERO) {
        StopImediately();
        AdjustPosition();
        return;
    }
    double newSpeed = LastSpeed_ > 0 ? LastSpeed_ - SPEED_DOWN_RATE * seconds : LastSpeed_ + SPEED_DOWN_RATE * seconds;
    // The sum is smaller than the separate sizes only when the signs differ: 10 and -3 give 7
    // against 13. The slowdown has then passed zero, so the glide ends instead of turning back.
    if (std::abs(LastSpeed_ + newSpeed) < std::abs(LastSpeed_) + std::abs(newSpeed)) {
        StopImediately();
        AdjustPosition();
        return;
    }
    LastSpeed_ = newSpeed;
    if (ScrollDir_ == SCROLL_VERTICAL)
        TargetChild_->setY(TargetChild_->y() + newSpeed * seconds);
    else
        TargetChild_->setX(TargetChild_->x() + newSpeed * seconds);
    updateBar();
    // Reaching an edge ends the glide at once, whatever speed is left.
    if (AdjustPosition()) StopImediately();
}

}  // namespace common::uiComponents::LMList
