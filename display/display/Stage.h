#pragma once
// The root of the display tree: logical size, background colour, the per-frame
// event for registered objects, hit tests confined to its area, rendering into a
// bitmap; it refuses every transform change.
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/EnterFrameRegistry.h"

namespace runtime {
class BitmapData;
}
namespace engine::events {
class EnterFrameEvent;
}

namespace engine::display {

class Stage : public DisplayObjectContainer, public EnterFrameRegistry {
public:
    Stage(int32_t width, int32_t height, uint32_t color = 0);
    ~Stage() override;

    // Delivers the per-frame event (passed time in seconds) to the registered objects.
    void advanceTime(double passedTime);
    DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false) override;
    // Renders the whole tree into `destination`, or into a new transparent bitmap of
    // the back buffer's size. Needs a current engine with a GPU context.
    std::shared_ptr<runtime::BitmapData> drawToBitmapData(std::shared_ptr<runtime::BitmapData> destination = nullptr);

    void addEnterFrameListener(DisplayObject* listener) override;
    void removeEnterFrameListener(DisplayObject* listener) override;
    size_t numEnterFrameListeners() const { return mEnterFrameListeners.size(); }

    int32_t stageWidth() const { return mWidth; }
    void setStageWidth(int32_t value) { mWidth = value; }
    int32_t stageHeight() const { return mHeight; }
    void setStageHeight(int32_t value) { mHeight = value; }
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value) { mColor = value; }

    // Always throw IllegalOperationError.
    void setWidth(double value) override;
    void setHeight(double value) override;
    void setX(double value) override;
    void setY(double value) override;
    void setScaleX(double value) override;
    void setScaleY(double value) override;
    void setSkewX(double value) override;
    void setSkewY(double value) override;
    void setRotation(double value) override;
    void setFilter(std::shared_ptr<filters::FragmentFilter> value) override;

    Stage* asStage() override { return this; }

    std::string className() const override { return "Stage"; }

protected:
    void getChildEventListeners(DisplayObject* object, const std::string& eventType,
                                std::vector<DisplayObject*>& listeners) override;

private:
    int32_t mWidth;
    int32_t mHeight;
    uint32_t mColor;
    std::unique_ptr<events::EnterFrameEvent> mEnterFrameEvent;
    std::vector<DisplayObject*> mEnterFrameListeners;
};

}  // namespace engine::display
