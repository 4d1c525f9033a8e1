#pragma once
// A picture that stretches nine-slice textures to its size: corners keep their
// shape, edges stretch along one axis, the centre along both. The pieces are laid
// out lazily (after a change, at the next render or flattening) into one batch.
// A width below the source texture's width scales the whole image instead.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class QuadBatch;
}
namespace engine::events {
class Event;
}

namespace common::uiComponents {

class Scale9Textures;

class Scale9Image : public engine::display::Sprite {
public:
    static constexpr const char* NULL_TEXTURES = "Scale9Image textures cannot be null.";

    // Null textures throw IllegalOperationError NULL_TEXTURES.
    explicit Scale9Image(std::shared_ptr<Scale9Textures> textures, double textureScale = 1);
    ~Scale9Image() override;

    // The textures are not disposed: their owner disposes the atlas.
    void dispose() override;
    using Sprite::getBounds;
    runtime::Rectangle& getBounds(const engine::display::DisplayObject* targetSpace,
                                  runtime::Rectangle& result) const override;
    // The image itself inside its hit area; the pieces never answer.
    engine::display::DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void flatten() override;

    // The laid-out size (the hit area), before the image's own scale.
    double width() const { return _width; }
    void setWidth(double value) override;
    double height() const { return _height; }
    void setHeight(double value) override;

    const std::shared_ptr<Scale9Textures>& textures() const { return _textures; }
    virtual void setTextures(std::shared_ptr<Scale9Textures> value);
    double textureScale() const { return _textureScale; }
    virtual void setTextureScale(double value);
    const std::string& smoothing() const { return _smoothing; }
    virtual void setSmoothing(const std::string& value);
    uint32_t color() const { return _color; }
    virtual void setColor(uint32_t value);

    // Sizes the image to its frame times the texture scale.
    virtual void readjustSize();
    // Lays the pieces out when something changed since the last layout.
    virtual void validate();

    // The batch of pieces (tests and tools).
    const std::shared_ptr<engine::display::QuadBatch>& batch() const { return _batch; }

    std::string className() const override { return "Scale9Image"; }

protected:
    virtual void flattenHandler(engine::events::Event* event);

private:
    bool _propertiesChanged = true;
    bool _layoutChanged = true;
    runtime::Rectangle _frame;
    std::shared_ptr<Scale9Textures> _textures;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    double _textureScale = 1;
    std::string _smoothing = "bilinear";
    uint32_t _color = 0xFFFFFF;
    runtime::Rectangle _hitArea;
    std::shared_ptr<engine::display::QuadBatch> _batch;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents
