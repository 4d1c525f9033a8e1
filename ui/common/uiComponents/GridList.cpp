/*
 * Lays out one cell per data item in rows and columns, and moves the whole list under the finger.
 * drawList builds the cells and layout puts existing ones back in place. A touch goes from
 * onTouchHandle to the scroll method for the policy's direction, and its end goes through
 * resetPosition to resetV or resetH, which pick a target for springTo. The list is flattened again
 * after each of these moves so that the picture follows.
 */
#include "ui/common/uiComponents/GridList.h"

#include <cmath>

#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/ScrollBar.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/listClass/CellRender.h"
#include "ui/common/uiComponents/utils/DefaultJuggler.h"

namespace common::uiComponents {

namespace {

// Division rounded up: 7 items by 3 give 2 + 1 = 3. A count of 0 means not set and gives 0.
int32_t roundedUpShare(int32_t n, int32_t by) { return by == 0 ? 0 : n / by + (n % by != 0 ? 1 : 0); }

}  // namespace

GridList::GridList() = default;

// The tween holds the list itself, so a spring still running is cancelled rather than left to the
// juggler.
GridList::~GridList() { mSpring.cancel(); }

void GridList::setScrollBarPolicy(const std::string& value) {
    // Stored before the bar is looked at, because touch handling and layout read the policy even
    // when there is no bar. A value other than the two directions leaves the grid unscrollable.
    _scrollBarPolicy = value;
    const runtime::Rectangle* clip = clipRect();
    double clipWidth = clip ? clip->width : 0, clipHeight = clip ? clip->height : 0;
    if (value == NONE) {
        setShowBar(false);
    } else if (value == HORIZON && mScrollbar) {
        mScrollbar->setX(0);
        mScrollbar->setY(clipHeight);
        mScrollbar->setHeight(clipWidth);
        // The bar lies on its side after a quarter turn, which is why its height was given the
        // clip's width.
        mScrollbar->setRotation(-M_PI / 2);
        mScrollbar->setDirect(HORIZON);
    } else if (value == VERTICAL && mScrollbar) {
        mScrollbar->setY(0);
        mScrollbar->setX(clipWidth - mScrollbar->width());
        mScrollbar->setHeight(clipHeight);
        mScrollbar->setDirect(VERTICAL);
    }
}

void GridList::drawList() {
    auto n = static_cast<int32_t>(dataProvider()->length());
    if (n == 0) throw runtime::Error("not dataProvider ,please set item data !");
    clearCells();
    // A missing count follows from the other: 10 items in 3 rows need 4 columns. The result is
    // stored, so a later draw starts from it, while layout works out its own without storing them.
    if (_colCount == 0) _colCount = roundedUpShare(n, _rowCount);
    if (_rowCount == 0) _rowCount = roundedUpShare(n, _colCount);
    const auto& items = *dataProvider()->data;
    mActiveList.resize(items.size());
    for (int32_t i = 0; i < n; ++i) {
        // A null item leaves its place in the grid empty and its entry in mActiveList null, so
        // cell and item indexes stay equal.
        if (items[i].isNullish()) continue;
        CellPtr cell = makeCell(items[i]);
        // Cells fill row by row: with 4 columns, item 5 lands in row 1, column 1. The vertical gap
        // separates columns and the horizon gap rows, so column 2 of cells 50 wide with a gap of 5
        // starts at 110.
        int32_t r = _colCount ? i / _colCount : 0, c = _colCount ? i % _colCount : 0;
        cell->setX(c * (cell->width() + _verticalGap));
        cell->setY(r * (cell->height() + _horizonGap));
        mList->addChild(cell);
        mActiveList[i] = cell;
    }
    setCurrentItemIndex(currentItemIndex());
}

void GridList::layout() {
    // Any scroll offset is dropped: the list returns to its origin.
    mList->setX(0);
    mList->setY(0);
    auto n = static_cast<int32_t>(dataProvider()->length());
    int32_t cols = _colCount ? _colCount : roundedUpShare(n, _rowCount);
    int32_t rows = _rowCount ? _rowCount : roundedUpShare(n, _colCount);
    // Counts come from description files: walk only as far as there are cells.
    const auto tracked = static_cast<int64_t>(mActiveList.size());
    // The indexes are 64 bits wide so that a huge row or column count cannot overflow the product.
    for (int64_t r = 0; cols > 0 && r < rows && r * cols < tracked; ++r) {
        for (int64_t c = 0; c < cols; ++c) {
            int64_t index = c + r * cols;
            if (index >= tracked) break;
            if (!mActiveList[index]) continue;
            auto& cell = mActiveList[index];
            cell->setX(c * (cell->width() + _verticalGap));
            cell->setY(r * (cell->height() + _horizonGap));
        }
    }
    if (!mScrollbar) return;
    // Read only now, since the list's size depends on where the cells were just put.
    if (_scrollBarPolicy == VERTICAL)
        mScrollbar->setMaxScrollPosition(static_cast<int32_t>(mList->height()));
    else if (_scrollBarPolicy == HORIZON)
        mScrollbar->setMaxScrollPosition(static_cast<int32_t>(mList->width()));
}

void GridList::onTouchHandle(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* touch = touchEvent ? touchEvent->getTouch(this) : nullptr;
    if (!touch) return;
    const std::string& phase = touch->phase();
    if (phase == "began") {
        mIsMoved = false;
    } else if (phase == "ended") {
        // A tap, or a drag whose steps were all 2 units or shorter, moved nothing and needs no
        // spring.
        if (mIsMoved) resetPosition();
    } else if (phase == "moved") {
        runtime::Point move = touch->getMovement(this);
        bool horizon = _scrollBarPolicy == HORIZON && std::abs(move.x) > 2;
        bool vertical = _scrollBarPolicy == VERTICAL && std::abs(move.y) > 2;
        if (!horizon && !vertical) return;
        mIsMoved = true;
        if (horizon)
            horizonScroll(touch);
        else
            verticalScroll(touch);
        flatten();
    }
}

void GridList::verticalScroll(engine::events::Touch* touch) {
    runtime::Point move = touch->getMovement(this);
    // The distance is the length of the whole step, cut to an integer: a move of 3 across and 4
    // down scrolls by 5. It has no sign, so the direction comes from the global positions.
    auto distance = static_cast<int32_t>(std::sqrt(move.x * move.x + move.y * move.y));
    if (touch->globalY() < touch->previousGlobalY())
        scrollUp(distance);
    else
        scrollDown(distance);
}

void GridList::horizonScroll(engine::events::Touch* touch) {
    runtime::Point move = touch->getMovement(this);
    auto distance = static_cast<int32_t>(std::sqrt(move.x * move.x + move.y * move.y));
    if (touch->globalX() < touch->previousGlobalX())
        scrollLeft(distance);
    else
        scrollRight(distance);
}

void GridList::resetPosition() {
    const runtime::Rectangle* clip = clipRect();
    double clipWidth = clip ? clip->width : 0, clipHeight = clip ? clip->height : 0;
    if (_scrollBarPolicy == HORIZON) {
        // In range means the start is scrolled out and content remains beyond the far edge. A list
        // resting exactly at 0 fails this test, but the reset then finds nothing to correct.
        if (!(mList->x() < 0 && std::abs(mList->x()) + clipWidth < mList->width())) resetH();
    } else if (_scrollBarPolicy == VERTICAL) {
        if (!(mList->y() < 0 && std::abs(mList->y()) + clipHeight < mList->height())) resetV();
    }
}

void GridList::resetV() {
    double clipHeight = clipRect() ? clipRect()->height : 0;
    double y = mList->y(), content = mList->height();
    // Pulled past the top, it returns to 0. Past the bottom, the content's end is aligned with the
    // clip's: at y -250 with a clip of 200 and content of 400, 450 exceeds 400, so the target is
    // -200. Content shorter than the clip goes back to 0.
    if (y > 0)
        springTo("y", 0);
    else if (std::abs(y) + clipHeight > content)
        springTo("y", content < clipHeight ? 0 : std::trunc(clipHeight - content));
}

void GridList::resetH() {
    double clipWidth = clipRect() ? clipRect()->width : 0;
    double x = mList->x(), content = mList->width();
    if (x > 0)
        springTo("x", 0);
    else if (std::abs(x) + clipWidth > content)
        springTo("x", content < _width ? 0 : std::trunc(clipWidth - content));
}

void GridList::springTo(const char* property, double target) {
    auto* juggler = utils::defaultJuggler();
    if (!juggler) {
        // No frame clock to animate on: land at once.
        std::string_view(property) == "x" ? mList->setX(target) : mList->setY(target);
        flatten();
        return;
    }
    auto tween = std::make_shared<engine::animation::Tween>(mList, SPRING_TIME, "linear");
    tween->animate(property, target);
    // Held weakly, so the tween's callbacks do not keep the grid alive; if it is gone, they do
    // nothing.
    std::weak_ptr<runtime::Object> weak = weak_from_this();
    auto flattenSelf = [weak]() {
        if (auto self = std::static_pointer_cast<GridList>(weak.lock())) self->flatten();
    };
    tween->setOnUpdate(runtime::Function(flattenSelf));
    tween->setOnComplete(runtime::Function(flattenSelf));
    // Kept so that dispose and the destructor can stop the spring midway.
    mSpring = juggler->add(tween);
}

void GridList::dispose() {
    // Cancelled before the base class disposes, so that no tween is still moving the list by then.
    mSpring.cancel();
    Scroller::dispose();
}

}  // namespace common::uiComponents
