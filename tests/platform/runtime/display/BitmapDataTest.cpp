/*
 * Checks a bitmap that stores premultiplied ARGB but takes and returns straight ARGB. The tests
 * write with setPixel32, fillRect, copyPixels, setPixels or draw and then read back in one of two
 * ways: data() shows the stored words, getPixel32 the converted ones. Small bitmaps with distinct
 * colours make a misplaced or wrongly blended pixel visible. The later tests cover sampling
 * through a matrix, drawing a bitmap into itself, disposal and cloning.
 */
#include <gtest/gtest.h>

#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"

using namespace runtime;

namespace {

// FAIL returns from this helper only, so the calling test goes on to its next check. An exception
// of another type is not caught here and fails the test.
void expectInvalid(const std::function<void()>& f) {
    try {
        f();
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Error #2015: Invalid BitmapData.");
        EXPECT_EQ(e.errorID(), 2015);
    }
}

// Straight ARGB of every pixel, row by row.
std::vector<uint32_t> pixels32(const BitmapData& b) {
    std::vector<uint32_t> out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) out.push_back(b.getPixel32(x, y));
    return out;
}

}  // namespace

TEST(BitmapData, RefusesSizesOutsideTheLimits) {
    // The limits apply to each side and to the area. 8191 x 2048 is 16,775,168 pixels and passes,
    // while 4096 x 4096 is 16,777,216 and fails although both sides are allowed.
    struct Case {
        int32_t w, h;
        bool valid;
    } cases[] = {
        {1, 1, true},       {8191, 1, true},  {8191, 2048, true}, {0, 5, false},
        {5, -1, false},     {8192, 1, false}, {1, 8192, false},   {4096, 4096, false},  // one pixel over the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(BitmapData::validSize(c.w, c.h), c.valid);
        if (!c.valid) expectInvalid([&] { BitmapData b(c.w, c.h); });
    }
    BitmapData b(8191, 1);
    EXPECT_EQ(b.width(), 8191);
    EXPECT_EQ(b.height(), 1);
}

TEST(BitmapData, StoresPremultipliedAndReadsStraight) {
    BitmapData b(2, 1, true, 0x80FF0000);
    // Red is scaled by alpha: 255 * 128 / 255 = 128, or 0x80. Reading divides it out again, 128 *
    // 255 / 128 = 255, so the caller gets back 0xFF.
    EXPECT_EQ(b.data()[0], 0x80800000u);
    EXPECT_EQ(b.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(b.getPixel(0, 0), 0xFF0000u);
    b.setPixel32(1, 0, 0x00123456);  // fully transparent keeps no colour
    EXPECT_EQ(b.data()[1], 0u);
    EXPECT_EQ(b.getPixel32(1, 0), 0u);
    b.setPixel32(5, 5, 0xFFFFFFFF);  // outside: ignored
    // Reading outside the bitmap gives 0 rather than an error.
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);

    BitmapData opaque(1, 1, false, 0x00336699);  // an opaque bitmap ignores alpha
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF336699u);
    opaque.setPixel32(0, 0, 0x10ABCDEF);
    EXPECT_EQ(opaque.data()[0], 0xFFABCDEFu);
}

TEST(BitmapData, FillRectReplacesTheClippedRectangle) {
    BitmapData b(4, 3, true, 0xFF000000);
    // Clipping leaves columns 2 and 3 of rows 1 and 2. The second rectangle ends before x = 1 and
    // y = 1, so it touches the top left pixel alone. The translucent white is stored as given, not
    // blended with the black.
    b.fillRect(Rectangle(2, 1, 10, 10), 0x40FFFFFF);
    b.fillRect(Rectangle(-5, -5, 6, 6), 0xFF00FF00);
    const uint32_t k = 0xFF000000, g = 0xFF00FF00, w = 0x40FFFFFF;
    EXPECT_EQ(pixels32(b), (std::vector<uint32_t>{g, k, k, k,  //
                                                  k, k, w, w,  //
                                                  k, k, w, w}));
}

TEST(BitmapData, CopyPixelsReplacesOrMergesAndClips) {
    BitmapData src(2, 2, true, 0);
    src.setPixel32(0, 0, 0xFFFF0000);
    src.setPixel32(1, 0, 0x80000000);
    src.setPixel32(0, 1, 0x00000000);
    src.setPixel32(1, 1, 0xFF0000FF);

    BitmapData replace(3, 3, true, 0xFFFFFFFF);
    replace.copyPixels(src, src.rect(), Point(1, 1));
    EXPECT_EQ(replace.getPixel32(1, 1), 0xFFFF0000u);
    EXPECT_EQ(replace.getPixel32(2, 1), 0x80000000u);  // alpha copied, not blended
    EXPECT_EQ(replace.getPixel32(1, 2), 0u);
    EXPECT_EQ(replace.getPixel32(0, 0), 0xFFFFFFFFu);

    BitmapData merged(3, 3, true, 0xFFFFFFFF);
    merged.copyPixels(src, src.rect(), Point(1, 1), true);
    // Alpha 128 leaves 127/255 of the white, so each colour is 0 + 127 = 0x7F and alpha is 128 +
    // 127 = 255.
    EXPECT_EQ(merged.getPixel32(2, 1), 0xFF7F7F7Fu);  // half black over white
    EXPECT_EQ(merged.getPixel32(1, 2), 0xFFFFFFFFu);  // transparent leaves the destination

    BitmapData opaque(2, 2, false, 0xFFFFFFFF);
    opaque.copyPixels(src, src.rect(), Point(0, 0));
    // Index 1 received the source pixel with alpha 0x80, so this shows that the copy forces alpha
    // to full in an opaque target.
    EXPECT_EQ(opaque.data()[1] >> 24, 0xFFu);  // stays opaque

    // Negative destination and a source rectangle sticking out of the source.
    BitmapData clipped(2, 2, true, 0);
    // The source rectangle shrinks to 2 x 2, and the offset pushes its first row and column off
    // the target. Only the blue pixel at (1, 1) lands, at (0, 0).
    clipped.copyPixels(src, Rectangle(0, 0, 5, 5), Point(-1, -1));
    EXPECT_EQ(pixels32(clipped), (std::vector<uint32_t>{0xFF0000FF, 0, 0, 0}));
}

TEST(BitmapData, CopyPixelsWithinOneBitmapReadsTheOriginal) {
    BitmapData b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) b.setPixel32(x, 0, 0xFF000000u | static_cast<uint32_t>(x + 1));
    // Source and target overlap by two pixels. Copying left to right in place would spread the
    // first pixel and give 1, 1, 1, 1 instead of 1, 1, 2, 3.
    b.copyPixels(b, Rectangle(0, 0, 3, 1), Point(1, 0));
    EXPECT_EQ(pixels32(b), (std::vector<uint32_t>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003}));
}

TEST(BitmapData, SetPixelsPremultipliesAndGetPixelsRoundTrips) {
    ByteArray in;
    const uint32_t words[] = {0xFFFF0000, 0x80FF8000, 0x00FFFFFF, 0xFF0000FF};
    for (uint32_t w : words) in.writeUnsignedInt(w);
    in.setPosition(0);
    BitmapData b(3, 3, true, 0);
    b.setPixels(Rectangle(1, 1, 2, 2), in);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    // Index 1 * 3 + 2 is pixel (2, 1), the second word read. Its green becomes 128 * 128 / 255,
    // about 64 or 0x40. Reading back gives 64 * 255 / 128 = 127.5, which must round up to return
    // the original 0x80.
    EXPECT_EQ(b.data()[1 * 3 + 2], 0x80804000u);
    EXPECT_EQ(b.getPixel32(2, 1), 0x80FF8000u);
    EXPECT_EQ(b.getPixel32(1, 2), 0u);

    auto out = b.getPixels(Rectangle(1, 1, 2, 2));
    // The returned array is already rewound, so a caller can read it without setting the position.
    // Four pixels of four bytes make the 16.
    EXPECT_EQ(out->position(), 0u);
    ASSERT_EQ(out->length(), 16u);
    for (uint32_t w : {0xFFFF0000u, 0x80FF8000u, 0u, 0xFF0000FFu}) EXPECT_EQ(out->readUnsignedInt(), w);
}

TEST(BitmapData, SetPixelsWritesWhatItCanThenRaisesEof) {
    ByteArray in;
    in.writeUnsignedInt(0xFF112233);
    in.writeByte(1);
    in.setPosition(0);
    BitmapData b(2, 1, true, 0);
    // Five bytes hold one whole pixel and a quarter of the next. The first stays written after the
    // throw, and the incomplete one leaves its target untouched.
    EXPECT_THROW(b.setPixels(b.rect(), in), EOFError);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(b.getPixel32(1, 0), 0u);
}

TEST(BitmapData, DrawPlacesABitmapThroughTheMatrix) {
    BitmapData src(2, 2, true, 0);
    src.setPixel32(0, 0, 0xFFFF0000);
    src.setPixel32(1, 0, 0xFF00FF00);
    src.setPixel32(0, 1, 0xFF0000FF);
    src.setPixel32(1, 1, 0x80000000);

    // Scale 2 and move by (1, 0), nearest sampling.
    BitmapData dst(5, 4, true, 0xFFFFFFFF);
    // A source column x covers target columns 2x + 1 and 2x + 2, so column 0 of the target gets
    // nothing and stays white. H is the half-transparent black blended over that white.
    Matrix m(2, 0, 0, 2, 1, 0);
    dst.draw(src, &m);
    const uint32_t W = 0xFFFFFFFF, R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, H = 0xFF7F7F7F;
    EXPECT_EQ(pixels32(dst), (std::vector<uint32_t>{W, R, R, G, G,  //
                                                    W, R, R, G, G,  //
                                                    W, B, B, H, H,  //
                                                    W, B, B, H, H}));

    // A clip rectangle keeps everything outside it.
    BitmapData clipped(4, 4, true, 0);
    Matrix twice(2, 0, 0, 2, 0, 0);
    // The clip is in target coordinates and covers columns and rows 1 and 2. Pixel (3, 3) would
    // receive the same source pixel as (2, 2) but lies outside, so it stays 0.
    Rectangle clip(1, 1, 2, 2);
    clipped.draw(src, &twice, &clip);
    EXPECT_EQ(clipped.getPixel32(0, 0), 0u);
    EXPECT_EQ(clipped.getPixel32(1, 1), R);
    EXPECT_EQ(clipped.getPixel32(2, 2), 0x80000000u);
    EXPECT_EQ(clipped.getPixel32(3, 3), 0u);
}

TEST(BitmapData, SmoothedHalvingAveragesEachTwoByTwo) {
    // The mipmap step: every level drawn at scale 0.5 with smoothing.
    BitmapData src(4, 2, true, 0);
    const uint32_t quad[4] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0x00000000};
    for (int i = 0; i < 4; ++i) src.setPixel32(i % 2, i / 2, quad[i]);
    // The right half is a uniform grey, so its average must equal the grey itself; any colour
    // leaking in from the left quad would change it.
    for (int i = 0; i < 4; ++i) src.setPixel32(2 + i % 2, i / 2, 0xFF404040);
    BitmapData dst(2, 1, true, 0);
    Matrix half(0.5, 0, 0, 0.5, 0, 0);
    dst.draw(src, &half, nullptr, true);
    // Premultiplied mean of red, blue, green and nothing: alpha 191, each colour 64.
    EXPECT_EQ(dst.data()[0], 0xBF404040u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0xFF404040u);

    // Without smoothing the same draw picks one source pixel.
    BitmapData nearest(2, 1, true, 0);
    nearest.draw(src, &half);
    // The centre of target pixel 0 maps to 1.0 in the source, which falls in pixel (1, 1), the
    // transparent one of the quad.
    EXPECT_EQ(nearest.getPixel32(0, 0), 0u);
}

TEST(BitmapData, SmoothedDrawAtIdentityCopiesExactlyAndBlendsOver) {
    BitmapData src(3, 3, true, 0);
    for (int i = 0; i < 9; ++i) src.setPixel32(i % 3, i / 3, 0xFF000000u | static_cast<uint32_t>(i * 20));
    src.setPixel32(1, 1, 0x80FFFFFF);
    BitmapData dst(3, 3, true, 0xFF000000);
    // A null matrix means identity. Samples then fall on pixel centres, so smoothing must mix in
    // no neighbours: the last pixel stays 8 * 20 = 160, or 0xA0.
    dst.draw(src, nullptr, nullptr, true);
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFF0000A0u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFF808080u);  // half white over black
}

TEST(BitmapData, DrawIntoItselfAndThroughABitmap) {
    BitmapData b(2, 1, true, 0);
    b.setPixel32(0, 0, 0xFF112233);
    Matrix shift(1, 0, 0, 1, 1, 0);
    b.draw(b, &shift);
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF112233u);

    auto data = std::make_shared<BitmapData>(1, 1, true, 0xFFABCDEF);
    Bitmap bitmap(data);
    bitmap.setX(50);  // the display object's own place is not used by draw
    BitmapData dst(2, 1, true, 0);
    // Only the matrix places the source. If the x of 50 were added, the pixel would miss the
    // two-pixel target and (1, 0) would stay 0.
    dst.draw(bitmap, &shift);
    EXPECT_EQ(dst.getPixel32(0, 0), 0u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0xFFABCDEFu);
}

TEST(BitmapData, DisposedBitmapRefusesEveryOperation) {
    auto b = std::make_shared<BitmapData>(2, 2);
    auto other = std::make_shared<BitmapData>(2, 2);
    b->dispose();
    EXPECT_TRUE(b->disposed());
    EXPECT_EQ(b->data(), nullptr);
    EXPECT_EQ(b->width(), 0);
    ByteArray bytes;
    // Width is now 0, so a bounds test done first would return 0 quietly; the check for disposal
    // has to come before it.
    expectInvalid([&] { b->getPixel32(0, 0); });
    expectInvalid([&] { b->fillRect(Rectangle(0, 0, 1, 1), 0); });
    // The byte array is empty, so the expected error also shows that disposal is checked before
    // reading, which would raise EOFError.
    expectInvalid([&] { b->setPixels(Rectangle(0, 0, 1, 1), bytes); });
    // Here the target is live and only the source is disposed; both ends of a copy or draw are
    // checked.
    expectInvalid([&] { other->copyPixels(*b, Rectangle(0, 0, 1, 1), Point()); });
    expectInvalid([&] { other->draw(*b); });
    expectInvalid([&] { b->clone(); });
}

TEST(BitmapData, CloneIsIndependent) {
    BitmapData b(1, 1, false, 0xFF010203);
    auto c = b.clone();
    // Writing to the clone must leave b unchanged, so the two cannot share pixel storage. The
    // opaque flag and the size carry over.
    c->setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF010203u);
    EXPECT_FALSE(c->transparent());
    EXPECT_EQ(c->rect(), Rectangle(0, 0, 1, 1));
}
