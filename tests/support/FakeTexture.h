#pragma once
// A texture without a GPU texture, of a given size in points and a scale, that
// counts how often it adjusts vertex data and is disposed.
#include <memory>

#include "display/textures/Texture.h"

namespace testdisplay {

class FakeTexture : public engine::textures::Texture {
public:
    FakeTexture(double width, double height, double scale = 1.0, bool pma = true)
        : mWidth(width), mHeight(height), mScale(scale), mPma(pma) {}

    double width() const override { return mWidth; }
    double height() const override { return mHeight; }
    double nativeWidth() const override { return mWidth * mScale; }
    double nativeHeight() const override { return mHeight * mScale; }
    double scale() const override { return mScale; }
    bool premultipliedAlpha() const override { return mPma; }
    void dispose() override { ++disposeCount; }
    void adjustVertexData(engine::utils::VertexData& vertexData, int32_t vertexID, int32_t count) override {
        ++adjustCount;
        Texture::adjustVertexData(vertexData, vertexID, count);
    }

    int disposeCount = 0;
    int adjustCount = 0;

private:
    double mWidth, mHeight, mScale;
    bool mPma;
};

}  // namespace testdisplay
