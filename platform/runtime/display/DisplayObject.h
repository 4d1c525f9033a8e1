#pragma once
// The runtime's native display object: the part that native bitmaps and shapes
// share (position, scale, alpha, visibility). The native stage and its containers
// build on it.
#include <cstdint>
#include <string>

#include "platform/runtime/display/IBitmapDrawable.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher, public IBitmapDrawable {
public:
    std::string className() const override { return "DisplayObject"; }

    double x() const { return mX; }
    void setX(double v) { change(mX, v); }
    double y() const { return mY; }
    void setY(double v) { change(mY, v); }
    double scaleX() const { return mScaleX; }
    void setScaleX(double v) { change(mScaleX, v); }
    double scaleY() const { return mScaleY; }
    void setScaleY(double v) { change(mScaleY, v); }
    double alpha() const { return mAlpha; }
    void setAlpha(double v) { change(mAlpha, v); }
    bool visible() const { return mVisible; }
    void setVisible(bool v) { change(mVisible, v); }
    const std::string& name() const { return mName; }
    void setName(std::string v) { mName = std::move(v); }

    // Grows with every change that can alter what native objects draw (their
    // places, the lists, texts, drawings), so a picture of them is made again
    // only when it moved. Main thread only, as the objects are.
    static uint64_t drawRevision() { return sDrawRevision; }
    static void drawChanged() { ++sDrawRevision; }

    // Scale, then translation: the object's place in its parent.
    Matrix transformMatrix() const { return Matrix(mScaleX, 0, 0, mScaleY, mX, mY); }

    DisplayObjectContainer* parent() const { return mParent; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;

protected:
    template <class T>
    static void change(T& field, T value) {
        if (field == value) return;
        field = value;
        drawChanged();
    }

private:
    static inline uint64_t sDrawRevision = 0;
    friend class DisplayObjectContainer;
    DisplayObjectContainer* mParent = nullptr;
    double mX = 0, mY = 0, mScaleX = 1, mScaleY = 1, mAlpha = 1;
    bool mVisible = true;
    std::string mName;
};

}  // namespace runtime
