#pragma once
// The leaf display object that draws a rectangle of four coloured vertices.
#include <cstdint>
#include <memory>

#include "display/display/DisplayObject.h"

namespace engine::utils {
class VertexData;
}

namespace engine::display {

class Quad : public DisplayObject {
public:
    // Vertices: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    Quad(double width, double height, uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);
    ~Quad() override;

    using DisplayObject::getBounds;
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;
    void setAlpha(double value) override;
    // No quad moves differently, so code holding a quad or image moves it without a virtual call.
    void setX(double value) final { DisplayObject::setX(value); }
    void setY(double value) final { DisplayObject::setY(value); }

    virtual uint32_t getVertexColor(int32_t vertexID) const;
    virtual void setVertexColor(int32_t vertexID, uint32_t color);
    virtual double getVertexAlpha(int32_t vertexID) const;
    virtual void setVertexAlpha(int32_t vertexID, double alpha);
    virtual uint32_t color() const;
    virtual void setColor(uint32_t value);
    virtual void copyVertexDataTo(utils::VertexData& targetData, int32_t targetVertexID = 0);
    virtual void copyVertexDataTransformedTo(utils::VertexData& targetData, int32_t targetVertexID = 0,
                                             const runtime::Matrix* matrix = nullptr);
    bool tinted() const { return mTinted; }
    bool premultipliedAlpha() const;

    std::string className() const override { return "Quad"; }

protected:
    // Called after every change of the vertex data; subclasses that write
    // mVertexData directly call it themselves.
    virtual void onVertexDataChanged() {}

private:
    // Small fields first: they fill the display object's last bytes.
    bool mTinted;

protected:
    // A subclass's small state, in those bytes too: an image's cache state and smoothing,
    // which keep it within 104 bytes (128 apart on the heap), the bytes a frame streams.
    uint8_t mSubclassBits = 0;
    std::unique_ptr<utils::VertexData> mVertexData;
};

}  // namespace engine::display
