#pragma once
// Moves the content of a virtualised list with the finger, lets it fly on after
// release at a fixed deceleration, snaps it back into range at the ends and shows
// a thin bar while it moves. One flag for the whole process tells lists and cells
// whether the current (or last) gesture was a drag, so lifting the finger after a
// drag is no tap.
#include <cstdint>
#include <memory>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/JugglerSeat.h"

namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
class Touch;
}  // namespace engine::events

namespace common::uiComponents {
class SimpleScrollBar;
}

namespace common::uiComponents::LMList {

class LMScroller : public runtime::EventDispatcher, public engine::animation::IAnimatable {
public:
    static constexpr int32_t SCROLL_VERTICAL = 0;
    static constexpr int32_t SCROLL_HORIZONTAL = 1;
    static constexpr int32_t STATE_READY = 0;
    static constexpr int32_t STATE_DRAGING = 1;
    static constexpr int32_t STATE_FLYING = 2;
    static constexpr double SPEED_SCALE = 1;
    static constexpr double SPEED_DOWN_RATE = 1800;
    static constexpr double HUMAN_MAX_SPEED = 1500;
    static constexpr double SPEED_ZERO = 1;
    static constexpr double THRESHOLD_OF_MOVED = 5;
    static constexpr double NO_MOVE_RATE = 0.6;
    static constexpr double BAR_OFFSET = 2;
    // Room kept right of the cells for the bar.
    static constexpr double BAR_WIDTH = 20;

    // The target's first child is the content that moves. `clipRect` is the
    // target's viewport, owned by the target and kept by reference: a vertical
    // scroller widens it by the bar's width and makes it the target's clip.
    LMScroller(engine::display::Sprite* target, runtime::Rectangle& clipRect, int32_t direction);
    ~LMScroller() override;

    // Leaves the juggler, stops hearing touches and drops the bar.
    void dispose();

    void SetScrollTargetSize(int32_t width, int32_t height);
    void ScrollToTop();
    void ScrollToBottom();
    void FixBlankIssueAfterDPChanged();
    void StopImediately();
    // True when the content sits at or beyond an end, or fits the viewport.
    bool AdjustPosition();
    void createScrollBar(bool recreate);
    void showScrollBar();
    bool isShowScrollBar() const { return _isShowScrollBar; }
    void setIsShowScrollBar(bool value);
    int32_t State() const { return State_; }
    double speed() const { return LastSpeed_; }
    SimpleScrollBar* scrollBar() const { return _srollBar.get(); }

    // Whether the last gesture on any list moved its content more than 5 points.
    static bool IsMoved() { return IsMoved_; }

    void advanceTime(double seconds) override;

    bool autoShowScrollBar = true;

    std::string className() const override { return "LMScroller"; }

private:
    void OnTouchTarget(engine::events::Event* event);
    void ProcessMove(const engine::events::Touch& touch);
    void ProcessTouchEnded(const engine::events::Touch& touch);
    void updateBar();
    double delta(const engine::events::Touch& touch) const;
    double sliderLength() const;

    static bool IsMoved_;

    runtime::Point PosWhenClicked_;
    int32_t NoMoveSize_ = 0;
    engine::display::Sprite* TargetParent_;
    engine::display::DisplayObject* TargetChild_;
    runtime::Rectangle* TheClipRect_;
    int32_t ScrollDir_;
    int32_t State_ = STATE_READY;
    double LastSpeed_ = 0;
    int32_t ScrollTargetWidth_ = 0;
    int32_t ScrollTargetHeight_ = 0;
    std::shared_ptr<SimpleScrollBar> _srollBar;
    double LastMoveTime_ = 0;
    bool _isShowScrollBar = true;
    JugglerSeat mSeat{this};
    runtime::Subscription mTouch;
};

}  // namespace common::uiComponents::LMList
