/*
 * An object whose numeric properties can be reached directly or by name through a property table.
 * Both ways end in the same setters, which also count writes, so a test can see a write that left
 * the value unchanged.
 */
#pragma once
// A small object with numeric properties by name, for tweens and property maps.
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/PropertyTable.h"

namespace testsupport {

class TweenTarget : public runtime::Object {
public:
    double x() const { return mX; }
    void setX(double v) { mX = v; ++writes; }
    double y() const { return mY; }
    void setY(double v) { mY = v; ++writes; }
    double alpha() const { return mAlpha; }
    void setAlpha(double v) { mAlpha = v; ++writes; }
    double scaleX() const { return mScaleX; }
    void setScaleX(double v) { mScaleX = v; ++writes; }
    double scaleY() const { return mScaleY; }
    void setScaleY(double v) { mScaleY = v; ++writes; }
    double area() const { return mScaleX * mScaleY; }

    const runtime::PropertyTable* propertyTable() const override {
        // Built on the first call and shared by all instances; it holds member pointers, not
        // values. The area entry has no setter because it is computed: scales 2 and 3 give 6.
        static const runtime::PropertyTable table = [] {
            runtime::PropertyTable t;
            t.add<TweenTarget>("x", &TweenTarget::x, &TweenTarget::setX)
                .add<TweenTarget>("y", &TweenTarget::y, &TweenTarget::setY)
                .add<TweenTarget>("alpha", &TweenTarget::alpha, &TweenTarget::setAlpha)
                .add<TweenTarget>("scaleX", &TweenTarget::scaleX, &TweenTarget::setScaleX)
                .add<TweenTarget>("scaleY", &TweenTarget::scaleY, &TweenTarget::setScaleY)
                .add<TweenTarget>("area", &TweenTarget::area, nullptr);
            return t;
        }();
        return &table;
    }
    std::string className() const override { return "TweenTarget"; }

    // One count for all properties: setX followed by setY makes 2.
    int writes = 0;

private:
    double mX = 0, mY = 0, mAlpha = 1, mScaleX = 1, mScaleY = 1;
};

}  // namespace testsupport
