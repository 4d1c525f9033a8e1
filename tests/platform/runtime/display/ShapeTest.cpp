/*
 * Draws vector shapes into small transparent bitmaps and checks the coverage of the pixels.
 * Commands are recorded through graphics(), and BitmapData::draw then paints them, optionally
 * through a matrix. Some checks compare the summed alpha with the area known from geometry, others
 * look at single pixels chosen well inside, outside or across an edge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/display/Shape.h"

using namespace runtime;

namespace {

// Adds up alpha as a fraction of 1 per pixel, which gives the painted area in pixels when the
// paint is opaque: two half-covered pixels count as one.
double alphaSum(const BitmapData& b) {
    double sum = 0;
    const size_t n = static_cast<size_t>(b.width()) * b.height();
    for (size_t i = 0; i < n; ++i) sum += (b.data()[i] >> 24) / 255.0;
    return sum;
}

}  // namespace

TEST(Shape, FilledCircleCoversItsAreaWithSoftEdges) {
    Shape shape;
    shape.graphics().beginFill(0xFF0000);
    shape.graphics().drawCircle(16, 16, 10);
    shape.graphics().endFill();
    BitmapData b(32, 32, true, 0);
    b.draw(shape);

    // Radius 10 gives an area of about 314.16, and 1 percent of that is allowed for rounding at
    // the edge.
    EXPECT_NEAR(alphaSum(b), M_PI * 100, 0.01 * M_PI * 100);
    EXPECT_EQ(b.getPixel32(16, 16), 0xFFFF0000u);
    EXPECT_EQ(b.getPixel32(16, 6), 0xFFFF0000u);  // just inside the top
    EXPECT_EQ(b.getPixel32(16, 4), 0u);           // outside
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    // A pixel on the diagonal edge is partly covered.
    const uint32_t edge = b.getPixel32(22, 23) >> 24;
    // The corners of pixel (22, 23) lie between about 9.2 and 10.6 from the centre, so the radius
    // of 10 cuts through it.
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
}

TEST(Shape, DrawingThroughAMatrixScalesTheShape) {
    Shape small;
    small.graphics().beginFill(0x00FF00);
    small.graphics().drawCircle(0, 0, 5);
    small.graphics().endFill();
    Shape big;
    big.graphics().beginFill(0x00FF00);
    big.graphics().drawCircle(16, 16, 10);
    big.graphics().endFill();

    BitmapData a(32, 32, true, 0), b(32, 32, true, 0);
    // Scales by 2, then moves by 16, so radius 5 around the origin becomes radius 10 around (16,
    // 16).
    Matrix m(2, 0, 0, 2, 16, 16);
    a.draw(small, &m);
    b.draw(big);
    // Exact equality would not survive drawing the small circle first and enlarging its pixels.
    EXPECT_TRUE(std::equal(a.data(), a.data() + 32 * 32, b.data()));
}

TEST(Shape, OutlinedRingLeavesTheCentreEmpty) {
    Shape shape;
    // A thickness of 2 reaches 1 to either side of the path, so the ring spans radius 9 to 11. No
    // fill is begun, hence the empty centre.
    shape.graphics().lineStyle(2, 0x0000FF, 1.0);
    shape.graphics().drawCircle(16, 16, 10);
    BitmapData b(32, 32, true, 0);
    b.draw(shape);
    EXPECT_EQ(b.getPixel32(16, 16), 0u);
    EXPECT_EQ(b.getPixel32(25, 16), 0xFF0000FFu);  // on the ring (distance 9 to 10)
    EXPECT_EQ(b.getPixel32(29, 16), 0u);
    // Ring area: pi * (11^2 - 9^2).
    EXPECT_NEAR(alphaSum(b), M_PI * 40, 0.02 * M_PI * 40);
}

TEST(Shape, OverlappingShapesOfOneFillLeaveAHole) {
    Shape shape;
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawCircle(16, 16, 10);
    shape.graphics().drawCircle(16, 16, 5);
    shape.graphics().endFill();
    BitmapData b(32, 32, true, 0);
    b.draw(shape);
    // The centre lies inside both circles, an even count, so it stays empty. Pixel (16, 8) is 7 to
    // 8 away, inside the large circle alone, and is painted.
    EXPECT_EQ(b.getPixel32(16, 16), 0u);
    EXPECT_EQ(b.getPixel32(16, 8), 0xFFFFFFFFu);
}

TEST(Shape, RectanglesCoverWholeAndHalfPixels) {
    Shape shape;
    shape.graphics().beginFill(0x123456, 0.5);
    shape.graphics().drawRect(1, 1, 2, 1);
    shape.graphics().endFill();
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawRect(0.5, 3, 1, 1);
    shape.graphics().endFill();
    BitmapData b(4, 4, true, 0);
    b.draw(shape);
    // Index 1 * 4 + 1 is row 1, column 1. Alpha 0.5 becomes 0x80 and scales the colour: 0x34 is
    // 52, and 52 * 128 / 255 is about 26, or 0x1A.
    EXPECT_EQ(b.data()[1 * 4 + 1], 0x80091A2Bu);  // premultiplied half alpha
    EXPECT_EQ(b.getPixel32(3, 1), 0u);
    // The rectangle runs from x = 0.5 to 1.5, covering half of pixels 0 and 1; 127.5 rounds up to
    // 128.
    EXPECT_EQ(b.getPixel32(0, 3) >> 24, 128u);
    EXPECT_EQ(b.getPixel32(1, 3) >> 24, 128u);
    EXPECT_EQ(b.getPixel32(2, 3), 0u);
}

TEST(Shape, TouchMarkerDrawing) {
    // A faint dark outline, then a translucent white disc with an opaque white rim.
    const double side = 32, thickness = 1.5, radius = 12, c = side / 2;
    Shape shape;
    shape.graphics().lineStyle(thickness, 0x000000, 0.3);
    shape.graphics().drawCircle(c, c, radius + thickness);
    shape.graphics().beginFill(0xffffff, 0.4);
    shape.graphics().lineStyle(thickness, 0xffffff, 1.0);
    shape.graphics().drawCircle(c, c, radius);
    shape.graphics().endFill();
    BitmapData b(32, 32, true, 0);
    b.draw(shape);

    // 0.4 * 255 is 102, or 0x66. The outline's 0.3 gives 76.5, which rounds to 77, or 0x4D.
    EXPECT_EQ(b.getPixel32(16, 16), 0x66FFFFFFu);  // the disc
    EXPECT_EQ(b.getPixel32(16, 2), 0x4D000000u);   // the outline, distance 13.1 to 13.9
    // The rim spans radius 11.25 to 12.75 and this pixel lies 11 to 12 away, so about three
    // quarters is opaque rim and the rest shows the disc.
    EXPECT_GT(b.getPixel32(16, 4) >> 24, 200u);    // the rim over the disc
    EXPECT_EQ(b.getPixel32(16, 4) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
}

TEST(Shape, ClearForgetsTheDrawing) {
    Shape shape;
    shape.graphics().beginFill(0xFFFFFF);
    shape.graphics().drawRect(0, 0, 4, 4);
    // The fill is still open here, so clear() has to drop the current fill as well as the recorded
    // rectangle.
    shape.graphics().clear();
    shape.graphics().drawRect(0, 0, 4, 4);  // no fill and no line: nothing
    BitmapData b(4, 4, true, 0);
    b.draw(shape);
    EXPECT_EQ(alphaSum(b), 0.0);
}
