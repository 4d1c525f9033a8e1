/*
 * Checks the texture factories against a recording context that keeps the created textures,
 * uploads and clears, so that results can be read back without a GPU. Each factory picks either a
 * rectangle texture of the exact pixel size or one padded to powers of two; a padded one is
 * wrapped in a SubTexture that shows just the requested part. Sizes passed in and reported are
 * points, and the scale turns them into pixels. Tests call start() before they create anything,
 * except the one that expects the factories to fail without a context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/errors/Errors.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/SubTexture.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/AtfBytes.h"

using engine::textures::ConcreteTexture;
using engine::textures::SubTexture;
using engine::textures::Texture;
using runtime::BitmapData;
using runtime::RecordingContext3D;
using runtime::Rectangle;
using testsupport::atfBytes;

namespace {

class TextureTest : public testdisplay::EngineFixture {
protected:
    // Left empty so that each test can choose profile and view size, or start no engine at all.
    void SetUp() override {}
    void start(const std::string& profile = "baseline", double viewWidth = 320) {
        // The height is derived from the width: 320 gives a view of 320 by 480.
        startEngine(true, viewWidth, viewWidth * 1.5, profile);
    }
    // Valid only once a texture has been created, as back() needs a list that is not empty.
    const RecordingContext3D::TextureRecord& lastTexture() { return recording().texturesCreated().back(); }
};

}  // namespace

TEST_F(TextureTest, EmptyTexturesFollowThePowerOfTwoAndRectangleRules) {
    struct Case {
        const char* profile;
        double width, height;
        bool mipMapping;
        double scale;
        const char* format;
        int gpuWidth, gpuHeight;
        bool rectangle, subTexture;
    };
    // In these rows a rectangle texture needs the baseline profile, the bgra format and no
    // mipmaps; otherwise each side is raised to the next power of two, as 100 by 50 to 128 by 64.
    // Sizes that already are powers of two need no wrapper. The scale applies first: 100 by 50 at
    // scale 2 asks for 200 by 100 pixels.
    const Case cases[] = {
        {"baseline", 256, 128, true, 1, "bgra", 256, 128, false, false},
        {"baseline", 100, 50, true, 1, "bgra", 128, 64, false, true},
        {"baseline", 100, 50, false, 1, "bgra", 100, 50, true, false},
        {"baselineConstrained", 100, 50, false, 1, "bgra", 128, 64, false, true},
        {"baseline", 100, 50, false, 1, "compressed", 128, 64, false, true},
        {"baseline", 100, 50, false, 2, "bgra", 200, 100, true, false},
        {"baseline", 33.9, 32, false, 1, "bgra", 33, 32, true, false},  // truncated, not exact
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.width) + " " + c.format);
        start(c.profile);
        auto texture = Texture::empty(c.width, c.height, true, c.mipMapping, false, c.scale, c.format);
        EXPECT_EQ(lastTexture().width, c.gpuWidth);
        EXPECT_EQ(lastTexture().height, c.gpuHeight);
        EXPECT_EQ(lastTexture().rectangle, c.rectangle);
        EXPECT_EQ(dynamic_cast<SubTexture*>(texture.get()) != nullptr, c.subTexture);
        // A wrapped texture reports the requested size. An unwrapped one reports its pixels
        // divided by the scale, so 33.9 comes back as 33.
        EXPECT_DOUBLE_EQ(texture->width(), c.subTexture ? c.width : c.gpuWidth / c.scale);
        EXPECT_DOUBLE_EQ(texture->scale(), c.scale);
        EXPECT_DOUBLE_EQ(texture->root()->nativeWidth(), c.gpuWidth);
        // Each round starts an engine of its own, so the old one is shut down before the next
        // profile is tried.
        engineInstance->dispose();
        engineInstance.reset();
    }
}

TEST_F(TextureTest, APaddedTextureIsOwnedByItsSubTexture) {
    start();
    auto texture = Texture::empty(100, 50);  // scale: the content scale factor, 1 here
    EXPECT_DOUBLE_EQ(texture->nativeWidth(), 100);
    EXPECT_DOUBLE_EQ(texture->nativeHeight(), 50);
    // The root shows the padded size, 128 by 64, while the texture itself reports the requested
    // 100 by 50.
    EXPECT_DOUBLE_EQ(texture->root()->nativeWidth(), 128);
    EXPECT_DOUBLE_EQ(texture->root()->nativeHeight(), 64);
    auto* base = texture->base().get();
    // The caller sees the wrapper alone, so disposing it has to release the padded texture behind
    // it; otherwise its GPU memory would stay in use.
    texture->dispose();
    EXPECT_TRUE(base->isDisposed());
}

TEST_F(TextureTest, ColourTexturesTakeTheContentScaleFactor) {
    for (const char* profile : {"baseline", "baselineConstrained"}) {
        SCOPED_TRACE(profile);
        start(profile, 640);  // a 640-pixel viewport on a 640-point stage...
        engine().stage()->setStageWidth(320);  // ...shown at 320 points: factor 2
        auto texture = Texture::fromColor(10, 10);
        EXPECT_DOUBLE_EQ(texture->width(), 10);
        EXPECT_DOUBLE_EQ(texture->scale(), 2);
        bool baseline = std::string(profile) == "baseline";
        // 10 points at factor 2 are 20 pixels; the constrained profile has no rectangle texture
        // here and pads them to 32.
        EXPECT_EQ(lastTexture().width, baseline ? 20 : 32);
        EXPECT_EQ(lastTexture().rectangle, baseline);
        engineInstance->dispose();
        engineInstance.reset();
    }
}

TEST_F(TextureTest, ClearPremultipliesOnlyPremultipliedTextures) {
    start();
    auto pma = Texture::empty(4, 4, true, false, false, 1);
    pma->root()->clear(0xFF8040, 0.5);
    // A copy, not a reference, so later clears cannot change it; it is assigned anew below.
    auto clear = recording().clears().back();
    // Colours are multiplied by alpha and cut to whole bytes: 255 * 0.5 = 127.5 becomes 0x7F, 0x80
    // becomes 0x40 and 0x40 becomes 0x20.
    EXPECT_DOUBLE_EQ(clear.red, 0x7F / 255.0);
    EXPECT_DOUBLE_EQ(clear.green, 0x40 / 255.0);
    EXPECT_DOUBLE_EQ(clear.blue, 0x20 / 255.0);
    EXPECT_DOUBLE_EQ(clear.alpha, 0.5);
    // The clear has to go to the texture, which becomes the render target for that call and is
    // then replaced by the back buffer.
    EXPECT_EQ(clear.renderTarget, pma->base()->id());
    EXPECT_EQ(context().renderTarget(), nullptr) << "the back buffer is the target again";

    auto straight = Texture::empty(4, 4, false, false, false, 1);
    straight->root()->clear(0xFF8040, 0.5);
    clear = recording().clears().back();
    // Without premultiplied alpha the channels arrive unchanged.
    EXPECT_DOUBLE_EQ(clear.red, 1.0);
    EXPECT_DOUBLE_EQ(clear.blue, 0x40 / 255.0);

    // The colour carries alpha in its top byte: 0x80 is 128 / 255. Red is full, so premultiplying
    // makes it equal to alpha.
    Texture::fromColor(4, 4, 0x80FF0000, false, 1);
    clear = recording().clears().back();
    EXPECT_DOUBLE_EQ(clear.alpha, 128 / 255.0);
    EXPECT_DOUBLE_EQ(clear.red, 128 / 255.0);
}

TEST_F(TextureTest, BitmapsArePaddedIntoTheTopLeftCorner) {
    start();
    auto bitmap = std::make_shared<BitmapData>(100, 50, true, 0xFF00FF00);
    auto texture = Texture::fromBitmapData(bitmap, true);
    ASSERT_FALSE(recording().uploads().empty());
    const auto& level0 = recording().uploads().front();
    EXPECT_EQ(level0.level, 0u);
    // Must hold before the pixel checks, since their indexes assume rows of 128.
    ASSERT_EQ(level0.width, 128);
    EXPECT_EQ(level0.pixels[0], 0xFF00FF00u);
    // Index 49 * 128 + 99 is the last pixel of the 100 by 50 bitmap. Its right neighbour and the
    // start of row 50 lie in the padding and must be transparent, or edges could pick up a foreign
    // colour when sampled.
    EXPECT_EQ(level0.pixels[49 * 128 + 99], 0xFF00FF00u);
    EXPECT_EQ(level0.pixels[49 * 128 + 100], 0u);
    EXPECT_EQ(level0.pixels[50 * 128], 0u);
    EXPECT_TRUE(texture->premultipliedAlpha());
    EXPECT_EQ(texture->root()->onRestore(), nullptr) << "no restore without lost-context handling";
}

TEST_F(TextureTest, MipLevelsRunToTheLongerSide) {
    start();
    // The longer side sets the number of levels: 256 halves eight times to reach 1, which makes
    // levels 0 to 8 even though 64 gets there sooner. A bitmap with one side of 1 gets level 0
    // alone.
    const std::tuple<int, int, uint32_t> cases[] = {{256, 64, 9}, {1, 64, 1}, {64, 1, 1}, {2, 2, 2}};
    for (auto [w, h, levels] : cases) {
        // Uploads of the previous case are dropped so that the count belongs to this bitmap.
        recording().clearRecords();
        Texture::fromBitmapData(std::make_shared<BitmapData>(w, h, true, 0xFFFFFFFF), true);
        ASSERT_EQ(recording().uploads().size(), levels) << w << " x " << h;
        for (uint32_t i = 0; i < levels; ++i) EXPECT_EQ(recording().uploads()[i].level, i);
    }
    // a smaller level is the full bitmap scaled down
    recording().clearRecords();
    Texture::fromBitmapData(std::make_shared<BitmapData>(8, 8, true, 0xFFFF0000), true);
    EXPECT_EQ(recording().uploads()[1].width, 4);
    // In a level 4 pixels wide, index 5 is the second pixel of the second row, so this one lies
    // inside the image.
    EXPECT_EQ(recording().uploads()[1].pixels[5], 0xFFFF0000u);
}

TEST_F(TextureTest, ConcreteScaleAndSize) {
    start();
    // A scale that is not positive falls back to 1. The null base is enough because just size and
    // scale are read.
    ConcreteTexture texture(nullptr, "bgra", 64, 32, false, true, false, -2);
    EXPECT_DOUBLE_EQ(texture.scale(), 1);
    ConcreteTexture scaled(nullptr, "bgra", 64, 32, false, true, false, 2);
    EXPECT_DOUBLE_EQ(scaled.width(), 32);
    EXPECT_DOUBLE_EQ(scaled.height(), 16);
    // A concrete texture is its own root, the end of any chain of sub-textures.
    EXPECT_EQ(scaled.root(), &scaled);
}

TEST_F(TextureTest, CompressedTextures) {
    start();
    // The sizes are logarithms, so 4 gives a width of 16. A scale of 0 is no usable factor and
    // comes out as 1.
    auto texture = Texture::fromAtfData(atfBytes(3, 4, 1), 0, true);
    EXPECT_DOUBLE_EQ(texture->scale(), 1);
    EXPECT_FALSE(texture->mipMapping()) << "one texture in the file";
    EXPECT_FALSE(texture->premultipliedAlpha());
    EXPECT_EQ(texture->format(), "compressed");
    EXPECT_EQ(lastTexture().width, 16);
    EXPECT_EQ(recording().uploads().size(), 1u);

    ConcreteTexture* received = nullptr;
    int calls = 0;
    // The callback runs from the event loop and not inside the factory, so the returned texture is
    // already assigned when it fires.
    auto async = Texture::fromAtfData(atfBytes(5, 3, 1), 1, true, [&](ConcreteTexture* t) {
        received = t;
        ++calls;
    });
    // Nothing has been pumped yet, so a call at this point would mean that the callback ran too
    // early.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(async->root()->dataUploaded()) << "counted as uploaded at once";
    testdisplay::pumpRuntime();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, async.get());

    // asynchronous without a callback
    async->root()->uploadAtfData(*atfBytes(5, 3, 1), 0, true);
    testdisplay::pumpRuntime();
    // Still 1: the callback of the first upload is not kept for a later one.
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureTest, FactoriesNeedAContext) {
    // The body never calls start(), so each factory must raise the error itself instead of using a
    // context that is not there.
    EXPECT_THROW(Texture::empty(4, 4), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromColor(4, 4), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromBitmapData(std::make_shared<BitmapData>(4, 4)), engine::errors::MissingContextError);
    EXPECT_THROW(Texture::fromAtfData(atfBytes(3, 2, 1)), engine::errors::MissingContextError);
}

TEST_F(TextureTest, EmbeddedAssetsMustBeBitmapsOrBytes) {
    start();
    // The asset is passed as a function that creates it; a Bitmap is unwrapped to its pixels, and
    // mipmaps are on by default.
    auto texture = Texture::fromEmbeddedAsset([] {
        return runtime::Value(std::make_shared<runtime::Bitmap>(std::make_shared<BitmapData>(4, 4)));
    });
    EXPECT_TRUE(texture->mipMapping());
    try {
        Texture::fromEmbeddedAsset([] { return runtime::Value(std::make_shared<runtime::Object>()); });
        // Fails the test when no exception comes; the catch clause would otherwise just be passed
        // over.
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid asset type: Object");
    }
}
