#pragma once
// Touch scrolling for a clipped sprite: registered children (the targets) move
// along one axis while a finger drags, may overshoot by BOUND, and on release
// either snap the target nearest the correction point onto it or pull the
// content's end back. In tween mode moves are fed to a per-frame glide, and a
// quick flick lengthens the pending distance. Targets outside the clip hide.
// With a focus scale, the targets of a horizontal strip grow near the
// correction point and push the ones to their right along.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
class Quad;
class Sprite;
}  // namespace engine::display

namespace common::uiComponents::help {

class ScrollPanelHelp : public engine::events::EventDispatcher, public engine::animation::IAnimatable {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    using SpritePtr = std::shared_ptr<engine::display::Sprite>;

    static constexpr const char* CORRECT_TARGET = "CORRECT_TARGET_SCROLLPANELHELP";
    static constexpr const char* SCROLL_BOTTOM = "SCROLL_BOTTOM_SCROLLPANELHELP";
    static constexpr const char* SCROLL_CHANGE = "SCROLL_CHANGE_SCROLLPANELHELP";
    static constexpr const char* SCROLL_END = "SCROLL_END_SCROLLPANELHELP";
    static constexpr const char* UPDATE_VIEW = "UPDATE_VIEW_SCROLLPANELHELP";
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    // Sprites whose controller is dragging now, and every live controller. Never
    // destroyed: a controller that a static owns may end after them at exit.
    static std::vector<engine::display::Sprite*>& dragSPS;
    static std::vector<ScrollPanelHelp*>& registerScroll;
    static bool GlobalScrollEnabled;

    // The sprite and the clip rectangle are required; the sprite must outlive the
    // controller or see it disposed first (a scroller owns its own controller).
    ScrollPanelHelp(engine::display::Sprite* sp, const runtime::Rectangle& cliprect, std::optional<runtime::Point> correctPoint = {},
                    const std::string& direct = VERTICAL);
    ~ScrollPanelHelp() override;

    bool isLock = false;
    int32_t BOUND = 50;
    bool correctFull = true;
    int32_t extrascaleGap = 0;
    int32_t currentIndex = 0;
    double bgAlpha = 0.001;
    uint32_t bgColor = 0;
    std::string direction = VERTICAL;

    virtual void dispose();
    void advanceTime(double time) override;
    virtual void setGridArgs(int32_t row = 1, int32_t col = 1, int32_t rowGap = 0, int32_t colGap = 0,
                             int32_t rowSide = 0, int32_t colSide = 0);
    virtual void setIsTween(bool value);
    bool isTween() const { return _isTween; }
    virtual void setCorrectPoint(std::optional<runtime::Point> value) { _correctPoint = value; }
    // Any scale but 1 turns focus scaling on; each call widens the clip again.
    virtual void setCorrectScale(double scale);
    double correctScale() const { return _correctScale; }
    virtual void stop();
    virtual void start();
    virtual bool isDrag() const { return _isDrag; }
    virtual bool isTouchTarget(const engine::display::DisplayObject* target) const;
    virtual void changeTouchTargetProperty(const DisplayObjectPtr& target, bool visible = false);
    virtual void appendChild(const DisplayObjectPtr& child, bool adjustOffset = false, bool forceAdd = true);
    virtual void removeChild(const DisplayObjectPtr& child);
    virtual void moveTargetTo(const DisplayObjectPtr& target, double x, double y, bool adjustOffset = true);
    virtual double offset() const;
    virtual void updateViewArg();
    // A scaling pass one millisecond later.
    virtual void updateScale();
    virtual void moveViewToTop(bool immediately = false);
    virtual void moveViewToBottom();
    virtual void scrollTo(int32_t index);
    virtual void scrollOffset(int32_t x, int32_t y);
    virtual bool isBottom();
    virtual double offsetY() const;
    virtual double offsetX() const;
    virtual void onTouchHandler(engine::events::Event* event);
    virtual void releaseDrag(engine::events::Event* e = nullptr);
    virtual int32_t adjustPosition(const runtime::Point& changePoint, bool reset = false);
    virtual void adjustOffset(double delta);
    virtual void correctPosition(const DisplayObjectPtr& correctTarget = nullptr, int32_t extraDis = 0);
    virtual DisplayObjectPtr getCorrectObj() const;
    // At most two: the target leaving the focus on the left, the one entering it.
    virtual std::vector<DisplayObjectPtr> getScaleTargets() const;
    virtual void scaleTouchTargets();
    // A forceScale of 0 or NaN scales by the distance from the correction point.
    virtual double scaleTouchTarget(const DisplayObjectPtr& target,
                                    double forceScale = std::numeric_limits<double>::quiet_NaN());
    virtual void bindTouchEvent(const DisplayObjectPtr& target, bool bind);
    virtual void addChildrenEvents(engine::display::Sprite* sp);
    virtual void stopChildrenEvents(engine::display::Sprite* sp);
    virtual void resouceCompletedHandler(engine::events::Event* event);
    // Bad directions throw.
    virtual int32_t colOrRow() const;
    virtual int32_t fullFistIndex() const;
    virtual double phyBound();
    virtual double getTempOffset(const runtime::Point& point) const;
    virtual double rightOrBottom() const;
    virtual double singleBound() const;
    virtual void sortTouchTargets();
    // Positions closer than one point compare equal.
    static int32_t sortY(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    static int32_t sortX(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    virtual void layout();
    virtual int32_t length() const { return static_cast<int32_t>(_touchTargets.size()); }

    const std::vector<DisplayObjectPtr>& touchTargets() const { return _touchTargets; }
    double toOffset() const { return _toOffset; }
    double touchFactor() const { return _touchFactor; }
    const std::vector<DisplayObjectPtr>& scaleTargets() const { return _scaleTargets; }
    int32_t resCompleteNum() const { return _resCompleteNum; }

    static ScrollPanelHelp* getScrollPanelHelp(const engine::display::DisplayObject* target);
    static void changeSPHTouchTargetProperty(const DisplayObjectPtr& target, bool visible);
    static bool onDrag(const engine::display::DisplayObject* child);

    std::string className() const override { return "ScrollPanelHelp"; }

private:
    runtime::Rectangle clip() const;
    bool inMoveRange(double value);
    void cancelDelayedMove();
    void leaveDragList();
    void cancelScaleTimers();
    void cancelCompleteListeners();
    bool scaling() const { return _correctScale != 1; }

    bool _startScroll = false;
    bool _isDrag = false;
    double _dragStartOffset = 0;
    engine::display::Sprite* _scrollSprite;
    std::optional<runtime::Point> _correctPoint;
    bool _viewArgChange = false;
    std::vector<DisplayObjectPtr> _touchTargets;
    double _singleBound = 0;
    double _correctScale = 1;
    bool _isTween = false;
    double _toOffset = 0;
    std::shared_ptr<engine::display::Quad> _bgQuad;
    int32_t _row = 1, _col = 1, _rowGap = 0, _colGap = 0, _rowSide = 0, _colSide = 0;
    uint32_t _scaleTimeId = 0;
    uint32_t _updateTimeID = 0;
    double _touchFactor = 0;
    int32_t _dragStartTime = 0;
    std::vector<DisplayObjectPtr> _scaleTargets;
    int32_t _resCompleteNum = 0;
    uint32_t _resCompleteTimeId = 0;
    runtime::Subscription mTouch;
    runtime::Subscription mEnterFrame;
    runtime::Subscription mJuggler;
    // One "complete" listener per target that has not reported yet, kept after unregistering.
    std::vector<std::pair<const engine::display::DisplayObject*, runtime::Subscription>> mCompleteListeners;
};

}  // namespace common::uiComponents::help
