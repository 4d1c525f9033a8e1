/*
 * Checks the built-in mini font from its compressed sheet and descriptor up to a working
 * BitmapFont. descriptorRegions reads the glyph rectangles straight from the XML, so the sheet's
 * pixels are held against them without BitmapFont's own parsing. Measuring needs only a
 * FakeTexture of the sheet's size; the last test uploads textures and therefore runs on the engine
 * fixture, which supplies a current context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "display/text/BitmapChar.h"
#include "display/text/BitmapFont.h"
#include "display/text/MiniBitmapFont.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/FakeTexture.h"

namespace {

using engine::text::BitmapFont;
using engine::text::MiniBitmapFont;

struct Region {
    int id, x, y, width, height;
};

std::vector<Region> descriptorRegions() {
    std::vector<Region> regions;
    // Keeps the document order, which the order test relies on. pugixml gives 0 for a missing
    // number, so a lost attribute shows as a wrong region, not as an error here.
    for (pugi::xml_node c : MiniBitmapFont::xml().root().child("chars").children("char"))
        regions.push_back({c.attribute("id").as_int(), c.attribute("x").as_int(), c.attribute("y").as_int(),
                           c.attribute("width").as_int(), c.attribute("height").as_int()});
    return regions;
}

TEST(MiniBitmapFontTest, TheStoredStreamInflatesToTheWholeSheet) {
    auto stream = MiniBitmapFont::compressedSheet();
    ASSERT_EQ(stream->length(), 1240u);
    // The header has to be read first, because uncompress replaces the content in place. 0x78 0xDA
    // opens a zlib stream.
    EXPECT_EQ((*stream)[0], 0x78);
    EXPECT_EQ((*stream)[1], 0xDA);
    stream->uncompress();  // checks the Adler-32 of the result
    EXPECT_EQ(stream->length(), 128u * 64u * 4u);
}

TEST(MiniBitmapFontTest, TheDescriptorListsTheCharactersInSheetOrder) {
    const runtime::XML& xml = MiniBitmapFont::xml();
    // The same address twice: callers share one descriptor.
    EXPECT_EQ(&xml, &MiniBitmapFont::xml());
    pugi::xml_node root = xml.root();
    EXPECT_STREQ(root.child("info").attribute("face").value(), "mini");
    EXPECT_STREQ(root.child("info").attribute("smooth").value(), "0");
    EXPECT_EQ(root.child("common").attribute("lineHeight").as_int(), 8);
    EXPECT_EQ(root.child("common").attribute("base").as_int(), 7);
    EXPECT_TRUE(root.child("kernings").empty());

    std::vector<Region> regions = descriptorRegions();
    std::set<int> ids;
    for (const Region& r : regions) ids.insert(r.id);
    std::set<int> expected{8364};
    for (int c = 32; c <= 126; ++c) expected.insert(c);
    for (int c = 161; c <= 255; ++c) expected.insert(c);
    EXPECT_EQ(ids, expected);
    // 95 + 95 + 1 = 191. The set of ids has that many too, so no character is listed twice.
    EXPECT_EQ(regions.size(), 191u);
    for (size_t i = 1; i < regions.size(); ++i) {
        const Region& a = regions[i - 1];
        const Region& b = regions[i];
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << a.id << " before " << b.id;
    }
    EXPECT_EQ(regions.back().id, 32);
}

TEST(MiniBitmapFontTest, GlyphsAreWhiteShapesInsideTheirRegionsOnATransparentSheet) {
    auto sheet = MiniBitmapFont::sheet();
    ASSERT_EQ(sheet->width(), 128);
    ASSERT_EQ(sheet->height(), 64);
    // Holds for each pixel the id of the glyph that claims it, or -1. All regions have to be
    // entered before the neighbour check below reads it.
    std::vector<int> owner(128 * 64, -1);
    std::vector<Region> regions = descriptorRegions();
    for (const Region& r : regions) {
        if (r.width == 0) continue;
        // The neighbour check steps one pixel outside each region, so these four limits also keep
        // its indexes within 0 to 127 and 0 to 63.
        ASSERT_GE(r.x, 1);
        ASSERT_GE(r.y, 1);
        ASSERT_LE(r.x + r.width, 127);
        ASSERT_LE(r.y + r.height, 63);
        bool inked = false;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                EXPECT_EQ(owner[y * 128 + x], -1) << "regions overlap at " << x << "," << y;
                owner[y * 128 + x] = r.id;
                inked = inked || sheet->getPixel32(x, y) != 0;
            }
        EXPECT_TRUE(inked) << "empty glyph " << r.id;
    }
    // One pixel around every region belongs to no glyph: the glyphs never touch.
    for (const Region& r : regions) {
        if (r.width == 0) continue;
        for (int y = r.y - 1; y <= r.y + r.height; ++y)
            for (int x = r.x - 1; x <= r.x + r.width; ++x) {
                int o = owner[y * 128 + x];
                // The ring around a region may be shared: two glyphs need just one empty pixel
                // between them.
                EXPECT_TRUE(o == -1 || o == r.id) << r.id << " touches " << o;
            }
    }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            uint32_t p = sheet->getPixel32(x, y);
            EXPECT_TRUE(p == 0 || p == 0xFFFFFFFF) << x << "," << y;
            if (owner[y * 128 + x] == -1) {
                EXPECT_EQ(p, 0u) << "ink outside every glyph at " << x << "," << y;
            }
        }
}

TEST(MiniBitmapFontTest, TheFontMeasuresCapitalsFiveByFiveOnALineOfEight) {
    BitmapFont font(std::make_shared<testdisplay::FakeTexture>(128, 64), &MiniBitmapFont::xml());
    EXPECT_EQ(font.name(), "mini");
    EXPECT_EQ(font.size(), 8);
    EXPECT_EQ(font.lineHeight(), 8);
    EXPECT_EQ(font.baseline(), 7);
    EXPECT_EQ(font.smoothing(), "none");
    auto* a = font.getChar('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 5);
    EXPECT_EQ(a->height(), 5);
    EXPECT_EQ(a->yOffset(), 2);
    // The capital stands on the baseline: 2 + 5 = 7.
    EXPECT_EQ(a->yOffset() + a->height(), font.baseline());
    EXPECT_EQ(font.getChar(8364)->xAdvance(), 7);

    std::vector<std::string> trace;
    auto previous = runtime::setTraceHandler([&](const std::string& l) { trace.push_back(l); });
    const auto& placed = font.arrangeChars(100, 8, "A A\xE4\xB8\x80", -1, "left", "top", false);
    // Put back before the asserts: a failing ASSERT leaves the test at once, and the handler
    // refers to the local trace.
    runtime::setTraceHandler(previous);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1]->x, 9);  // 6 for the A, 3 for the space
    EXPECT_EQ(trace, std::vector<std::string>{"[Engine] Missing character: 19968"});
}

class MiniBitmapFontGpuTest : public testdisplay::EngineFixture {};

TEST_F(MiniBitmapFontGpuTest, EveryTextureCallUploadsANewSheet) {
    startEngine();
    auto first = MiniBitmapFont::texture();
    auto second = MiniBitmapFont::texture();
    EXPECT_NE(first, second);
    // The base textures differ too, so each caller has its own to dispose of.
    EXPECT_NE(first->base(), second->base());
    EXPECT_EQ(first->width(), 128);
    EXPECT_EQ(first->height(), 64);
    EXPECT_FALSE(first->mipMapping());

    BitmapFont builtIn;  // no texture, no descriptor: the mini font
    EXPECT_EQ(builtIn.name(), "mini");
    EXPECT_NE(builtIn.getChar('z'), nullptr);
    // Disposed of while the context still exists; TearDown ends the engine afterwards.
    first->dispose();
    second->dispose();
    builtIn.dispose();
}

}  // namespace
