#pragma once
// The runtime's native display list: a few plain objects drawn over the GPU frame
// (the engine's overlay and fatal messages, the boot screens' logo and text).
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/RuntimeEvents.h"

namespace runtime {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double x() const { return mX; }
    void setX(double v) { mX = v; }
    double y() const { return mY; }
    void setY(double v) { mY = v; }
    double scaleX() const { return mScaleX; }
    void setScaleX(double v) { mScaleX = v; }
    double scaleY() const { return mScaleY; }
    void setScaleY(double v) { mScaleY = v; }
    double alpha() const { return mAlpha; }
    void setAlpha(double v) { mAlpha = v; }
    bool visible() const { return mVisible; }
    void setVisible(bool v) { mVisible = v; }
    const std::string& name() const { return mName; }
    void setName(std::string n) { mName = std::move(n); }
    // Unscaled content size; the displayed size is this times the scale.
    virtual double contentWidth() const { return 0; }
    virtual double contentHeight() const { return 0; }
    double width() const { return contentWidth() * mScaleX; }
    double height() const { return contentHeight() * mScaleY; }

    DisplayObjectContainer* parent() const { return mParent; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    std::string className() const override { return "DisplayObject"; }

private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* mParent = nullptr;
    double mX = 0, mY = 0, mScaleX = 1, mScaleY = 1, mAlpha = 1;
    bool mVisible = true;
    std::string mName;
};

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;
    // Adding a child that has a parent moves it; a container cannot hold itself or an ancestor.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    void addChildAt(const std::shared_ptr<DisplayObject>& child, size_t index);
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChildAt(size_t index);
    void removeChildren();
    std::shared_ptr<DisplayObject> getChildAt(size_t index) const;
    size_t numChildren() const { return mChildren.size(); }
    bool contains(const DisplayObject* child) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, size_t index);
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return mChildren; }
    std::string className() const override { return "DisplayObjectContainer"; }

private:
    std::vector<std::shared_ptr<DisplayObject>> mChildren;
};

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "Sprite"; }
};

}  // namespace runtime
