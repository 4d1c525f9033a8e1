#include "core/utils/TouchEventCheck.h"

#include "display/display/DisplayObject.h"
#include "display/events/Touch.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace utils {

bool TouchEventCheck::isEffectTouch(const engine::events::Touch* touch, const engine::display::DisplayObject* target) {
    if (!touch || !target) return false;
    runtime::Rectangle b = target->getBounds(target);
    // The size stays in the target's own units: a turned target (o at its lower
    // right on the stage) is caught by the second area.
    runtime::Point o = target->localToGlobal(runtime::Point(b.x, b.y));
    double tx = touch->globalX(), ty = touch->globalY(), w = b.width, h = b.height;
    auto inside = [&](double left, double top, double right, double bottom) {
        return !(tx < left || ty < top || tx > right || ty > bottom);
    };
    return inside(o.x, o.y, o.x + w, o.y + h) || inside(o.x - w, o.y - h, o.x, o.y);
}

}  // namespace utils
