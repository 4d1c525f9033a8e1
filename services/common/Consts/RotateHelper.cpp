/*
 * Keeps track of which object stands in which slot and animates changes one slot at a time. turn()
 * updates the whole assignment up front, then startTurn() runs on each ENTER_FRAME and slides the
 * objects towards their new homes. After TotFrame frames resetAll() snaps them into place and, if
 * Center is not yet in the middle, starts the next turn through setCenter(). A long move is thus a
 * chain of single turns.
 */
#include "services/common/Consts/RotateHelper.h"

#include <algorithm>
#include <cmath>

#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Convert.h"

namespace common::Consts {

RotateHelper::RotateHelper(const std::shared_ptr<engine::display::Sprite>& container, std::vector<ObjectPtr> objects,
                           double scale, double alpha)
    : Parrent(container), _objArray(std::move(objects)), Scale(scale), Alpha(alpha) {
    _total = static_cast<int32_t>(_objArray.size());
    // Five objects give slot 3, and so do four; with an even count the middle lies right of
    // centre.
    _centerIndex = runtime::toInt32(_total / 2.0 + 1);
    if (_total > 0) {
        const ObjectPtr& middle = _objArray[_centerIndex - 1];
        _centerPoint = runtime::Point(middle->x() + middle->width() / 2, middle->y());
        Center = middle;
    }
    _pointArray.resize(_total + 1);
    _rotateArray.resize(_total + 1);
    for (int32_t k = 1; k <= _total; ++k) {
        _pointArray[k] = runtime::Point(_objArray[k - 1]->x(), _objArray[k - 1]->y());
        _rotateArray[k].index = _rotateArray[k].objIndex = k;
    }
    // Applies the first scaling. Center already stands in the middle slot, so no turn starts.
    resetAll();
}

// The frame listener is bound to this object, so it must end before the object does.
RotateHelper::~RotateHelper() { mTurn.cancel(); }

void RotateHelper::dispose() {
    mTurn.cancel();
    _isRunning = false;
    Sprite::dispose();
}

RotateHelper::ObjectPtr RotateHelper::getObjByIndex(int32_t k) const {
    return k >= 1 && k <= _total ? _objArray[k - 1] : nullptr;
}

void RotateHelper::setCenter(const engine::display::DisplayObject* object) {
    auto found =
        std::find_if(_objArray.begin(), _objArray.end(), [object](const ObjectPtr& o) { return o.get() == object; });
    if (!object || found == _objArray.end()) return;
    if (objectInSlot(_centerIndex).get() == object) return;
    Center = *found;
    if (_isRunning) return;  // the running turn carries on towards Center when it ends
    int32_t a = static_cast<int32_t>(found - _objArray.begin()) + 1;
    int32_t g = _rotateArray[_centerIndex].objIndex;
    // x is the last object that counts as following g, before wrapping. With five objects and g =
    // 4, x is 6: objects 5 and 1 turn left, 2 and 3 turn right.
    int32_t x = g + _centerIndex - 1;
    // Left when the object is one of those that follow the middle one, cyclically.
    bool left = x > _total ? (a > g || a <= x - _total) : (a > g && a <= x);
    left ? turnLeft() : turnRight();
}

void RotateHelper::turnLeft() { turn(true); }

void RotateHelper::turnRight() { turn(false); }

void RotateHelper::turn(bool left) {
    auto container = Parrent.lock();
    if (!container || _total == 0) return;
    for (int32_t k = 1; k <= _total; ++k) {
        RotateCfg& cfg = _rotateArray[k];
        // A left turn gives slot 1 of five object 2, coming from slot 2, and slot 5 object 1,
        // coming from slot 1.
        cfg.objIndex = left ? getNextRightIndex(cfg.objIndex) : getNextLeftIndex(cfg.objIndex);
        cfg.startindex = left ? getNextRightIndex(cfg.index) : getNextLeftIndex(cfg.index);
    }
    // The outermost pair lowest, the middle object on top.
    for (int32_t a = 1; a <= _centerIndex - 1; ++a) {
        container->addChild(objectInSlot(a));
        container->addChild(objectInSlot(_total + 1 - a));
    }
    container->addChild(objectInSlot(_centerIndex));
    CurrentFrame = 0;
    _isRunning = true;
    // A turn may start while another runs; ending the old listener keeps it to one step per frame.
    mTurn.cancel();
    mTurn = container->addEventListener(engine::events::Event::ENTER_FRAME,
                                        engine::events::EventListener(this, &RotateHelper::startTurn));
}

void RotateHelper::startTurn(engine::events::Event*) {
    ++CurrentFrame;
    for (int32_t k = 1; k <= _total; ++k) move(_rotateArray[k]);
    if (CurrentFrame >= TotFrame) {
        // Must come before resetAll(), which may start the next turn and store its listener in
        // mTurn; cancelling afterwards would stop that turn.
        mTurn.cancel();
        resetAll();
    }
}

double RotateHelper::appearance(const engine::display::DisplayObject& o, double base) const {
    // No fall-off distance: nothing shrinks.
    if (_centerPoint.x == 0) return 1;
    double d = std::abs(o.x() + o.width() / 2 - _centerPoint.x);
    // With base 0.5 and the middle at x = 200, an object centred at 100 gets 0.75, and one at the
    // middle gets 1.
    return base + (1 - base) * (_centerPoint.x - d) / _centerPoint.x;
}

void RotateHelper::applyScale(engine::display::DisplayObject& o) const {
    // Each one sees the width the one before it left.
    o.setScaleX(appearance(o, Scale));
    o.setScaleY(appearance(o, Scale));
}

void RotateHelper::move(const RotateCfg& cfg) {
    ObjectPtr o = getObjByIndex(cfg.objIndex);
    if (!o || cfg.index < 1 || cfg.index > _total || cfg.startindex < 1 || cfg.startindex > _total) return;
    const runtime::Point& from = _pointArray[cfg.startindex];
    const runtime::Point& to = _pointArray[cfg.index];
    // Steps add to the current place: a distance of 120 over 6 frames moves 20 each time.
    // resetAll() removes any rounding left over.
    o->setX(o->x() + (to.x - from.x) / TotFrame);
    o->setY(o->y() + (to.y - from.y) / TotFrame);
    // With one or two slots this holds for every move, so the objects stay at Scale and Alpha
    // throughout the turn.
    if (std::abs(cfg.startindex - cfg.index) == _total - 1) {
        // Crossing from one end to the other: small and faded all the way.
        o->setScaleX(Scale);
        o->setScaleY(Scale);
        o->setAlpha(Alpha);
    } else {
        applyScale(*o);
        o->setAlpha(appearance(*o, Alpha));
    }
}

void RotateHelper::resetAll() {
    for (int32_t k = 1; k <= _total; ++k) {
        ObjectPtr o = objectInSlot(k);
        o->setX(_pointArray[k].x);
        o->setY(_pointArray[k].y);
        applyScale(*o);
    }
    // Has to be cleared before setCenter(), which starts no turn while it is set, so the chain
    // would stop here.
    _isRunning = false;
    if (Center && Center != objectInSlot(_centerIndex)) setCenter(Center.get());
}

}  // namespace common::Consts
