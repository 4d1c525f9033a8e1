/*
 * Checks the decoding of compressed textures at two levels: single DXT1, DXT5 and ETC1 blocks
 * against colours worked out by hand, then whole files built in memory. AtfFile turns a few fields
 * into file bytes, and the decoder tests vary those fields to reach both header forms, mip levels,
 * cube maps and the choice of block family. The same builder produces most of the malformed files,
 * each of which must be refused with a message that names its problem. No graphics context is
 * needed, and colours are compared exactly.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"

using namespace runtime;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes compressed texture files: a header, then for each face and level one
// length-prefixed block image per GPU family (DXT, PVRTC, ETC1 and, from version 3
// of the extended header, ETC2).
struct AtfFile {
    // Selects the longer header, which carries a version and uses 4-byte block lengths instead of
    // 3-byte ones. The version is written only in that form.
    bool extended = false;
    int version = 3;
    // The low bits are the format code and 0x80 marks a cube map, so 0x83 is a cube map of format
    // 3.
    uint8_t format = 3;
    // Sides are stored as powers of two, so 3 means 8 texels. The count is independent of the
    // number of entries in levels, which lets a test declare levels that it does not supply.
    uint8_t log2w = 3, log2h = 3, count = 1;
    struct Level {
        Bytes dxt, pvrtc, etc1, etc2;
    };
    // With several faces, all levels of face 0 come first, then those of face 1, and so on.
    std::vector<Level> levels;  // face-major

    Bytes bytes() const {
        Bytes out = {'A', 'T', 'F'};
        if (extended) {
            // The extended form is marked by 0xFF in the seventh byte, where the short form has
            // its format. The headers come to 16 and 10 bytes; the cut-off cases below depend on
            // these sizes.
            out.insert(out.end(), {0, 0, 0, 0xFF, static_cast<uint8_t>(version), 0, 0, 0, 0});
        } else {
            out.insert(out.end(), {0, 0, 0});
        }
        out.insert(out.end(), {format, log2w, log2h, count});
        const size_t lengthBytes = extended ? 4 : 3;
        auto put = [&](const Bytes& block) {
            // Lengths are written with the highest byte first: 32 bytes of data in a short file
            // give 00 00 20. Testing i before the decrement ends the loop at zero without trouble
            // from the unsigned type.
            for (size_t i = lengthBytes; i-- > 0;) out.push_back(static_cast<uint8_t>(block.size() >> (8 * i)));
            out.insert(out.end(), block.begin(), block.end());
        };
        for (const Level& l : levels) {
            // An empty family still writes its zero length, since the reader finds the next block
            // image only by stepping over the previous one.
            put(l.dxt);
            put(l.pvrtc);
            put(l.etc1);
            if (extended && version >= 3) put(l.etc2);
        }
        return out;
    }
};

Bytes repeat(const Bytes& block, size_t times) {
    Bytes out;
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
    return out;
}

// Red and blue end points; rows use index 0, 1, 2 and 3 in turn.
const Bytes DXT1_FOUR = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
// The end points are 0xF800 and 0x001F, and the row bytes 00, 55, AA and FF repeat one index four
// times. Index 2 is two thirds red and one third blue, 170 and 85, or 0xAA and 0x55; index 3 is
// the reverse.
const std::array<uint32_t, 4> DXT1_FOUR_ROWS = {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};

std::array<uint32_t, 16> decode1(const Bytes& b) {
    std::array<uint32_t, 16> out{};
    decodeDxt1Block(b.data(), out.data());
    return out;
}

// ETC1 block from its fields; `index(x, y)` gives the 2-bit pixel index.
template <class F>
Bytes etc1(bool diff, bool flip, uint64_t colourBits, int table1, int table2, F index) {
    // The 24 colour bits fill the top three bytes, followed by the two table numbers and the two
    // mode flags in the fourth.
    uint64_t bits = colourBits << 40;
    bits |= static_cast<uint64_t>(table1) << 37 | static_cast<uint64_t>(table2) << 34;
    bits |= static_cast<uint64_t>(diff) << 33 | static_cast<uint64_t>(flip) << 32;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // Pixels are numbered down the columns, and each index is split between two 16-bit
            // halves. Pixel (1, 2) has k = 6, so index 3 sets bits 22 and 6.
            const int k = x * 4 + y, idx = index(x, y);
            bits |= static_cast<uint64_t>(idx >> 1) << (16 + k) | static_cast<uint64_t>(idx & 1) << k;
        }
    Bytes out(8);
    // The block is stored with its highest byte first, unlike the little-endian DXT end points.
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    return out;
}

// Returns the message of a refused file. A file that decodes has no message to give, so the prefix
// check in the malformed-file test then fails.
std::string errorOf(const Bytes& file) {
    try {
        AtfDecoder::decode(file.data(), file.size());
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(AtfBlocks, Dxt1FourColourAndThreeColourBlocks) {
    auto four = decode1(DXT1_FOUR);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(four[i], DXT1_FOUR_ROWS[i / 4]) << i;

    // First end point not above the second: half-way colour and transparent black.
    auto three = decode1({0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4});  // indices 0,1,2,3 per row
    // 0xE4 is 11 10 01 00 in binary, and the lowest two bits belong to the leftmost pixel. The
    // half-way colour is (255 + 0) / 2, rounded up to 128.
    EXPECT_EQ(three[0], 0xFF0000FFu);
    EXPECT_EQ(three[1], 0xFFFF0000u);
    EXPECT_EQ(three[2], 0xFF800080u);
    EXPECT_EQ(three[3], 0x00000000u);

    // 5- and 6-bit channels widen by repeating their top bits.
    auto grey = decode1({0x10, 0x84, 0x00, 0x00, 0, 0, 0, 0});
    // The end point 0x8410 has 16 in the 5-bit channels and 32 in the 6-bit one. They widen to 128
    // + 4 = 0x84 and 128 + 2 = 0x82.
    EXPECT_EQ(grey[5], 0xFF848284u);
}

TEST(AtfBlocks, Dxt5AlphaModesAndFourColourPart) {
    // Alpha end points 0 and 255: six steps plus 0 and 255; pixel i uses index i % 8.
    uint64_t alphaBits = 0;
    // The 16 indices of 3 bits make 48 bits, stored lowest byte first in the six bytes after the
    // end points.
    for (int i = 0; i < 16; ++i) alphaBits |= static_cast<uint64_t>(i % 8) << (3 * i);
    Bytes block = {0, 255};
    for (int i = 0; i < 6; ++i) block.push_back(static_cast<uint8_t>(alphaBits >> (8 * i)));
    // Colour end points in the order that would mean three colours in DXT1; index 3 everywhere.
    block.insert(block.end(), {0x1F, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF});
    uint32_t out[16];
    decodeDxt5Block(block.data(), out);
    // With the first end point not above the second, indices 2 to 5 step by fifths, 255 / 5 = 51
    // at a time, while 6 and 7 are fixed at 0 and 255.
    const uint32_t alphas[8] = {0, 255, 51, 102, 153, 204, 0, 255};
    // Index 3 gives one third blue and two thirds red. DXT5 colours always use four-colour mode,
    // so the order of the end points must not turn this into transparent black.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], (alphas[i % 8] << 24) | 0xAA0055u) << i;

    // End points 200 and 60: eight alphas.
    Bytes eight = {200, 60, 0b00111010, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};  // pixel 0: 2, pixel 1: 7
    decodeDxt5Block(eight.data(), out);
    // Index 2 weighs the end points 6 to 1 and index 7 weighs them 1 to 6. Adding 3 before
    // dividing by 7 rounds to nearest: 1263 / 7 gives 180 and 563 / 7 gives 80.
    EXPECT_EQ(out[0] >> 24, (6u * 200 + 60 + 3) / 7);
    EXPECT_EQ(out[1] >> 24, (200u + 6 * 60 + 3) / 7);
    EXPECT_EQ(out[2], 0xC8FFFFFFu);
}

TEST(AtfBlocks, Etc1IndividualAndDifferentialModes) {
    // Individual: left half base 8 (136) with table 0, right half base 4 (68) with table 7.
    auto individual = etc1(false, false, 0x848484, 0, 7,
                           [](int x, int y) { return (x * 4 + y) % 4; });
    uint32_t out[16];
    decodeEtc1Block(individual.data(), out);
    // In index order: small step, large step, then both negated. On the right, 68 + 183 = 251
    // still fits, while 68 - 47 = 21 and 68 - 183 clamps to 0.
    const int small[4] = {2, 8, -2, -8}, large[4] = {47, 183, -47, -183};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int k = x * 4 + y;
            const int v = std::clamp(x < 2 ? 136 + small[k % 4] : 68 + large[k % 4], 0, 255);
            // Multiplying by 0x010101 copies the grey value into all three channels.
            EXPECT_EQ(out[y * 4 + x], 0xFF000000u | v * 0x010101u) << x << "," << y;
        }

    // Differential, flipped: top base 16 (132), bottom 16 - 1 (123); all index 0 (+2).
    const uint64_t colour = (16u << 3 | 7u) * 0x010101u;  // 5-bit base, 3-bit delta -1 per channel
    auto differential = etc1(true, true, colour, 0, 0, [](int, int) { return 0; });
    decodeEtc1Block(differential.data(), out);
    EXPECT_EQ(out[0], 0xFF868686u);
    EXPECT_EQ(out[15], 0xFF7D7D7Du);
}

TEST(AtfDecoder, ShortHeaderDxt1SingleLevel) {
    AtfFile f;
    f.format = 3;
    f.log2w = 3;
    f.log2h = 2;  // 8 x 4: two blocks
    f.levels = {{repeat(DXT1_FOUR, 2), {}, {}, {}}};
    const Bytes file = f.bytes();
    AtfImage img = AtfDecoder::decode(file.data(), file.size());
    EXPECT_EQ(img.format, "compressed");
    EXPECT_EQ(img.blockFormat, "dxt1");
    EXPECT_EQ(img.width, 8);
    EXPECT_EQ(img.height, 4);
    EXPECT_EQ(img.numTextures, 1);
    EXPECT_FALSE(img.cubeMap);
    ASSERT_EQ(img.levels.size(), 1u);
    ASSERT_EQ(img.levels[0].size(), 32u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(img.levels[0][y * 8 + x], DXT1_FOUR_ROWS[y]);
}

TEST(AtfDecoder, ExtendedHeaderDxt1AllLevelsFromAByteArrayOffset) {
    AtfFile f;
    f.extended = true;
    f.version = 3;
    f.count = 4;  // 8x8, 4x4, 2x2, 1x1
    // The stray bytes in the second and fourth slots are not valid block images. The decoder must
    // step over them by their lengths to find the next level.
    f.levels = {{repeat(DXT1_FOUR, 4), {9, 9}, {}, {}},
                {DXT1_FOUR, {}, {}, {}},
                {DXT1_FOUR, {}, {}, {}},
                {DXT1_FOUR, {}, {}, {1, 2, 3}}};
    ByteArray bytes;
    bytes.writeUTFBytes("xy");
    const Bytes file = f.bytes();
    bytes.writeRaw(file.data(), file.size());
    // The file starts after the two bytes of text, so positions inside it must be counted from the
    // offset.
    AtfImage img = AtfDecoder::decode(bytes, 2);
    ASSERT_EQ(img.levels.size(), 4u);
    const int sides[4] = {8, 4, 2, 1};
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(img.levelWidth(l), sides[l]);
        EXPECT_EQ(img.levelHeight(l), sides[l]);
        // The 2 x 2 and 1 x 1 levels are stored as whole 4 x 4 blocks but must come out cropped to
        // their real size.
        ASSERT_EQ(img.level(0, l).size(), static_cast<size_t>(sides[l] * sides[l]));
    }
    EXPECT_EQ(img.level(0, 0)[7 * 8 + 7], DXT1_FOUR_ROWS[3]);
    EXPECT_EQ(img.level(0, 2)[1 * 2 + 0], DXT1_FOUR_ROWS[1]);  // top-left corner of the block
    EXPECT_EQ(img.level(0, 3)[0], DXT1_FOUR_ROWS[0]);
}

TEST(AtfDecoder, Dxt5LevelsAndEtc1Fallback) {
    Bytes dxt5 = {255, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0};  // opaque white
    AtfFile alpha;
    alpha.format = 5;
    alpha.log2w = 3;
    alpha.log2h = 3;
    alpha.count = 2;
    alpha.levels = {{repeat(dxt5, 4), {}, {}, {}}, {dxt5, {}, {}, {}}};
    const Bytes a = alpha.bytes();
    AtfImage img = AtfDecoder::decode(a.data(), a.size());
    EXPECT_EQ(img.format, "compressedAlpha");
    EXPECT_EQ(img.blockFormat, "dxt5");
    ASSERT_EQ(img.levels.size(), 2u);
    EXPECT_EQ(img.level(0, 1)[15], 0xFFFFFFFFu);

    // Red is 0xFF and blue 0xF0, so the left half has base 15 in both, which widens to 255; green
    // has base 0. Without DXT data, the decoder must pass over the PVRTC bytes and use this block.
    const Bytes etcBlock = etc1(false, false, 0xFF00F0, 0, 0, [](int, int) { return 0; });
    AtfFile etc;
    etc.format = 3;
    etc.log2w = 2;
    etc.log2h = 2;
    etc.levels = {{{}, {7, 7, 7}, etcBlock, {}}};
    const Bytes e = etc.bytes();
    img = AtfDecoder::decode(e.data(), e.size());
    EXPECT_EQ(img.blockFormat, "etc1");
    EXPECT_EQ(img.levels[0][0], 0xFFFF02FFu);  // red and blue 255 + 2 clamp, green 0 + 2
}

TEST(AtfDecoder, CubeMapHasSixFacesOfEveryLevel) {
    AtfFile f;
    f.format = 0x83;
    f.log2w = 2;
    f.log2h = 2;
    f.count = 1;
    for (int face = 0; face < 6; ++face) f.levels.push_back({DXT1_FOUR, {}, {}, {}});
    const Bytes file = f.bytes();
    AtfImage img = AtfDecoder::decode(file.data(), file.size());
    EXPECT_TRUE(img.cubeMap);
    EXPECT_EQ(img.formatCode, 3);
    EXPECT_EQ(img.levels.size(), 6u);
    // Texel 12 is the start of the fourth row; reading it from face 5 shows that the last face is
    // reached.
    EXPECT_EQ(img.level(5, 0)[12], DXT1_FOUR_ROWS[3]);
}

TEST(AtfDecoder, RefusesMalformedFilesWithAClearMessage) {
    // Fills in a correct 8 x 8 level of four blocks unless the case brought its own, so that
    // header cases fail for the header and not for missing data.
    auto dxt8x8 = [](AtfFile f) {
        if (f.levels.empty()) f.levels = {{repeat(DXT1_FOUR, 4), {}, {}, {}}};
        return f.bytes();
    };
    AtfFile base;
    Bytes valid = dxt8x8(base);
    // Starts from a fresh copy of the valid file each time, so one case's change cannot leak into
    // the next.
    auto with = [&](auto change) {
        AtfFile f = base;
        change(f);
        return dxt8x8(f);
    };
    // The valid file is 51 bytes: a header of 10, a length and 32 bytes of DXT, then two zero
    // lengths. Cutting 10 bytes therefore ends inside the block, and keeping 11 leaves one byte of
    // the first length. An 8 x 8 image has only the sizes 8, 4, 2 and 1, so five levels are too
    // many. The last case has DXT at level 0 but only ETC1 at level 1: the family chosen first
    // must hold throughout.
    struct Case {
        const char* name;
        Bytes file;
        const char* errorPart;
    } cases[] = {
        {"lower-case signature", {'a', 't', 'f', 0, 0, 0, 3, 3, 3, 1}, "signature"},
        {"signature only", {'A', 'T', 'F'}, "header is cut off"},
        {"two bytes", {'A', 'T'}, "signature"},
        {"extended header cut off", {'A', 'T', 'F', 0, 0, 0, 0xFF, 3, 0, 0, 0, 0, 3}, "header is cut off"},
        {"unknown format code", with([](AtfFile& f) { f.format = 6; }), "unknown format code 6"},
        {"packed images", with([](AtfFile& f) { f.format = 2; }), "JPEG-XR"},
        {"uncompressed images", with([](AtfFile& f) { f.format = 1; }), "JPEG-XR"},
        {"width too large", with([](AtfFile& f) { f.log2w = 13; }), "exceeds 4096"},
        {"height far too large", with([](AtfFile& f) { f.log2h = 31; }), "exceeds 4096"},
        {"no levels", with([](AtfFile& f) { f.count = 0; }), "0 levels"},
        {"more levels than sizes", with([](AtfFile& f) { f.count = 5; }), "5 levels"},
        {"non-square cube map", with([](AtfFile& f) { f.format = 0x83; f.log2h = 2; }), "square"},
        {"data cut inside a block", Bytes(valid.begin(), valid.end() - 10), "runs past the end"},
        {"data cut inside a length", Bytes(valid.begin(), valid.begin() + 11), "inside a block length"},
        {"missing later levels", with([](AtfFile& f) { f.count = 2; }), "inside a block length"},
        {"wrong block size", with([](AtfFile& f) { f.levels = {{repeat(DXT1_FOUR, 3), {}, {}, {}}}; }),
         "instead of 32"},
        {"pvrtc only", with([](AtfFile& f) { f.levels = {{{}, Bytes(32, 1), {}, {}}}; }), "PVRTC"},
        {"no data at all", with([](AtfFile& f) { f.levels = {{{}, {}, {}, {}}}; }), "no image data"},
        {"alpha without dxt5",
         with([](AtfFile& f) { f.format = 5; f.levels = {{{}, {}, repeat(DXT1_FOUR, 4), {}}}; }), "no DXT5"},
        {"family missing in a later level",
         with([](AtfFile& f) { f.count = 2; f.levels = {{repeat(DXT1_FOUR, 4), {}, {}, {}}, {{}, {}, DXT1_FOUR, {}}}; }),
         "level 1 holds 0 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = errorOf(c.file);
        // A search limited to position 0 requires the common prefix at the very start; the next
        // check then looks for the specific reason.
        EXPECT_EQ(error.rfind("Invalid ATF data: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }

    ByteArray bytes(valid);
    // An offset beyond the end of the data must be refused before any byte is read, even though
    // the file itself is valid.
    EXPECT_THROW(AtfDecoder::decode(bytes, valid.size() + 1), Error);
}
