#pragma once
// Reading of compressed texture files (the ATF container) for the GPU context's
// compressed upload. read() finds the block images without decoding them, so a
// context that samples a block format uploads them as they are; decode() turns the
// blocks into 32-bit pixels with every level the file carries for the others: DXT1
// or DXT5, else ETC1 (colour files only). Files carrying only PVRTC, or their images
// packed with JPEG-XR/LZMA, are refused.
//
// Container layout read here (all numbers big-endian):
//   0  "ATF"
//   3  short header: 3-byte length of the rest;  extended header: 3 reserved bytes
//   6  0xFF marks the extended header, then 7: version, 8: 4-byte length
//   P  (6 or 12) bit 7: cube map; bits 0-6: format code (0-5)
//   P+1 log2 width, P+2 log2 height, P+3 level count
//   P+4 for each face (1, or 6 for a cube map), for each level from the largest:
//       formats 3 and 5 (raw blocks) hold one length-prefixed block image per GPU
//       family in this order: DXT1 (DXT5 for format 5), PVRTC, ETC1, and from
//       version 3 on ETC2. Lengths are 3 bytes in the short header and 4 bytes in
//       the extended one; a length of 0 means the family is absent.
#include <array>
#include <cstddef>
#include <span>
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {

class ByteArray;

struct AtfImage {
    int formatCode = 0;        // 0-5, without the cube-map bit
    std::string format;        // the texture format name: "bgra", "compressed" or "compressedAlpha"
    std::string blockFormat;   // what was decoded: "dxt1", "dxt5" or "etc1"
    int width = 0;             // level 0, a power of two
    int height = 0;
    int numTextures = 0;       // levels per face
    bool cubeMap = false;
    // One entry per face and level, face-major (face * numTextures + level); level n is
    // levelWidth(n) x levelHeight(n) straight (not premultiplied) ARGB words, top row
    // first: compressed textures are sampled as stored, without premultiplied alpha.
    std::vector<std::vector<uint32_t>> levels;

    int levelWidth(int level) const { return width >> level > 0 ? width >> level : 1; }
    int levelHeight(int level) const { return height >> level > 0 ? height >> level : 1; }
    const std::vector<uint32_t>& level(int face, int lvl) const {
        return levels[static_cast<size_t>(face) * numTextures + lvl];
    }
};

// Where the block images of a file lie, without decoding them: what the GPU context
// needs to upload blocks as they are when it can sample them.
struct AtfLayout {
    enum Family { DXT = 0, PVRTC = 1, ETC1 = 2, ETC2 = 3 };
    struct Span {
        size_t offset = 0;  // from `data`
        size_t length = 0;  // 0: the family is absent
    };
    int formatCode = 0;
    std::string format;
    int width = 0;
    int height = 0;
    int numTextures = 0;
    bool cubeMap = false;
    // One entry per face and level (face-major), one span per family.
    std::vector<std::array<Span, 4>> images;
    const uint8_t* data = nullptr;  // the file; valid while its bytes are

    int levelWidth(int level) const { return width >> level > 0 ? width >> level : 1; }
    int levelHeight(int level) const { return height >> level > 0 ? height >> level : 1; }
    bool has(Family family) const { return !images.empty() && images[0][family].length > 0; }
    // The blocks of `family` for one level, checked to be exactly the size of that
    // level in blocks of blockBytes; throws "Invalid ATF data: ..." otherwise.
    std::span<const uint8_t> blocks(int face, int level, Family family, size_t blockBytes) const;
};

class AtfDecoder {
public:
    // Largest side is 2^MAX_LOG2_SIZE; all levels of all faces together are at most
    // MAX_DECODED_PIXELS pixels.
    static constexpr int MAX_LOG2_SIZE = 12;
    static constexpr uint64_t MAX_DECODED_PIXELS = 32u * 1024u * 1024u;

    // Decodes the file starting at `offset`. Throws runtime::Error with a message that
    // starts "Invalid ATF data: " for anything malformed, cut off, too large or not
    // decodable here; nothing is allocated from a size before it has been checked.
    static AtfImage decode(const uint8_t* data, size_t size);
    static AtfImage decode(const ByteArray& bytes, size_t offset = 0);
    // Reads the header and walks the container, checking every length against what
    // remains and the sizes against the limits above; decodes nothing. Throws as decode.
    static AtfLayout read(const uint8_t* data, size_t size);
    static AtfLayout read(const ByteArray& bytes, size_t offset = 0);
    static AtfImage decode(const AtfLayout& layout);
};

// Decoders of single 4 x 4 blocks into 16 straight ARGB words, row by row.
void decodeDxt1Block(const uint8_t block[8], uint32_t out[16]);
void decodeDxt5Block(const uint8_t block[16], uint32_t out[16]);
void decodeEtc1Block(const uint8_t block[8], uint32_t out[16]);

}  // namespace runtime
