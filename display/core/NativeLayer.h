#pragma once
// The runtime's native display list (the engine's overlay with its fatal
// messages, boot screens' bitmaps and text) drawn over the engine's frame: the
// visible native tree is rasterised on the CPU and drawn as one texture on top of
// the back buffer before it is presented. Nothing is done while the native list
// shows nothing; the tree is rasterised again only after a change of the native
// objects (or of the pixels of a bitmap they show), and the texture uploaded
// again only when the picture changed.
#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {
class BitmapData;
class DisplayObject;
class Stage;
struct Rectangle;
}  // namespace runtime
namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace engine::core {

class RenderSupport;

class NativeLayer {
public:
    NativeLayer();
    ~NativeLayer();
    NativeLayer(const NativeLayer&) = delete;
    NativeLayer& operator=(const NativeLayer&) = delete;

    // Draws the part `area` (native pixels, the back buffer's place on the native
    // stage) of the native stage's display list over the current render target.
    void draw(RenderSupport& support, runtime::Stage& nativeStage, const runtime::Rectangle& area);
    // Frees the texture.
    void dispose();

    // Whether the object (or anything in it) would put pixels on the screen.
    static bool hasVisibleContent(const runtime::DisplayObject& object);
    // The native tree of `nativeStage` rasterised over `target`, with `area`'s corner at the target's origin.
    static void rasterize(runtime::Stage& nativeStage, const runtime::Rectangle& area, runtime::BitmapData& target);

    // Uploads and rasterisations so far (tests).
    uint32_t uploadCount() const { return mUploadCount; }
    uint32_t rasterCount() const { return mRasterCount; }

private:
    struct Shown {
        const runtime::BitmapData* bitmap;
        uint64_t version;
        bool operator==(const Shown&) const = default;
    };
    // Whether the native tree, the area and the pixels of the bitmaps it showed
    // are as they were at the last rasterisation.
    bool unchangedSince(const runtime::Rectangle& area) const;
    void noteShown(runtime::Stage& nativeStage, const runtime::Rectangle& area, uint64_t revision);
    static void collectBitmaps(const runtime::DisplayObject& object, std::vector<Shown>& into);
    void drawImage(RenderSupport& support, int32_t width, int32_t height);

    std::shared_ptr<runtime::BitmapData> mRaster;
    std::vector<uint32_t> mShown;
    std::shared_ptr<textures::Texture> mTexture;
    std::shared_ptr<display::Image> mImage;
    uint32_t mUploadCount = 0;
    uint32_t mRasterCount = 0;
    // What the last rasterisation (or the last finding of nothing to show) saw.
    bool mSeen = false;
    uint64_t mSeenRevision = 0;
    double mSeenArea[4] = {0, 0, 0, 0};
    std::vector<Shown> mSeenBitmaps;
};

}  // namespace engine::core
