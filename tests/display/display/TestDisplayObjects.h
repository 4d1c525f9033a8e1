/*
 * Provides a box with computable bounds, a plain container and a substitute stage that records
 * enter-frame registrations. Box and Container call an optional hook at the start of dispose, so a
 * test can log the order of disposal, while FakeStage exposes its registration list for direct
 * inspection.
 */
#pragma once
// Small concrete display objects for the display tests.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/EnterFrameRegistry.h"
#include "display/utils/MatrixUtil.h"

namespace testdisplay {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

// A rectangle of the given size at the local origin, like a quad.
class Box : public DisplayObject {
public:
    explicit Box(double width = 10, double height = 10, std::string name = "") : mW(width), mH(height) {
        setName(name);
    }
    using DisplayObject::getBounds;
    // Transforms the four corners into the target space and takes their extremes, which keeps
    // width and height non-negative under rotation or mirroring. A 10 by 20 box turned by a
    // quarter gives x from -20 to 0 and y from 0 to 10, so the result is (-20, 0, 20, 10).
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override {
        runtime::Matrix m = getTransformationMatrix(targetSpace);
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (auto [lx, ly] : {std::pair{0.0, 0.0}, {mW, 0.0}, {0.0, mH}, {mW, mH}}) {
            runtime::Point p = engine::utils::MatrixUtil::transformCoords(m, lx, ly);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        result.setTo(minX, minY, maxX - minX, maxY - minY);
        return result;
    }
    void dispose() override {
        // The hook runs before the base class disposes anything, so it still sees the object as it
        // was.
        if (onDispose) onDispose(this);
        DisplayObject::dispose();
    }
    // May stay empty, in which case dispose skips it. The pointer it receives carries no
    // ownership.
    std::function<void(DisplayObject*)> onDispose;

private:
    double mW, mH;
};

class Container : public DisplayObjectContainer {
public:
    explicit Container(std::string name = "") { setName(name); }
    void dispose() override {
        if (onDispose) onDispose(this);
        DisplayObjectContainer::dispose();
    }
    std::function<void(DisplayObject*)> onDispose;
};

// Stands in for the stage: answers asStage() and keeps the enter-frame list.
// The pointer it answers is only compared, never used as a stage.
class FakeStage : public DisplayObjectContainer, public engine::display::EnterFrameRegistry {
public:
    engine::display::Stage* asStage() override { return reinterpret_cast<engine::display::Stage*>(this); }
    void addEnterFrameListener(DisplayObject* object) override {
        // An object is listed once however often it is added, and its first position is kept.
        if (std::find(enterFrameList.begin(), enterFrameList.end(), object) == enterFrameList.end())
            enterFrameList.push_back(object);
    }
    void removeEnterFrameListener(DisplayObject* object) override {
        // Drops the object while keeping the order of the others; an object that is not listed
        // changes nothing.
        enterFrameList.erase(std::remove(enterFrameList.begin(), enterFrameList.end(), object), enterFrameList.end());
    }
    // Holds raw pointers in order of registration and does not keep the objects alive.
    std::vector<DisplayObject*> enterFrameList;
};

inline engine::display::Stage* stageOf(FakeStage& stage) { return stage.asStage(); }

}  // namespace testdisplay
