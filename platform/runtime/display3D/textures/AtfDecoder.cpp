/*
 * Turns ATF bytes into a map of block images and, on request, into 32-bit pixels. read() checks
 * the header, the limits and every length prefix, and yields an AtfLayout of offsets into the
 * caller's bytes, so those bytes must outlive the layout. decode() picks one block family from
 * that layout, checks the size of every level and then runs a 4 x 4 block decoder over each. Bad
 * input leaves through fail(), which throws, so code after a check can rely on it.
 */
#include "platform/runtime/display3D/textures/AtfDecoder.h"

#include <algorithm>
#include <array>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display/PixelMath.h"

namespace runtime {

namespace {

[[noreturn]] void fail(const std::string& why) { throw Error("Invalid ATF data: " + why); }

// Widens 5- and 6-bit channels by repeating their top bits below, so 0 stays 0 and the maximum
// becomes 255. A 5-bit 16 gives 128 | 4 = 132, and 31 gives 248 | 7 = 255.
uint32_t rgb565(uint32_t c) {
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return pixel::pack(255, (r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

// Weighted mix of two opaque colours, (wa * a + wb * b) / (wa + wb) rounded.
uint32_t mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb) {
    const uint32_t n = wa + wb;
    // Adding n / 2 before the division rounds to nearest. Channels 255 and 0 with weights 2 and 1
    // give (510 + 1) / 3 = 170.
    auto ch = [&](int s) { return ((((a >> s) & 255) * wa + ((b >> s) & 255) * wb) + n / 2) / n; };
    return pixel::pack(255, ch(16), ch(8), ch(0));
}

// Decodes the 8-byte colour part shared by DXT1 and DXT5: two little-endian 565 colours, then
// sixteen 2-bit palette indices.
void colourBlock(const uint8_t* block, bool allowTransparent, uint32_t out[16]) {
    const uint32_t c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    uint32_t palette[4] = {rgb565(c0), rgb565(c1), 0, 0};
    // The order of the two stored colours selects the palette: c0 > c1 means four opaque colours,
    // otherwise three plus transparent black. The test uses the raw 16-bit values, and DXT5
    // callers switch it off with allowTransparent.
    if (c0 > c1 || !allowTransparent) {
        palette[2] = mix(palette[0], palette[1], 2, 1);
        palette[3] = mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = mix(palette[0], palette[1], 1, 1);
        palette[3] = 0;  // transparent black
    }
    // The cast matters for the last byte: without it, block[7] would be shifted as a signed int
    // into the sign bit. Pixel 0 sits in the lowest two bits.
    const uint32_t bits = block[4] | (block[5] << 8) | (block[6] << 16) | (static_cast<uint32_t>(block[7]) << 24);
    for (int i = 0; i < 16; ++i) out[i] = palette[(bits >> (2 * i)) & 3];
}

using Family = AtfLayout::Family;
using Span = AtfLayout::Span;
constexpr Family DXT = AtfLayout::DXT, PVRTC = AtfLayout::PVRTC, ETC1 = AtfLayout::ETC1, ETC2 = AtfLayout::ETC2;

// Bytes of a block image of w x h pixels with `blockBytes` per 4 x 4 block.
size_t blockImageSize(int w, int h, size_t blockBytes) {
    // Rounds each side up to whole blocks, so an 8 x 2 level at 8 bytes per block takes 2 * 1 * 8
    // = 16 bytes and a 1 x 1 level still takes a full block.
    return static_cast<size_t>((w + 3) / 4) * static_cast<size_t>((h + 3) / 4) * blockBytes;
}

using BlockDecoder = void (*)(const uint8_t*, uint32_t*);

void decodeDxt1(const uint8_t* b, uint32_t* out) { decodeDxt1Block(b, out); }
void decodeDxt5(const uint8_t* b, uint32_t* out) { decodeDxt5Block(b, out); }
void decodeEtc1(const uint8_t* b, uint32_t* out) { decodeEtc1Block(b, out); }

// Blocks are stored left to right, then top to bottom. There is no length parameter, so the caller
// must have checked that data holds the size given by blockImageSize().
std::vector<uint32_t> decodeImage(const uint8_t* data, int w, int h, size_t blockBytes, BlockDecoder decoder) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    uint32_t block[16];
    const int bw = (w + 3) / 4, bh = (h + 3) / 4;
    for (int by = 0; by < bh; ++by) {
        for (int bx = 0; bx < bw; ++bx) {
            decoder(data, block);
            data += blockBytes;
            // A level narrower or lower than a block keeps just the part inside the image: a 2 x 1
            // level takes two pixels from its single block and drops the other fourteen.
            for (int y = 0; y < 4 && by * 4 + y < h; ++y)
                for (int x = 0; x < 4 && bx * 4 + x < w; ++x)
                    pixels[static_cast<size_t>(by * 4 + y) * w + bx * 4 + x] = block[y * 4 + x];
        }
    }
    return pixels;
}

}  // namespace

void decodeDxt1Block(const uint8_t block[8], uint32_t out[16]) { colourBlock(block, true, out); }

void decodeDxt5Block(const uint8_t block[16], uint32_t out[16]) {
    const uint32_t a0 = block[0], a1 = block[1];
    uint32_t alpha[8] = {a0, a1, 0, 0, 0, 0, 0, 0};
    if (a0 > a1) {
        // Six steps between the end points, with weights that add up to 7 and 3 added for
        // rounding. For a0 = 255 and a1 = 0, entry 2 is (6 * 255 + 3) / 7 = 219 and entry 7 is 258
        // / 7 = 36.
        for (uint32_t j = 2; j < 8; ++j) alpha[j] = ((8 - j) * a0 + (j - 1) * a1 + 3) / 7;
    } else {
        // With a0 <= a1 there are just four steps, weighted out of 5, which frees the last two
        // entries for exact 0 and 255.
        for (uint32_t j = 2; j < 6; ++j) alpha[j] = ((6 - j) * a0 + (j - 1) * a1 + 2) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    uint64_t bits = 0;
    // The sixteen 3-bit indices fill 48 little-endian bits and cross byte borders, so they are
    // gathered into one 64-bit word first.
    for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    // The colour half of a DXT5 block always has four colours.
    colourBlock(block + 8, false, out);
    for (int i = 0; i < 16; ++i) out[i] = (out[i] & 0xFFFFFFu) | (alpha[(bits >> (3 * i)) & 7] << 24);
}

void decodeEtc1Block(const uint8_t block[8], uint32_t out[16]) {
    static constexpr int MODIFIERS[8][4] = {{2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},
                                            {13, 42, -13, -42}, {18, 60, -18, -60}, {24, 80, -24, -80},
                                            {33, 106, -33, -106}, {47, 183, -47, -183}};
    uint64_t bits = 0;
    // ETC1 is read big-endian, unlike the DXT blocks, so the first byte ends up in bits 56-63.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | block[i];
    const bool diff = (bits >> 33) & 1, flip = (bits >> 32) & 1;
    const int table[2] = {static_cast<int>((bits >> 37) & 7), static_cast<int>((bits >> 34) & 7)};
    int base[2][3];
    for (int c = 0; c < 3; ++c) {
        const int shift = 56 - 8 * c;  // red, green, blue fields
        if (!diff) {
            // Individual mode: each half has its own 4-bit channel, and multiplying by 17 spreads
            // 0-15 over 0-255 (8 becomes 136).
            base[0][c] = static_cast<int>((bits >> (shift + 4)) & 15) * 17;
            base[1][c] = static_cast<int>((bits >> shift) & 15) * 17;
        } else {
            const int b1 = static_cast<int>((bits >> (shift + 3)) & 31);
            int d = static_cast<int>((bits >> shift) & 7);
            // Differential mode: the second half is stored as a 3-bit two's complement offset, -4
            // to 3. With b1 = 30 and raw bits 7, d is -1 and b2 is 29, which widens to 232 | 7 =
            // 239.
            if (d >= 4) d -= 8;
            const int b2 = std::clamp(b1 + d, 0, 31);
            base[0][c] = (b1 << 3) | (b1 >> 2);
            base[1][c] = (b2 << 3) | (b2 >> 2);
        }
    }
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int k = x * 4 + y;  // pixel indices run down the columns
            // The block splits into two halves, top and bottom when flip is set, left and right
            // otherwise, each with its own base colour and modifier row.
            const int sub = flip ? (y >= 2) : (x >= 2);
            // The high bit of each index lies 16 bits above its low bit. An index of 2 or 3
            // darkens: base 136 with row 0 and index 3 gives 136 - 8 = 128.
            const int idx = static_cast<int>(((bits >> (16 + k)) & 1) << 1 | ((bits >> k) & 1));
            const int m = MODIFIERS[table[sub]][idx];
            auto ch = [&](int c) { return static_cast<uint32_t>(std::clamp(base[sub][c] + m, 0, 255)); };
            out[y * 4 + x] = pixel::pack(255, ch(0), ch(1), ch(2));
        }
    }
}

AtfImage AtfDecoder::decode(const ByteArray& bytes, size_t offset) { return decode(read(bytes, offset)); }

AtfImage AtfDecoder::decode(const uint8_t* data, size_t size) { return decode(read(data, size)); }

AtfLayout AtfDecoder::read(const ByteArray& bytes, size_t offset) {
    const auto& v = bytes.data();
    // Keeps the subtraction below from wrapping. An offset equal to the size passes here and then
    // fails the signature check.
    if (offset > v.size()) fail("the offset lies beyond the data");
    return read(v.data() + offset, v.size() - offset);
}

AtfLayout AtfDecoder::read(const uint8_t* data, size_t size) {
    if (!data || size < 3 || data[0] != 'A' || data[1] != 'T' || data[2] != 'F')
        fail("the signature \"ATF\" is missing");
    // In a short header byte 6 is the format byte, where 0xFF would mean code 127, which is
    // refused anyway, so the marker cannot be mistaken for a valid short header.
    const bool extended = size > 6 && data[6] == 0xFF;
    const size_t p = extended ? 12 : 6;
    if (size < p + 4) fail("the header is cut off");
    const int version = extended ? data[7] : 0;

    AtfLayout img;
    img.data = data;
    img.cubeMap = (data[p] & 0x80) != 0;
    img.formatCode = data[p] & 0x7F;
    const int log2w = data[p + 1], log2h = data[p + 2], count = data[p + 3];
    // Must precede the name lookup: codes 0-5 halve to 0-2, while 6 would index past NAMES.
    if (img.formatCode > 5) fail("unknown format code " + std::to_string(img.formatCode));
    static const char* const NAMES[3] = {"bgra", "compressed", "compressedAlpha"};
    img.format = NAMES[img.formatCode / 2];
    if (log2w > MAX_LOG2_SIZE || log2h > MAX_LOG2_SIZE)
        fail("size 2^" + std::to_string(log2w) + " x 2^" + std::to_string(log2h) + " exceeds " +
             std::to_string(1 << MAX_LOG2_SIZE) + " pixels");
    img.width = 1 << log2w;
    img.height = 1 << log2h;
    // The longer side sets the full chain: 8 x 32 allows 6 levels, down to 1 x 1.
    const int maxLevels = std::max(log2w, log2h) + 1;
    if (count < 1 || count > maxLevels)
        fail(std::to_string(count) + " levels for a " + std::to_string(img.width) + " x " +
             std::to_string(img.height) + " texture");
    img.numTextures = count;
    if (img.formatCode != 3 && img.formatCode != 5)
        fail("format code " + std::to_string(img.formatCode) +
             " (images packed with JPEG-XR or LZMA) cannot be decoded here");
    if (img.cubeMap && log2w != log2h) fail("a cube map must be square");
    const int faces = img.cubeMap ? 6 : 1;

    // Summed in 64 bits before the image list is sized. One 4096 x 4096 level is 16777216 pixels
    // and fits the limit, but six such cube faces do not.
    uint64_t total = 0;
    for (int l = 0; l < count; ++l)
        total += static_cast<uint64_t>(img.levelWidth(l)) * static_cast<uint64_t>(img.levelHeight(l));
    total *= static_cast<uint64_t>(faces);
    if (total > MAX_DECODED_PIXELS) fail("the texture decodes to more than " + std::to_string(MAX_DECODED_PIXELS) + " pixels");

    // Walk the whole container, checking every length against what remains.
    const size_t lengthBytes = extended ? 4 : 3;
    // When ETC2 is not stored, the fourth span keeps its zero length, so has(ETC2) is false.
    const int families = extended && version >= 3 ? 4 : 3;
    img.images.resize(static_cast<size_t>(faces) * count);
    size_t pos = p + 4;
    for (auto& entry : img.images) {
        for (int f = 0; f < families; ++f) {
            if (size - pos < lengthBytes) fail("the data ends inside a block length");
            size_t len = 0;
            for (size_t i = 0; i < lengthBytes; ++i) len = (len << 8) | data[pos + i];
            pos += lengthBytes;
            // pos never exceeds size, so size - pos cannot wrap, whereas pos + len could overflow
            // for a huge length.
            if (len > size - pos) fail("a block of " + std::to_string(len) + " bytes runs past the end of the data");
            entry[f] = Span{pos, len};
            pos += len;
        }
    }
    return img;
}

// Returns a view into the file, not a copy. The face and level are not range-checked, so callers
// must stay within the layout's counts.
std::span<const uint8_t> AtfLayout::blocks(int face, int level, Family family, size_t blockBytes) const {
    const Span& span = images[static_cast<size_t>(face) * numTextures + level][family];
    const size_t expected = blockImageSize(levelWidth(level), levelHeight(level), blockBytes);
    if (span.length != expected)
        fail("level " + std::to_string(level) + " holds " + std::to_string(span.length) + " bytes of blocks instead of " +
             std::to_string(expected));
    return {data + span.offset, span.length};
}

AtfImage AtfDecoder::decode(const AtfLayout& layout) {
    AtfImage img;
    img.formatCode = layout.formatCode;
    img.format = layout.format;
    img.width = layout.width;
    img.height = layout.height;
    img.numTextures = layout.numTextures;
    img.cubeMap = layout.cubeMap;
    const auto& spans = layout.images;
    const int count = layout.numTextures;

    const bool alpha = img.formatCode == 5;
    Family family;
    size_t blockBytes;
    BlockDecoder decoder;
    // has() looks at the first image alone, so a family chosen here may still be absent from a
    // later level; the size loop below catches that.
    if (layout.has(DXT)) {
        family = DXT;
        blockBytes = alpha ? 16 : 8;
        decoder = alpha ? decodeDxt5 : decodeDxt1;
        img.blockFormat = alpha ? "dxt5" : "dxt1";
    } else if (!alpha && layout.has(ETC1)) {
        family = ETC1;
        blockBytes = 8;
        decoder = decodeEtc1;
        img.blockFormat = "etc1";
    } else if (layout.has(PVRTC) || layout.has(ETC1) || layout.has(ETC2)) {
        fail(alpha ? "the file carries no DXT5 blocks; its other block formats cannot be decoded here"
                   : "the file carries neither DXT1 nor ETC1 blocks (PVRTC or ETC2 only) and cannot be decoded here");
    } else {
        fail("the file carries no image data");
    }

    // All sizes are checked before any pixels are allocated. Entries are face-major, so with 3
    // levels per face entry 7 is level 1 of face 2.
    for (size_t i = 0; i < spans.size(); ++i) {
        const int l = static_cast<int>(i % static_cast<size_t>(count));
        const size_t expected = blockImageSize(img.levelWidth(l), img.levelHeight(l), blockBytes);
        if (spans[i][family].length != expected)
            fail("level " + std::to_string(l) + " holds " + std::to_string(spans[i][family].length) + " bytes of " +
                 img.blockFormat + " blocks instead of " + std::to_string(expected));
    }
    img.levels.reserve(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        const int l = static_cast<int>(i % static_cast<size_t>(count));
        img.levels.push_back(decodeImage(layout.data + spans[i][family].offset, img.levelWidth(l),
                                         img.levelHeight(l), blockBytes, decoder));
    }
    return img;
}

}  // namespace runtime
