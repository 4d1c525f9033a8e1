/*
 * Joins a clipped container to a ScrollPanelHelp that does the scrolling, and keeps a passive
 * scroll bar in step. Children are passed to the helper as well as to the display tree. The
 * helper's events come back to the handlers here, which move, resize, show or hide the bar; its
 * measures come from barLength, phyBound and pscale. The helper is given a plain pointer to this
 * object, so its events are cut and it is disposed before the object goes.
 */
#include "ui/common/uiComponents/SimpleScroller.h"

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "ui/common/uiComponents/SimpleScrollBar.h"
#include "ui/common/uiComponents/utils/TakePlace.h"

namespace common::uiComponents {

using engine::display::DisplayObject;
using help::ScrollPanelHelp;

namespace {

// Rounds up: 7 items by 3 give 3 lines. A count of 0 gives 0 instead of dividing by zero.
int32_t wholeShareUp(int32_t n, int32_t by) { return by == 0 ? 0 : n / by + (n % by != 0 ? 1 : 0); }

}  // namespace

SimpleScroller::SimpleScroller(DisplayObject* sp, const runtime::Rectangle& cliprect,
                               std::optional<runtime::Point> correctPoint, const std::string& direct) {
    if (sp) {
        utils::takePosition(*this, *sp);
        // shared_from_this() doesn't work on this object until a shared_ptr owns it, so the
        // constructor takes just the position; takePlace() takes the slot later.
        mPlaceholder = std::static_pointer_cast<DisplayObject>(sp->shared_from_this());
    }
    _scrollHelp = std::make_shared<ScrollPanelHelp>(this, cliprect, correctPoint, direct);
    using engine::events::EventListener;
    mHelpEvents += _scrollHelp->addEventListener(ScrollPanelHelp::SCROLL_CHANGE,
                                                 EventListener(this, &SimpleScroller::scrollPositionChangeHandler));
    mHelpEvents += _scrollHelp->addEventListener(ScrollPanelHelp::UPDATE_VIEW,
                                                 EventListener(this, &SimpleScroller::updateViewHandler));
    mHelpEvents += _scrollHelp->addEventListener(ScrollPanelHelp::SCROLL_END,
                                                 EventListener(this, &SimpleScroller::scrollEndHandler));
    mHelpEvents += _scrollHelp->addEventListener(ScrollPanelHelp::CORRECT_TARGET,
                                                 EventListener(this, &SimpleScroller::scrollEndHandler));
    mHelpEvents += _scrollHelp->addEventListener(ScrollPanelHelp::SCROLL_BOTTOM,
                                                 EventListener(this, &SimpleScroller::scrollBottomHandler));
    _isShowScrollBar = _scrollHelp->direction == ScrollPanelHelp::VERTICAL;
}

SimpleScroller::~SimpleScroller() {
    mHelpEvents.clear();
    if (_scrollHelp) _scrollHelp->dispose();
}

void SimpleScroller::takePlace() {
    auto placeholder = mPlaceholder.lock();
    mPlaceholder.reset();
    if (placeholder) utils::takeSlot(std::static_pointer_cast<DisplayObject>(shared_from_this()), *placeholder);
}

std::shared_ptr<DisplayObject> SimpleScroller::addChild(std::shared_ptr<DisplayObject> child) {
    // The helper is given the child before it enters the tree, and the view is updated once it is
    // in.
    if (_scrollHelp) _scrollHelp->appendChild(child, false, false);
    auto added = Sprite::addChild(child);
    if (_scrollHelp) _scrollHelp->updateViewArg();
    return added;
}

std::shared_ptr<DisplayObject> SimpleScroller::removeChild(DisplayObject* child, bool dispose) {
    if (!child) return nullptr;
    if (_scrollHelp) _scrollHelp->removeChild(std::static_pointer_cast<DisplayObject>(child->shared_from_this()));
    auto removed = Sprite::removeChild(child, dispose);
    if (_scrollHelp) _scrollHelp->updateViewArg();
    return removed;
}

void SimpleScroller::setChildVisible(const std::shared_ptr<DisplayObject>& child, bool value) {
    if (!_scrollHelp) return;
    _scrollHelp->changeTouchTargetProperty(child, value);
    _scrollHelp->updateViewArg();
}

runtime::Subscription SimpleScroller::addScrollEventListener(const std::string& type,
                                                             const engine::events::EventListener& listener) {
    return _scrollHelp ? _scrollHelp->addEventListener(type, listener) : runtime::Subscription();
}

void SimpleScroller::move(int32_t offset) {
    // Goes through the virtual moveTo, so a subclass that postpones moves does so here too.
    if (_scrollHelp) moveTo(_scrollHelp->currentIndex + offset);
}

void SimpleScroller::moveTo(int32_t index) {
    if (_scrollHelp) _scrollHelp->scrollTo(index);
}

void SimpleScroller::moveToTop(bool immediately) {
    if (_scrollHelp) _scrollHelp->moveViewToTop(immediately);
}

int32_t SimpleScroller::length() const {
    if (_length != -1) return _length;
    return _scrollHelp ? _scrollHelp->length() : 0;
}

double SimpleScroller::phyBound() {
    if (!_scrollHelp) return 0;
    double side = _scrollHelp->singleBound();
    int32_t n = length();
    // Vertically, 7 items in 3 columns make 3 rows; with a side of 72 and a gap of 5 the content
    // is 2 * 5 + 3 * 72 = 226 long.
    int32_t rows = wholeShareUp(n, _col), columns = wholeShareUp(n, _row);
    double result = 0;
    if (_scrollHelp->direction == ScrollPanelHelp::VERTICAL)
        result = (rows - 1) * _rowGap + rows * side;
    else if (_scrollHelp->direction == ScrollPanelHelp::HORIZONTAL)
        result = (columns - 1) * _colGap + columns * side;
    // With a grid count of 0 there are no lines and the result isn't above 0 for ordinary gaps, so
    // the items are taken as one line without gaps.
    if (!(result > 0)) result = n * side;
    return result;
}

int32_t SimpleScroller::barLength() const {
    const runtime::Rectangle* clip = clipRect();
    bool horizontal = _scrollHelp && _scrollHelp->direction == ScrollPanelHelp::HORIZONTAL;
    double length = horizontal ? (clip ? clip->width : width()) : (clip ? clip->height : height());
    return static_cast<int32_t>(length) - barOffset;
}

double SimpleScroller::pscale() {
    double scale = barLength() / phyBound();
    // A bar of 113 for content of 226 gives 0.5. Content that fits, or has no length, gives 1, so
    // the thumb fills the bar.
    return scale > 0 && scale < 1 ? scale : 1;
}

void SimpleScroller::createScrollBar(bool renew) {
    // Without renew an existing bar is kept as it is; with it the old one is taken down first,
    // because the bar's length and place are set only here.
    if (_srollBar) {
        if (!renew) return;
        _srollBar->removeFromParent();
        _srollBar->dispose();
        _srollBar = nullptr;
    }
    if (!parent()) return;  // the bar lives beside the scroller
    _srollBar = std::make_shared<SimpleScrollBar>();
    _srollBar->setHeight(barLength());
    _srollBar->setSliderHeight(pscale() * barLength());
    const runtime::Rectangle* clip = clipRect();
    if (_scrollHelp && _scrollHelp->direction == ScrollPanelHelp::HORIZONTAL) {
        _srollBar->setX(x() + barOffset);
        _srollBar->setY(y() + (clip ? clip->height : height()) + barGap);
        // The bar is built upright, so a quarter turn lays its length along x.
        _srollBar->setRotation(-M_PI / 2);
    } else {
        _srollBar->setX(x() + (clip ? clip->width : width()) + barGap);
        _srollBar->setY(y() + barOffset);
    }
    parent()->addChild(_srollBar);
}

void SimpleScroller::showScrollBar() {
    if (!_srollBar) createScrollBar();
    if (_srollBar) _srollBar->setVisible(true);
}

void SimpleScroller::setIsShowScrollBar(bool value) {
    _isShowScrollBar = value;
    if (_srollBar) _srollBar->setVisible(value);
}

void SimpleScroller::scrollPositionChangeHandler(engine::events::Event*) {
    if (!_isShowScrollBar || !_scrollHelp) return;
    if (!_srollBar) createScrollBar();
    if (!_srollBar) return;
    // An offset of -100 at scale 0.5 puts the thumb at 50. A positive offset gives a negative
    // position, for which the bar shortens the thumb at its top.
    _srollBar->setPosition(-(_scrollHelp->offset() * pscale()));
    if (!_srollBar->visible()) _srollBar->setVisible(true);
}

void SimpleScroller::updateViewHandler(engine::events::Event* e) {
    if (!_isShowScrollBar || !clipRect() || !_srollBar) return;
    // The length is set before the position, because setPosition works from the stored full
    // length.
    _srollBar->setSliderHeight(pscale() * _srollBar->height());
    scrollPositionChangeHandler(e);
}

void SimpleScroller::scrollEndHandler(engine::events::Event*) {
    if (_srollBar && autoShowScollBar) _srollBar->setVisible(false);
}

void SimpleScroller::dispose() {
    // Events are cut first so that disposing the helper can't call back into the handlers. The
    // pointer is cleared last, after which calls such as moveTo do nothing.
    mHelpEvents.clear();
    if (_scrollHelp) _scrollHelp->dispose();
    Sprite::dispose();
    _scrollHelp = nullptr;
}

}  // namespace common::uiComponents
