#pragma once
// The runtime's native display list (the engine's overlay with its fatal
// messages, boot screens' bitmaps and text) drawn over the engine's frame, in the
// tree's order. The engine draws a bitmap shown without smoothing itself, from a
// texture of its pixels (uploaded again only when they change); what it cannot
// draw (texts, shapes, smoothed bitmaps) is rasterised on the CPU, each run of
// such objects between two bitmaps into one texture. Nothing is done while the
// native list shows nothing; the runs are rasterised again only after a change of
// the native objects (or of the pixels of a bitmap they show), and a texture
// uploaded again only when its picture changed. A shape too faint to change a
// pixel (a plate that only catches touches) costs nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/geom/Matrix.h"

namespace runtime {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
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
    // Frees the textures.
    void dispose();

    // Whether the object (or anything in it) would put pixels on the screen.
    static bool hasVisibleContent(const runtime::DisplayObject& object);
    // The native tree of `nativeStage` rasterised over `target`, with `area`'s corner at the target's origin.
    static void rasterize(runtime::Stage& nativeStage, const runtime::Rectangle& area, runtime::BitmapData& target);

    // Texture uploads and CPU rasterisations (of a run) so far (tests).
    uint32_t uploadCount() const { return mUploadCount; }
    uint32_t rasterCount() const { return mRasterCount; }

private:
    struct Shown {
        const runtime::BitmapData* bitmap;
        uint64_t version;
        bool operator==(const Shown&) const = default;
    };
    // A bitmap the engine draws, with the texture of its pixels.
    struct BitmapTexture {
        std::shared_ptr<runtime::BitmapData> data;
        uint64_t version = 0;
        std::shared_ptr<textures::Texture> texture;
        std::shared_ptr<display::Image> image;
        bool used = false;
    };
    // Objects between two engine-drawn bitmaps, rasterised together.
    struct SoftwareRun {
        std::shared_ptr<runtime::BitmapData> raster;
        std::vector<uint32_t> shown;
        std::shared_ptr<textures::Texture> texture;
        std::shared_ptr<display::Image> image;
    };
    struct Placed {
        const runtime::DisplayObject* object;
        runtime::Matrix placement;
    };
    // One draw over the frame: an image at its place (the area's corner at the origin).
    struct Piece {
        display::Image* image;
        runtime::Matrix placement;
    };

    // Whether the native tree, the area and the pixels of the bitmaps it showed
    // are as they were at the last rasterisation.
    bool unchangedSince(const runtime::Rectangle& area) const;
    void noteShown(runtime::Stage& nativeStage, const runtime::Rectangle& area, uint64_t revision);
    static void collectBitmaps(const runtime::DisplayObject& object, std::vector<Shown>& into);
    // The pieces of the visible tree under `container`, in drawing order.
    void collect(const runtime::DisplayObjectContainer& container, const runtime::Matrix& placement);
    void addBitmap(const runtime::Bitmap& bitmap, const runtime::Matrix& placement);
    // A texture of `pixels` into `image` (made at the first), the old texture let go.
    void upload(const std::shared_ptr<runtime::BitmapData>& pixels, std::shared_ptr<textures::Texture>& texture,
                std::shared_ptr<display::Image>& image);
    // Rasterises the open run (if any) and adds it as a piece.
    void closeRun();
    void drawPieces(RenderSupport& support, int32_t width, int32_t height);

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    std::vector<Piece> mPieces;
    std::vector<BitmapTexture> mBitmaps;
    std::vector<std::unique_ptr<SoftwareRun>> mRuns;
    size_t mRunsUsed = 0;
    std::vector<Placed> mOpenRun;
    uint32_t mUploadCount = 0;
    uint32_t mRasterCount = 0;
    // What the last rasterisation (or the last finding of nothing to show) saw.
    bool mSeen = false;
    uint64_t mSeenRevision = 0;
    double mSeenArea[4] = {0, 0, 0, 0};
    std::vector<Shown> mSeenBitmaps;
};

}  // namespace engine::core
