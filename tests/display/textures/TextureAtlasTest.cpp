/*
 * Checks how TextureAtlas reads its XML description, stores regions and frames by name, and hands
 * out textures for them. Sizes in the XML are pixels and are divided by the scale of the atlas
 * texture. Lookups by name give a null pointer when the name is unknown, while lists are filtered
 * by a case-sensitive prefix and sorted without regard to case. The table of regions belongs to
 * the atlas and outlives the disposal of its texture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "tests/support/FakeTexture.h"

namespace {

using engine::textures::SubTexture;
using engine::textures::Texture;
using engine::textures::TextureAtlas;
using testdisplay::FakeTexture;

// Several entries aim at one rule each: a frame with a width of 0 or without a height counts as no
// frame, the later of two equal names wins, and an element below Nested is not read.
const char* kAtlasXml = R"(<TextureAtlas imagePath="atlas.png">
  <SubTexture name="button_up" x="100" y="20" width="50" height="30"/>
  <SubTexture name="trimmed" x="10" y="12" width="20" height="16" frameX="-4" frameY="-2" frameWidth="28" frameHeight="22"/>
  <SubTexture name="zero_frame" x="0" y="0" width="8" height="8" frameX="0" frameY="0" frameWidth="0" frameHeight="8"/>
  <SubTexture name="half_frame" x="0" y="0" width="8" height="8" frameX="0" frameY="0" frameWidth="8"/>
  <SubTexture name="dup" x="1" y="1" width="2" height="2"/>
  <SubTexture name="dup" x="3" y="4" width="5" height="6"/>
  <SubTexture name="loose" x=" 7.5px" y="abc" width="1e1" height="-2"/>
  <Nested><SubTexture name="inner" x="0" y="0" width="1" height="1"/></Nested>
</TextureAtlas>)";

// One lookup and its expected result; frame is compared only when hasFrame is set.
struct AtlasCase {
    const char* name;
    double scale;
    runtime::Rectangle region;
    bool hasFrame;
    runtime::Rectangle frame;
};

// GoogleTest finds this function by its name and argument type, so it must stay in the namespace
// of AtlasCase. It makes a failing case readable.
void PrintTo(const AtlasCase& c, std::ostream* os) { *os << c.name << " at scale " << c.scale; }

class TextureAtlasScaleTest : public ::testing::TestWithParam<AtlasCase> {};

TEST_P(TextureAtlasScaleTest, RegionsAndFramesAreInPointsOfTheAtlasTexture) {
    const AtlasCase& c = GetParam();
    runtime::XML xml(kAtlasXml);
    // The size in points shrinks as the scale grows, so the texture keeps 256 by 256 pixels at
    // either scale.
    TextureAtlas atlas(std::make_shared<FakeTexture>(256 / c.scale, 256 / c.scale, c.scale), &xml);

    const runtime::Rectangle* region = atlas.getRegion(c.name);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(*region, c.region);
    const runtime::Rectangle* frame = atlas.getFrame(c.name);
    // Compared as a presence flag, so both an unexpected frame and an absent one stop the test
    // before the pointer is used.
    ASSERT_EQ(frame != nullptr, c.hasFrame);
    if (frame) {
        EXPECT_EQ(*frame, c.frame);
    }
}

// At scale 2 each number is halved, offsets included: button_up goes from (100, 20, 50, 30) to
// (50, 10, 25, 15), and the frame of trimmed from (-4, -2, 28, 22) to (-2, -1, 14, 11).
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureAtlasScaleTest,
    ::testing::Values(AtlasCase{"button_up", 1, {100, 20, 50, 30}, false, {}},
                      AtlasCase{"button_up", 2, {50, 10, 25, 15}, false, {}},
                      AtlasCase{"trimmed", 2, {5, 6, 10, 8}, true, {-2, -1, 14, 11}},
                      AtlasCase{"zero_frame", 1, {0, 0, 8, 8}, false, {}},
                      AtlasCase{"half_frame", 1, {0, 0, 8, 8}, false, {}},
                      AtlasCase{"dup", 1, {3, 4, 5, 6}, false, {}}));

TEST(TextureAtlasTest, NumbersAreReadLikeParseFloatAndOnlyDirectChildrenCount) {
    runtime::XML xml(kAtlasXml);
    TextureAtlas atlas(std::make_shared<FakeTexture>(256, 256), &xml);
    const runtime::Rectangle* loose = atlas.getRegion("loose");
    ASSERT_NE(loose, nullptr);
    // The blank in front and the letters behind the number are ignored; text without a number, as
    // in y, becomes NaN.
    EXPECT_EQ(loose->x, 7.5);
    // NaN is not equal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(loose->y));
    EXPECT_EQ(loose->width, 10);
    // A negative height is stored as it is read.
    EXPECT_EQ(loose->height, -2);
    EXPECT_EQ(atlas.getRegion("inner"), nullptr);
}

TEST(TextureAtlasTest, GetTextureMakesANewSubTextureOfTheRegionOnEveryCall) {
    runtime::XML xml(kAtlasXml);
    auto atlasTexture = std::make_shared<FakeTexture>(256, 256);
    TextureAtlas atlas(atlasTexture, &xml);

    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
    auto first = atlas.getTexture("trimmed");
    auto second = atlas.getTexture("trimmed");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The factory returns the base type; the cast shows that the result is a view of the atlas
    // texture.
    auto* sub = dynamic_cast<SubTexture*>(first.get());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->parent(), atlasTexture);
    // Because the view does not own its parent, disposing one region's texture leaves the atlas
    // usable for the others.
    EXPECT_FALSE(sub->ownsParent());
    // The width is that of the region, 20; the untrimmed 28 appears in the frame alone.
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(first->frame(), runtime::Rectangle(-4, -2, 28, 22));
    EXPECT_EQ(second->frame(), first->frame());
}

TEST(TextureAtlasTest, NamesAreSortedIgnoringCaseAndPrefixesAreCaseSensitive) {
    TextureAtlas atlas(std::make_shared<FakeTexture>(64, 64));
    for (const char* name : {"b", "A", "c", "icon_b", "icon_A", "Icon_c"}) atlas.addRegion(name, {0, 0, 1, 1});

    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"A", "b", "c", "icon_A", "icon_b", "Icon_c"}));
    // Icon_c sorts among the icon names but does not begin with the lower-case prefix, so it drops
    // out here.
    EXPECT_EQ(atlas.getNames("icon_"), (std::vector<std::string>{"icon_A", "icon_b"}));

    std::vector<std::string> result{"zeta", "Alpha"};
    atlas.getNames("icon", result);
    // Names already in the caller's list are kept, and the whole list is sorted again, so Alpha
    // moves to the front.
    EXPECT_EQ(result, (std::vector<std::string>{"Alpha", "icon_A", "icon_b", "zeta"}));
}

TEST(TextureAtlasTest, GetTexturesFollowsTheNameOrderAndKeepsEarlierElementsInFront) {
    // Regions are added out of order and with different widths, so that a width identifies the
    // texture in the result.
    TextureAtlas atlas(std::make_shared<FakeTexture>(64, 64));
    atlas.addRegion("walk_2", {20, 0, 2, 1});
    atlas.addRegion("walk_1", {10, 0, 1, 1});
    atlas.addRegion("Walk_3", {30, 0, 3, 1});
    atlas.addRegion("run_1", {0, 0, 4, 1});

    // The null entry marks what the caller had before; unlike the names, existing textures are
    // neither sorted nor replaced.
    std::vector<std::shared_ptr<Texture>> result{nullptr};
    atlas.getTextures("walk", result);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], nullptr);
    EXPECT_EQ(result[1]->width(), 1);
    EXPECT_EQ(result[2]->width(), 2);
    // The scratch list is empty again: a second call lists the same.
    EXPECT_EQ(atlas.getTextures("walk").size(), 2u);
}

TEST(TextureAtlasTest, AddedRegionsAreFoundUntilRemoved) {
    TextureAtlas atlas(std::make_shared<FakeTexture>(64, 64));
    EXPECT_TRUE(atlas.getNames().empty());
    runtime::Rectangle frame(-1, -1, 10, 10);
    atlas.addRegion("a", {0, 0, 8, 8}, &frame);
    ASSERT_NE(atlas.getTexture("a"), nullptr);
    EXPECT_EQ(*atlas.getFrame("a"), frame);
    // Adding a name again without a frame must also drop the old frame, or the new region would be
    // shown with the margins of the former one.
    atlas.addRegion("a", {0, 0, 4, 4});
    EXPECT_EQ(atlas.getFrame("a"), nullptr);
    atlas.removeRegion("a");
    // Removing an unknown name does nothing.
    atlas.removeRegion("never there");
    EXPECT_EQ(atlas.getTexture("a"), nullptr);
    EXPECT_EQ(atlas.getRegion("a"), nullptr);
}

TEST(TextureAtlasTest, DisposeDisposesTheAtlasTextureOnly) {
    auto atlasTexture = std::make_shared<FakeTexture>(64, 64);
    TextureAtlas atlas(atlasTexture);
    atlas.addRegion("a", {0, 0, 8, 8});
    auto sub = atlas.getTexture("a");
    atlas.dispose();
    EXPECT_EQ(atlasTexture->disposeCount, 1);
    // The regions stay listed after dispose; removing them is a separate step.
    EXPECT_NE(atlas.getRegion("a"), nullptr);
}

TEST(TextureAtlasTest, ADescriptionNeedsATexture) {
    runtime::XML xml(kAtlasXml);
    // Reading a description without an atlas texture raises TypeError in the constructor.
    EXPECT_THROW(TextureAtlas atlas(nullptr, &xml), runtime::TypeError);
}

}  // namespace
