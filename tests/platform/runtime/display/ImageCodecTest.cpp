/*
 * Builds small images with libpng and libjpeg directly, hands the bytes to ImageCodec and checks
 * the size, transparency and pixels that come back. Decoding is therefore tested apart from
 * encodePng, which is used in the round trip alone. Two helpers take a good image and rewrite the
 * size in its header, giving oversized images without the cost of encoding one. The last test
 * feeds in foreign, cut, damaged and oversized bytes and expects a null bitmap with an error text.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"

using namespace runtime;

namespace {

// rgb must hold w * h * 3 bytes with no padding between rows, because the row stride of 0 passed
// below means tightly packed rows.
std::vector<uint8_t> pngFromRgb(int w, int h, const std::vector<uint8_t>& rgb) {
    png_image image;
    // Zeroing keeps stack garbage out of the flags and colour map fields; libpng also needs the
    // version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer this call stores the needed byte count in size and writes no image.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// Makes a w by h JPEG of one flat colour, where sample holds one value per component. A flat
// colour leaves the lossy step little to change, so callers can compare pixels within a small
// tolerance.
std::vector<uint8_t> jpeg(int w, int h, int components, const uint8_t* sample) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one with malloc. buffer and size are final after
    // jpeg_finish_compress, and this function then has to free the memory.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults are derived from in_color_space, so that field is set first. Quality is set
    // afterwards, since the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 98, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * components);
    for (int x = 0; x < w; ++x) std::memcpy(&row[static_cast<size_t>(x) * components], sample, components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Stores the high byte first, as PNG does: 5000 is 0x1388 and becomes 00 00 13 88.
void putBe32(uint8_t* p, uint32_t v) {
    p[0] = v >> 24; p[1] = v >> 16; p[2] = v >> 8; p[3] = v;
}

// A PNG whose header claims another size (with a correct checksum).
std::vector<uint8_t> pngClaiming(uint32_t w, uint32_t h) {
    auto png = pngFromRgb(1, 1, {1, 2, 3});
    // signature (8), IHDR length (4), "IHDR" (4), width, height ... CRC over type and data.
    EXPECT_EQ(std::memcmp(&png[12], "IHDR", 4), 0);
    putBe32(&png[16], w);
    putBe32(&png[20], h);
    const uint32_t length = be32(&png[8]);
    // IHDR has 13 data bytes, so its checksum sits at 16 + 13 = 29 and covers the 17 bytes from
    // offset 12. With the old checksum left in, the image could be refused for that reason and the
    // size limit would go untested.
    putBe32(&png[16 + length], static_cast<uint32_t>(crc32(0, &png[12], 4 + length)));
    return png;
}

// A JPEG whose frame header claims another size.
std::vector<uint8_t> jpegClaiming(uint16_t w, uint16_t h) {
    const uint8_t grey[3] = {100, 100, 100};
    auto j = jpeg(8, 8, 3, grey);
    // Starts behind the two-byte start marker; the bound keeps j[i + 8] inside the vector.
    for (size_t i = 2; i + 9 < j.size(); ++i) {
        if (j[i] == 0xFF && j[i + 1] == 0xC0) {  // baseline frame: length, precision, height, width
            // Height precedes width in the frame header, high byte first: 9000 is 0x2328 and is
            // stored as 23 28.
            j[i + 5] = h >> 8; j[i + 6] = h & 255;
            j[i + 7] = w >> 8; j[i + 8] = w & 255;
            return j;
        }
    }
    ADD_FAILURE() << "no frame header";
    return j;
}

}  // namespace

TEST(ImageCodec, PngRoundTripKeepsStraightColoursAndAlpha) {
    BitmapData b(3, 2, true, 0);
    const uint32_t colours[6] = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00000000, 0xFF123456, 0x40FFFFFF};
    // i counts row by row, so i = 4 lands at x = 1, y = 1.
    for (int i = 0; i < 6; ++i) b.setPixel32(i % 3, i / 3, colours[i]);
    for (const auto effort : {ImageCodec::PngEffort::Small, ImageCodec::PngEffort::Fast}) {
        SCOPED_TRACE(effort == ImageCodec::PngEffort::Fast ? "fast" : "small");
        const auto png = ImageCodec::encodePng(b, effort);
        EXPECT_EQ(ImageCodec::sniff(png.data(), png.size()), ImageCodec::Kind::Png);
        auto decoded = ImageCodec::decode(png.data(), png.size());
        ASSERT_TRUE(decoded) << decoded.error;
        ASSERT_EQ(decoded.bitmap->width(), 3);
        ASSERT_EQ(decoded.bitmap->height(), 2);
        EXPECT_TRUE(decoded.bitmap->transparent());
        // Compares the stored words, not getPixel32 results. The size asserts come first because
        // six words are read here.
        EXPECT_TRUE(std::equal(b.data(), b.data() + 6, decoded.bitmap->data()));
    }
}

TEST(ImageCodec, PngWithoutAlphaGivesAnOpaqueBitmap) {
    const auto png = pngFromRgb(2, 1, {10, 20, 30, 200, 100, 0});
    auto decoded = ImageCodec::decode(png.data(), png.size());
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_FALSE(decoded.bitmap->transparent());
    // 10, 20, 30 is 0A 14 1E in hex, and the missing alpha reads as FF.
    EXPECT_EQ(decoded.bitmap->getPixel32(0, 0), 0xFF0A141Eu);
    EXPECT_EQ(decoded.bitmap->getPixel32(1, 0), 0xFFC86400u);
}

TEST(ImageCodec, JpegDecodesToAnOpaqueBitmap) {
    struct Case {
        int components;
        uint8_t sample[4];
        uint32_t rgb;
    } cases[] = {{3, {200, 30, 40, 0}, 0xC81E28},
                 {1, {90, 0, 0, 0}, 0x5A5A5A},
                 // Adobe CMYK stores 255 for no ink: full magenta and yellow make red.
                 {4, {255, 0, 0, 255}, 0xFF0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        // jpeg() copies just c.components bytes, so the padding zeros in sample are never encoded.
        const auto j = jpeg(16, 8, c.components, c.sample);
        EXPECT_EQ(ImageCodec::sniff(j.data(), j.size()), ImageCodec::Kind::Jpeg);
        auto decoded = ImageCodec::decode(j.data(), j.size());
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.bitmap->width(), 16);
        EXPECT_EQ(decoded.bitmap->height(), 8);
        EXPECT_FALSE(decoded.bitmap->transparent());
        const uint32_t p = decoded.bitmap->getPixel32(7, 5);
        EXPECT_EQ(p >> 24, 0xFFu);
        // Compares red, green and blue in turn; 3 steps of 255 are allowed for compression loss.
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((p >> shift) & 255), static_cast<int>((c.rgb >> shift) & 255), 3);
    }
}

TEST(ImageCodec, RefusesWhatIsNotAWholeImageOfABitmapSize) {
    const uint8_t grey[3] = {128, 128, 128};
    const auto goodPng = pngFromRgb(8, 8, std::vector<uint8_t>(8 * 8 * 3, 77));
    const auto goodJpeg = jpeg(32, 32, 3, grey);
    auto corruptPng = goodPng;
    const auto idat = std::search(corruptPng.begin(), corruptPng.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, corruptPng.end());
    // Four type bytes and the two-byte zlib header come first, so index 6 is the first byte of
    // deflate data.
    idat[6] ^= 0xFF;  // inside the compressed pixels

    // errorPart needs to be just a piece of the error text. The two oversized PNGs differ in kind:
    // 8192 by 1 has a long side but few pixels, while 5000 by 5000 has shorter sides but
    // 25,000,000 pixels.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* errorPart;
    } cases[] = {
        {"empty", {}, "not a PNG or JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG"},
        {"png signature only", std::vector<uint8_t>(goodPng.begin(), goodPng.begin() + 8), "PNG"},
        {"png cut in half", std::vector<uint8_t>(goodPng.begin(), goodPng.begin() + goodPng.size() / 2), "PNG"},
        {"png damaged", corruptPng, "PNG"},
        {"png wider than a bitmap", pngClaiming(8192, 1), "larger than a bitmap"},
        {"png too many pixels", pngClaiming(5000, 5000), "larger than a bitmap"},
        {"jpeg start only", {0xFF, 0xD8, 0xFF}, "JPEG"},
        {"jpeg cut in half", std::vector<uint8_t>(goodJpeg.begin(), goodJpeg.begin() + goodJpeg.size() / 2), "JPEG"},
        {"jpeg too large", jpegClaiming(9000, 9000), "larger than a bitmap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = ImageCodec::decode(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(decoded);
        EXPECT_EQ(decoded.bitmap, nullptr);
        EXPECT_NE(decoded.error.find(c.errorPart), std::string::npos) << decoded.error;
    }
    EXPECT_FALSE(ImageCodec::decode(nullptr, 0));
}
