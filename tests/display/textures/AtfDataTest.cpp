/*
 * Builds small ATF headers byte by byte and checks what AtfData reads from them. The constructor
 * first tests the three signature bytes, then takes format, two size logarithms and a texture
 * count from one of two offsets. The tests tell its failures apart by type: ArgumentError for a
 * wrong signature, a plain Error for an unknown format and EOFError for a header that ends early.
 * Sizes are powers of two computed from the logarithms and are not range-checked.
 */
#include <gtest/gtest.h>

#include "display/textures/AtfData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"

using engine::textures::AtfData;
using runtime::ByteArray;

namespace {

std::shared_ptr<ByteArray> bytes(std::vector<uint8_t> v) { return std::make_shared<ByteArray>(std::move(v)); }

// "ATF", three free bytes, then the header fields at offset 6, or at 12 behind the 0xFF mark.
std::shared_ptr<ByteArray> header(bool extended, uint8_t format, uint8_t log2w, uint8_t log2h, uint8_t count) {
    // The three free bytes are not zero, so a parser that mistook them for fields would give wrong
    // values.
    std::vector<uint8_t> v = {'A', 'T', 'F', 7, 8, 9};
    if (extended) v.insert(v.end(), {0xFF, 3, 0, 0, 0, 0});
    // Two bytes follow the four fields, so reading too far shows up in the array's position
    // instead of ending in an EOFError.
    v.insert(v.end(), {format, log2w, log2h, count, 0xAA, 0xBB});
    return bytes(v);
}

}  // namespace

TEST(AtfData, ReadsShortAndExtendedHeaders) {
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        auto data = header(extended, 2, 9, 8, 10);
        AtfData atf(data);
        EXPECT_EQ(atf.format(), "compressed");
        // The header holds logarithms: 9 gives 2^9 = 512 and 8 gives 2^8 = 256.
        EXPECT_EQ(atf.width(), 512);
        EXPECT_EQ(atf.height(), 256);
        EXPECT_EQ(atf.numTextures(), 10);
        EXPECT_EQ(atf.data(), data);  // the same array, not a copy
        // Reading ends right behind the four field bytes: 6 + 4 = 10, or 12 + 4 = 16 in the
        // extended form.
        EXPECT_EQ(data->position(), extended ? 16u : 10u);
    }
}

TEST(AtfData, FormatCodes) {
    struct Case {
        uint8_t code;
        const char* format;  // nullptr: refused
    } cases[] = {{0, "bgra"},           {1, "bgra"}, {2, "compressed"}, {3, "compressed"}, {4, "compressedAlpha"},
                 {5, "compressedAlpha"}, {6, nullptr}, {0x82, nullptr}, {0xFF, nullptr}};
    // 0x82 is refused although its low bits are 2, so the code is compared as a whole byte and no
    // high bit is masked off.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        // Code 0xFF at offset 6 is the extended mark itself; test it in the extended header.
        auto data = header(c.code == 0xFF, c.code, 1, 1, 1);
        if (c.format) {
            EXPECT_EQ(AtfData(data).format(), c.format);
        } else {
            try {
                AtfData atf(data);
                // Without this line a constructor that throws nothing would pass unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const runtime::Error& e) {
                EXPECT_STREQ(e.what(), "Invalid ATF format");
                // The name shows that the plain Error is raised, not a subclass that the catch
                // clause would let in as well.
                EXPECT_STREQ(e.name(), "Error");
            }
        }
    }
}

TEST(AtfData, SignatureCheck) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool atf;
    } cases[] = {{{'A', 'T', 'F'}, true},    {{'A', 'T', 'F', 2, 9, 9}, true}, {{'a', 't', 'f', 0, 0, 0, 2, 1, 1, 1}, false},
                 {{'A', 'T'}, false},        {{}, false},                      {{'A', 'T', 'G'}, false}};
    for (const Case& c : cases) {
        auto data = bytes(c.bytes);
        // The position is moved off the start on purpose: the check must look at the first bytes
        // wherever the position is, and leave it unchanged. This is done for the empty array too.
        data->setPosition(1);
        EXPECT_EQ(AtfData::isAtfData(data), c.atf);
        EXPECT_EQ(data->position(), 1u);
        if (!c.atf) {
            try {
                AtfData atf(data);
                ADD_FAILURE() << "accepted";
            } catch (const runtime::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid ATF data");
            }
        }
    }
    // The query answers false for a null array, while the constructor throws.
    EXPECT_FALSE(AtfData::isAtfData(std::shared_ptr<ByteArray>()));
    EXPECT_THROW(AtfData(std::shared_ptr<ByteArray>()), runtime::ArgumentError);
}

TEST(AtfData, CutOffHeaderRaisesEndOfFile) {
    // Three bytes pass the signature check, so the error comes from reading the fields behind it.
    // The second array ends before the count, and the third, an extended one, ends after the
    // format at offset 12.
    EXPECT_THROW(AtfData(bytes({'A', 'T', 'F'})), runtime::EOFError);
    EXPECT_THROW(AtfData(bytes({'A', 'T', 'F', 0, 0, 0, 3, 1, 1})), runtime::EOFError);
    EXPECT_THROW(AtfData(bytes({'A', 'T', 'F', 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 3})), runtime::EOFError);
}

TEST(AtfData, SizesAreNotValidatedButNeverUndefined) {
    // Logarithms of 31 and more give what the runtime's int conversion gives.
    EXPECT_EQ(AtfData(header(false, 3, 30, 0, 1)).width(), 1 << 30);
    EXPECT_EQ(AtfData(header(false, 3, 31, 0, 1)).width(), INT32_MIN);
    // 2^32 does not fit into 32 bits and wraps to 0, and so does 2^255.
    EXPECT_EQ(AtfData(header(false, 3, 32, 255, 1)).width(), 0);
    EXPECT_EQ(AtfData(header(false, 3, 0, 255, 1)).height(), 0);
    // The count is unsigned and is not compared with the size: a 4 by 4 texture has just three mip
    // levels, yet 200 is reported.
    EXPECT_EQ(AtfData(header(false, 3, 2, 2, 200)).numTextures(), 200);
}
