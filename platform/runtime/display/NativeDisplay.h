#pragma once
// The runtime's native display list: a few plain objects drawn over the GPU frame
// (the engine's overlay and fatal messages, the boot screens' logo and text).
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/display/DisplayObject.h"

namespace runtime {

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
    // Draws the visible children in order, each through its own placement.
    void drawInto(BitmapData& target, const Matrix& m, const PixelBox& clip, bool smoothing) const override;

private:
    std::vector<std::shared_ptr<DisplayObject>> mChildren;
};

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "Sprite"; }
};

}  // namespace runtime
