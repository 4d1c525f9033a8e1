#pragma once
// The plain container, with flattening (the subtree compiled once into quad
// batches) and a clipping rectangle.
#include <memory>
#include <optional>
#include <vector>

#include "display/display/DisplayObjectContainer.h"

namespace engine::display {

class QuadBatch;

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    void dispose() override;
    void releaseBuffers() override;
    using DisplayObjectContainer::getBounds;
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false) override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Compiles the subtree at the next render and broadcasts "flatten".
    virtual void flatten();
    virtual void unflatten();
    bool isFlattened() const { return mFlattenedContents != nullptr || mFlattenRequested; }

    // The stored rectangle (sprite coordinates), or nullptr.
    const runtime::Rectangle* clipRect() const { return mClipRect ? &*mClipRect : nullptr; }
    // Copies the rectangle; nullptr clears it.
    virtual void setClipRect(const runtime::Rectangle* value);
    void setClipRect(const runtime::Rectangle& value) { setClipRect(&value); }
    // The bounds of the clipping rectangle in targetSpace; false (result untouched) without one.
    bool getClipRect(const DisplayObject* targetSpace, runtime::Rectangle& result) const;

    // The compiled batches while flattened (introspection).
    const std::vector<std::shared_ptr<QuadBatch>>* flattenedContents() const { return mFlattenedContents.get(); }

    std::string className() const override { return "Sprite"; }

private:
    void disposeFlattenedContents();

    std::unique_ptr<std::vector<std::shared_ptr<QuadBatch>>> mFlattenedContents;
    bool mFlattenRequested = false;
    std::optional<runtime::Rectangle> mClipRect;
};

}  // namespace engine::display
