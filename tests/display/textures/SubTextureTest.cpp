/*
 * Checks how a SubTexture maps a region of its parent to texture coordinates, and how a frame
 * shifts the corners of a quad. FakeTexture stands in for GPU textures and counts dispose calls,
 * so no rendering context is needed. Regions are given in points of the direct parent and stored
 * as fractions of it in the clipping; vertex coordinates are mapped through the whole chain to the
 * root. Ownership decides whether dispose reaches the parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/textures/SubTexture.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/lang/Error.h"
#include "tests/display/support/Checks.h"
#include "tests/support/FakeTexture.h"

using engine::textures::SubTexture;
using engine::textures::Texture;
using engine::utils::VertexData;
using runtime::Point;
using runtime::Rectangle;
using testdisplay::FakeTexture;

namespace {

using testdisplay::expectRect;

// Texture coordinates from 0 to 1 in the order top left, top right, bottom left, bottom right; the
// expected points below follow the same order.
VertexData unitQuad() {
    VertexData data(4);
    data.setTexCoords(0, 0, 0);
    data.setTexCoords(1, 1, 0);
    data.setTexCoords(2, 0, 1);
    data.setTexCoords(3, 1, 1);
    return data;
}

}  // namespace

TEST(SubTexture, WithoutRegionShowsTheWholeParent) {
    auto parent = std::make_shared<FakeTexture>(100, 50, 2.0);
    SubTexture sub(parent);
    expectRect(sub.clipping(), 0, 0, 1, 1);
    EXPECT_DOUBLE_EQ(sub.width(), 100);
    EXPECT_DOUBLE_EQ(sub.height(), 50);
    // Native sizes are in pixels: 100 points at scale 2 make 200.
    EXPECT_DOUBLE_EQ(sub.nativeWidth(), 200);
    EXPECT_DOUBLE_EQ(sub.scale(), 2.0);
}

TEST(SubTexture, NestedRegionsMapStraightIntoTheRoot) {
    auto root = std::make_shared<FakeTexture>(1024, 1024);
    auto a = std::make_shared<SubTexture>(root, Rectangle(512, 0, 512, 512));
    SubTexture b(a, Rectangle(128, 128, 256, 256));
    expectRect(a->clipping(), 0.5, 0, 0.5, 0.5);
    // The clipping is relative to the direct parent, not to the root: 128 / 512 = 0.25 and 256 /
    // 512 = 0.5.
    expectRect(b.clipping(), 0.25, 0.25, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(b.width(), 256);

    VertexData data = unitQuad();
    b.adjustVertexData(data, 0, 4);
    // Both regions are applied in turn. For u = 0, b gives 0.25 and a turns that into 0.5 + 0.5 *
    // 0.25 = 0.625; for u = 1, b gives 0.75 and a gives 0.875.
    const Point expected[4] = {{0.625, 0.125}, {0.875, 0.125}, {0.625, 0.375}, {0.875, 0.375}};
    for (int i = 0; i < 4; ++i) {
        Point uv;
        data.getTexCoords(i, uv);
        EXPECT_DOUBLE_EQ(uv.x, expected[i].x) << "vertex " << i;
        EXPECT_DOUBLE_EQ(uv.y, expected[i].y) << "vertex " << i;
    }
}

TEST(SubTexture, AdjustTexCoordsMapsPackedPairs) {
    auto root = std::make_shared<FakeTexture>(100, 100);
    SubTexture sub(root, Rectangle(50, 0, 50, 50));  // u -> 0.5 + u/2, v -> v/2
    // The stride is the count of numbers to skip between two pairs, and a count of -1 takes as
    // many pairs as fit behind startIndex. Numbers outside the pairs must come back unchanged.
    struct Case {
        std::vector<double> coords;
        int startIndex, stride, count;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {{0, 0, 1, 1, 0, 1, 1, 0}, 0, 0, -1, {0.5, 0, 1, 0.5, 0.5, 0.5, 1, 0}},
        // int((8 - 2 - 2) / 2 + 1) = 3 pairs after the first two numbers
        {{9, 9, 0, 0, 1, 1, 0, 1}, 2, 0, -1, {9, 9, 0.5, 0, 1, 0.5, 0.5, 0.5}},
        // pair, two others, pair, ...: 3 pairs in 12 numbers
        {{0, 0, 7, 7, 1, 1, 7, 7, 1, 0, 7, 7}, 0, 2, -1, {0.5, 0, 7, 7, 1, 0.5, 7, 7, 1, 0, 7, 7}},
        {{1, 1, 1, 1}, 0, 0, 1, {1, 0.5, 1, 1}},
    };
    for (const Case& c : cases) {
        // The mapping works in place, so each case runs on a copy.
        std::vector<double> coords = c.coords;
        sub.adjustTexCoords(coords, c.startIndex, c.stride, c.count);
        EXPECT_EQ(coords, c.expected);
    }
}

TEST(SubTexture, AdjustTexCoordsRefusesARangePastTheEnd) {
    SubTexture sub(std::make_shared<FakeTexture>(10, 10), Rectangle(0, 0, 5, 5));
    std::vector<double> coords = {1, 1, 1, 1};
    // Three pairs need six numbers and there are four. The range is checked before the first
    // write, so the pairs that would fit stay as they were too.
    EXPECT_THROW(sub.adjustTexCoords(coords, 0, 0, 3), runtime::RangeError);
    EXPECT_EQ(coords, (std::vector<double>{1, 1, 1, 1}));  // nothing written
}

TEST(SubTexture, ClippingIsACopy) {
    SubTexture sub(std::make_shared<FakeTexture>(10, 10), Rectangle(0, 0, 5, 5));
    Rectangle clipping = sub.clipping();
    clipping.x = 0.9;
    // Changing the returned rectangle must not reach the texture, whose mapping depends on its own
    // clipping.
    EXPECT_NE(sub.clipping(), clipping);
    expectRect(sub.clipping(), 0, 0, 0.5, 0.5);
}

TEST(SubTexture, NativeWidthFollowsTheRegion) {
    SubTexture sub(std::make_shared<FakeTexture>(128, 128), Rectangle(0, 0, 100, 20));
    // The size is that of the region, 100 by 20, not the 128 by 128 of the parent.
    EXPECT_DOUBLE_EQ(sub.nativeWidth(), 100);
    EXPECT_DOUBLE_EQ(sub.nativeHeight(), 20);
}

TEST(SubTexture, DisposesItsParentOnlyWhenItOwnsIt) {
    auto parent = std::make_shared<FakeTexture>(10, 10);
    // The second argument is the region, left out here for the whole parent; the third says
    // whether the sub-texture owns the parent.
    SubTexture(parent, std::nullopt, false).dispose();
    EXPECT_EQ(parent->disposeCount, 0);
    SubTexture(parent, std::nullopt, true).dispose();
    EXPECT_EQ(parent->disposeCount, 1);
    // fromTexture never owns its parent
    Texture::fromTexture(parent)->dispose();
    EXPECT_EQ(parent->disposeCount, 1);
}

TEST(SubTexture, NullParentIsRefusedAtConstruction) {
    EXPECT_THROW(SubTexture(nullptr), runtime::ArgumentError);
}

TEST(Texture, FrameMovesTheQuadToTheTrimmedRectangle) {
    // The frame is 100 by 60 and the texture 80 by 50, placed 10 from the left and 5 from the top.
    // A negative frame origin therefore means a trimmed margin on that side.
    auto texture = Texture::fromTexture(std::make_shared<FakeTexture>(80, 50), std::nullopt,
                                        Rectangle(-10, -5, 100, 60));
    // Vertex 0 is not set and relies on positions starting at (0, 0); together the four corners
    // span the frame.
    VertexData data(4);
    data.setPosition(1, 100, 0);
    data.setPosition(2, 0, 60);
    data.setPosition(3, 100, 60);
    texture->adjustVertexData(data, 0, 4);
    Point p;
    data.getPosition(0, p);
    // The top left corner moves inwards by the negated frame origin, from (0, 0) to (10, 5). The
    // opposite corner ends at 10 + 80 = 90 and 5 + 50 = 55.
    EXPECT_EQ(p, Point(10, 5));
    data.getPosition(3, p);
    EXPECT_EQ(p, Point(90, 55));  // moved by (-10, -5)

    expectRect(texture->frame(), -10, -5, 100, 60);
    Rectangle copy = texture->frame();
    copy.width = 1;
    EXPECT_NE(texture->frame(), copy);
    expectRect(texture->frame(), -10, -5, 100, 60);

    // With a frame, each vertex is moved as a particular corner of one quad, so a count other than
    // four is refused.
    VertexData six(6);
    EXPECT_THROW(texture->adjustVertexData(six, 0, 6), runtime::ArgumentError);
}

TEST(Texture, WithoutFrameTheFrameIsTheSizeAndNothingMoves) {
    auto texture = Texture::fromTexture(std::make_shared<FakeTexture>(80, 50), Rectangle(0, 0, 40, 20));
    expectRect(texture->frame(), 0, 0, 40, 20);
    VertexData six(6);
    six.setPosition(5, 3, 4);
    texture->adjustVertexData(six, 0, 6);  // no frame: any count is fine, positions stay
    Point p;
    six.getPosition(5, p);
    EXPECT_EQ(p, Point(3, 4));
}
