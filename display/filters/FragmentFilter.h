#pragma once
// Base of the image filters: the filtered object is rendered into a texture, run
// through the subclass's fragment passes and the result drawn in its place (or
// below or above it); the result can be kept as one cached quad batch.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Context3D;
class Event;
class IndexBuffer3D;
class Program3D;
class Stage;
class VertexBuffer3D;
}  // namespace runtime

namespace engine::core {
class RenderSupport;
}
namespace engine::display {
class DisplayObject;
class QuadBatch;
class Stage;
}  // namespace engine::display
namespace engine::textures {
class Texture;
}
namespace engine::utils {
class VertexData;
}

namespace engine::filters {

class FragmentFilter : public runtime::Object {
public:
    ~FragmentFilter() override;

    virtual void dispose();
    // Its buffers and pass textures (not a cache), made again at the next render.
    void releaseBuffers();

    // Draws `object` through the filter; the object's transformation is already
    // applied to `support`. Inside another filter's passes (or any render target)
    // the object is drawn without its filter: passes cannot nest.
    virtual void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);
    // The filtered object as a quad batch in its own coordinates; the cache when
    // there is one, else a new batch the caller owns.
    std::shared_ptr<display::QuadBatch> compile(display::DisplayObject& object);

    void cache();
    void clearCache();
    bool isCached() const { return mCache != nullptr || mCacheRequested; }

    double resolution() const { return mResolution; }
    void setResolution(double value);
    const std::string& mode() const { return mMode; }
    void setMode(const std::string& value) { mMode = value; }
    double offsetX() const { return mOffsetX; }
    void setOffsetX(double value) { mOffsetX = value; }
    double offsetY() const { return mOffsetY; }
    void setOffsetY(double value) { mOffsetY = value; }

    // For tests and statistics.
    size_t numPassTextures() const { return mPassTextures.size(); }
    const std::shared_ptr<textures::Texture>& passTexture(size_t i) const { return mPassTextures[i]; }
    const std::shared_ptr<display::QuadBatch>& cachedBatch() const { return mCache; }

    std::string className() const override { return "FragmentFilter"; }

    static constexpr const char* STD_VERTEX_SHADER = "m44 op, va0, vc0 \nmov v0, va1      \n";
    static constexpr const char* STD_FRAGMENT_SHADER = "tex oc, v0, fs0 <2d, clamp, linear, mipnone>";

protected:
    static constexpr int32_t MIN_TEXTURE_SIZE = 64;
    static constexpr bool PMA = true;

    // Subclasses call init() at the end of their constructor (createPrograms is
    // theirs, so it cannot run from here).
    explicit FragmentFilter(int32_t numPasses = 1, double resolution = 1.0);
    void init();

    virtual void createPrograms();
    virtual void activate(int32_t pass, runtime::Context3D& context, textures::Texture& texture);
    virtual void deactivate(int32_t pass, runtime::Context3D& context, textures::Texture& texture);
    std::shared_ptr<runtime::Program3D> assembleAgal(const std::string& fragmentShader = "",
                                                     const std::string& vertexShader = "");

    double marginX() const { return mMarginX; }
    void setMarginX(double value) { mMarginX = value; }
    double marginY() const { return mMarginY; }
    void setMarginY(double value) { mMarginY = value; }
    int32_t numPasses() const { return mNumPasses; }
    void setNumPasses(int32_t value) { mNumPasses = value; }
    int32_t vertexPosAtID() const { return mVertexPosAtID; }
    void setVertexPosAtID(int32_t value) { mVertexPosAtID = value; }
    int32_t texCoordsAtID() const { return mTexCoordsAtID; }
    void setTexCoordsAtID(int32_t value) { mTexCoordsAtID = value; }
    int32_t baseTextureID() const { return mBaseTextureID; }
    void setBaseTextureID(int32_t value) { mBaseTextureID = value; }
    int32_t mvpConstantID() const { return mMvpConstantID; }
    void setMvpConstantID(int32_t value) { mMvpConstantID = value; }

private:
    void onContextCreated(runtime::Event* event);
    std::shared_ptr<display::QuadBatch> renderPasses(display::DisplayObject& object, core::RenderSupport& support,
                                                     double parentAlpha, bool intoCache);
    void updateBuffers(runtime::Context3D& context, const runtime::Rectangle& bounds);
    void updatePassTextures(int32_t width, int32_t height, double scale);
    textures::Texture& getPassTexture(int32_t pass) { return *mPassTextures[static_cast<size_t>(pass % 2)]; }
    void calculateBounds(display::DisplayObject& object, display::Stage& stage, double scale,
                         bool intersectWithStage, runtime::Rectangle& resultRect, runtime::Rectangle& resultPotRect);
    void disposePassTextures();
    void disposeCache();

    int32_t mVertexPosAtID = 0;
    int32_t mTexCoordsAtID = 1;
    int32_t mBaseTextureID = 0;
    int32_t mMvpConstantID = 0;
    int32_t mNumPasses;
    std::vector<std::shared_ptr<textures::Texture>> mPassTextures;
    std::string mMode;
    double mResolution;
    double mMarginX = 0, mMarginY = 0;
    double mOffsetX = 0, mOffsetY = 0;
    std::unique_ptr<utils::VertexData> mVertexData;
    std::shared_ptr<runtime::VertexBuffer3D> mVertexBuffer;
    std::array<uint32_t, 6> mIndexData{0, 1, 2, 1, 3, 2};
    std::shared_ptr<runtime::IndexBuffer3D> mIndexBuffer;
    bool mCacheRequested = false;
    std::shared_ptr<display::QuadBatch> mCache;
    runtime::Matrix mProjMatrix;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace engine::filters
