#include <gtest/gtest.h>

#include <span>

#include "display/utils/VertexData.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

using engine::utils::VertexData;
using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;

namespace {

// Vertex i at (i, 10 i) with tex coords (i / 10, 1 - i / 10).
VertexData numbered(int n, bool pma = false) {
    VertexData data(n, pma);
    for (int i = 0; i < n; ++i) {
        data.setPosition(i, i, 10 * i);
        data.setTexCoords(i, i / 10.0, 1 - i / 10.0);
    }
    return data;
}

}  // namespace

TEST(VertexData, NewVerticesHaveAlphaOneAndEverythingElseZero) {
    VertexData data(3);
    ASSERT_EQ(data.rawData().size(), 24u);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(data.rawData()[i], (i % 8 == 5) ? 1.0 : 0.0) << i;
    EXPECT_TRUE(data.tinted());
    data.setUniformColor(0xFFFFFF);
    EXPECT_FALSE(data.tinted());
    data.setAlpha(1, 0.5);
    EXPECT_TRUE(data.tinted());
    EXPECT_FALSE(VertexData(0).tinted());
}

TEST(VertexData, ResizingKeepsOldVerticesAndGivesNewOnesAlphaOne) {
    VertexData data = numbered(2);
    data.setColorAndAlpha(1, 0x123456, 0.5);
    data.setNumVertices(4);
    EXPECT_EQ(data.numVertices(), 4);
    EXPECT_EQ(data.getColor(1), 0x123456u);
    EXPECT_EQ(data.getAlpha(1), 0.5);
    Point p;
    data.getPosition(1, p);
    EXPECT_EQ(p, Point(1, 10));
    EXPECT_EQ(data.getAlpha(2), 1.0);
    EXPECT_EQ(data.getAlpha(3), 1.0);
    data.getPosition(3, p);
    EXPECT_EQ(p, Point(0, 0));

    data.setNumVertices(1);
    EXPECT_EQ(data.rawData().size(), 8u);
    data.getTexCoords(0, p);
    EXPECT_EQ(p, Point(0, 1));
}

TEST(VertexData, AlphaIsClampedOnlyWhereColoursAreMultiplied) {
    VertexData pma(1, true);
    pma.setColorAndAlpha(0, 0xFF8000, 0);
    EXPECT_FLOAT_EQ(pma.getAlpha(0), 0.001);
    EXPECT_FLOAT_EQ(pma.rawData()[2], 0.001);  // red premultiplied by the clamped alpha
    EXPECT_EQ(pma.getColor(0), 0xFF8000u);
    pma.setColorAndAlpha(0, 0xFF8000, 2.5);
    EXPECT_EQ(pma.getAlpha(0), 1.0);

    VertexData straight(1, false);
    straight.setColorAndAlpha(0, 0xFF8000, 0);  // setColorAndAlpha clamps always
    EXPECT_FLOAT_EQ(straight.getAlpha(0), 0.001);
    straight.setAlpha(0, 0);
    EXPECT_EQ(straight.getAlpha(0), 0.0);
    pma.setAlpha(0, 0);
    EXPECT_FLOAT_EQ(pma.getAlpha(0), 0.001);
}

TEST(VertexData, ScaleAlphaClampsOnPremultipliedDataOnly) {
    VertexData straight(2, false);
    straight.setAlpha(0, 3.0);
    straight.scaleAlpha(0, 1.0);  // a factor of exactly 1 changes nothing
    EXPECT_EQ(straight.getAlpha(0), 3.0);
    straight.scaleAlpha(0, 0.5, 2);
    EXPECT_EQ(straight.getAlpha(0), 1.5);
    EXPECT_EQ(straight.getAlpha(1), 0.5);
    straight.scaleAlpha(0, 0.0, -1);
    EXPECT_EQ(straight.getAlpha(1), 0.0);

    VertexData pma(2, true);
    pma.setColorAndAlpha(0, 0xFFFFFF, 1.0);
    pma.scaleAlpha(0, 0.5, 100);
    EXPECT_EQ(pma.getAlpha(0), 0.5);
    EXPECT_FLOAT_EQ(pma.rawData()[2], 0.5);
    EXPECT_EQ(pma.getAlpha(1), 0.5);
    pma.scaleAlpha(0, 0.0);
    EXPECT_FLOAT_EQ(pma.getAlpha(0), 0.001);
    EXPECT_EQ(pma.getColor(0), 0xFFFFFFu);
}

TEST(VertexData, SwitchingPremultipliedAlphaConvertsColours) {
    VertexData data(2);
    data.setColorAndAlpha(0, 0xFF8040, 0.5);
    data.setColor(1, 0xFFFFFF);
    data.setAlpha(1, 0);  // straight data stores alpha 0 unchanged

    data.setPremultipliedAlpha(true);
    EXPECT_TRUE(data.premultipliedAlpha());
    EXPECT_FLOAT_EQ(data.rawData()[2], 0.5);
    EXPECT_FLOAT_EQ(data.rawData()[3], 128 / 255.0 * 0.5);
    EXPECT_EQ(data.getColor(0), 0xFF8040u);
    EXPECT_EQ(data.rawData()[10], 0.0);  // alpha 0: colour becomes 0
    EXPECT_EQ(data.getColor(1), 0u);

    data.setPremultipliedAlpha(false);
    EXPECT_FLOAT_EQ(data.rawData()[2], 1.0);
    EXPECT_EQ(data.getColor(0), 0xFF8040u);
    EXPECT_EQ(data.rawData()[10], 0.0);  // divisor 0 is skipped
    EXPECT_EQ(data.getAlpha(0), 0.5);

    std::vector<float> before(data.rawData().begin(), data.rawData().end());
    data.setPremultipliedAlpha(true, false);
    EXPECT_TRUE(data.premultipliedAlpha());
    EXPECT_EQ(std::vector<float>(data.rawData().begin(), data.rawData().end()), before);
}

TEST(VertexData, SinglePrecisionStorageGivesBackEveryColourByte) {
    for (bool pma : {false, true}) {
        for (double alpha : {1.0, 0.77, 0.5, 0.3, 0.0031, 0.001}) {
            VertexData data(1, pma);
            for (uint32_t c = 0; c < 256; ++c) {
                uint32_t color = c << 16 | (255 - c) << 8 | ((c * 7) & 0xFF);
                data.setColorAndAlpha(0, color, alpha);
                ASSERT_EQ(data.getColor(0), color) << pma << " " << alpha;
                data.setColor(0, color);
                ASSERT_EQ(data.getColor(0), color) << pma << " " << alpha;
            }
        }
    }
    // Fading premultiplied data step by step re-reads the colour each time.
    VertexData fading(1, true);
    fading.setColorAndAlpha(0, 0x7F8081, 1.0);
    for (int i = 0; i < 20; ++i) fading.scaleAlpha(0, 0.7);
    EXPECT_EQ(fading.getColor(0), 0x7F8081u);
}

TEST(VertexData, CopiesAndMovesOwnTheirElements) {
    for (int n : {4, 100}) {  // inside the object, and on the heap
        VertexData original = numbered(n);
        VertexData copy = original;
        VertexData assigned(1);
        assigned = original;
        original.setPosition(n - 1, -5, -5);
        Point p;
        copy.getPosition(n - 1, p);
        EXPECT_EQ(p, Point(n - 1, 10 * (n - 1)));
        assigned.getPosition(n - 1, p);
        EXPECT_EQ(p, Point(n - 1, 10 * (n - 1)));

        VertexData moved = std::move(copy);
        EXPECT_EQ(moved.numVertices(), n);
        moved.getPosition(n - 1, p);
        EXPECT_EQ(p, Point(n - 1, 10 * (n - 1)));
        assigned = std::move(moved);
        assigned.setNumVertices(n + 300);  // grows past its storage
        assigned.getPosition(n - 1, p);
        EXPECT_EQ(p, Point(n - 1, 10 * (n - 1)));
        EXPECT_EQ(assigned.getAlpha(n + 299), 1.0);
    }
}

TEST(VertexData, TransformsAndTranslatesPositionsOnly) {
    VertexData data = numbered(3);
    data.setColorAndAlpha(1, 0x336699, 0.25);
    Matrix m(2, 0, 0, 3, 5, 7);
    data.transformVertex(1, m, 2);
    Point p;
    data.getPosition(0, p);
    EXPECT_EQ(p, Point(0, 0));
    data.getPosition(1, p);
    EXPECT_EQ(p, Point(7, 37));
    data.getPosition(2, p);
    EXPECT_EQ(p, Point(9, 67));
    EXPECT_EQ(data.getColor(1), 0x336699u);
    data.getTexCoords(2, p);
    EXPECT_FLOAT_EQ(p.x, 0.2f);  // stored in single precision
    EXPECT_FLOAT_EQ(p.y, 0.8f);

    data.translateVertex(0, -1, 2);
    data.getPosition(0, p);
    EXPECT_EQ(p, Point(-1, 2));
}

TEST(VertexData, CopiesAndClonesRanges) {
    VertexData source = numbered(4, true);
    source.setColorAndAlpha(2, 0xABCDEF, 0.5);

    VertexData target(8, false);
    source.copyTo(target, 4);
    EXPECT_FALSE(target.premultipliedAlpha());
    for (int i = 0; i < 4; ++i)
        for (int e = 0; e < 8; ++e) EXPECT_EQ(target.rawData()[(4 + i) * 8 + e], source.rawData()[i * 8 + e]);
    EXPECT_EQ(target.rawData()[5], 1.0);  // untouched head

    VertexData moved(4);
    Matrix shift(1, 0, 0, 1, 100, 200);
    source.copyTransformedTo(moved, 0, &shift, 1, 2);
    Point p;
    moved.getPosition(0, p);
    EXPECT_EQ(p, Point(101, 210));
    moved.getTexCoords(1, p);
    EXPECT_FLOAT_EQ(p.x, 0.2f);  // stored in single precision
    EXPECT_FLOAT_EQ(p.y, 0.8f);
    EXPECT_EQ(moved.rawData()[8 + 5], 0.5);  // colour and alpha copied as they are

    VertexData part = source.clone(1, 2);
    EXPECT_EQ(part.numVertices(), 2);
    EXPECT_TRUE(part.premultipliedAlpha());
    EXPECT_EQ(std::vector<float>(source.rawData().begin() + 8, source.rawData().begin() + 24),
              std::vector<float>(part.rawData().begin(), part.rawData().end()));
    EXPECT_EQ(source.clone(3, 100).numVertices(), 1);
    EXPECT_EQ(source.clone(4).numVertices(), 0);
}

TEST(VertexData, AppendAddsVerticesAsTheyAre) {
    VertexData data = numbered(2);
    VertexData other = numbered(3, true);
    data.append(other);
    EXPECT_EQ(data.numVertices(), 5);
    EXPECT_FALSE(data.premultipliedAlpha());
    Point p;
    data.getPosition(4, p);
    EXPECT_EQ(p, Point(2, 20));

    data.append(data);  // appending itself doubles the vertices
    EXPECT_EQ(data.numVertices(), 10);
    data.getPosition(9, p);
    EXPECT_EQ(p, Point(2, 20));
}

TEST(VertexData, BoundsOfRanges) {
    struct Case {
        const char* name;
        int vertexCount;
        bool withMatrix;
        int vertexID, numVertices;
        Rectangle expected;
    };
    Matrix shift(1, 0, 0, 1, 10, 20);
    const Case cases[] = {
        {"empty", 0, false, 0, -1, {0, 0, 0, 0}},
        {"empty, translated", 0, true, 0, -1, {10, 20, 0, 0}},
        {"all", 4, false, 0, -1, {0, 0, 3, 30}},
        {"from vertex 1", 4, false, 1, -1, {1, 10, 2, 20}},
        {"count past the end", 4, false, 2, 100, {2, 20, 1, 10}},
        {"one vertex", 4, false, 1, 1, {1, 10, 0, 0}},
        {"translated", 4, true, 0, -1, {10, 20, 3, 30}},
    };
    for (const Case& c : cases) {
        VertexData data = numbered(c.vertexCount);
        Rectangle out(9, 9, 9, 9);
        Rectangle r = data.getBounds(c.withMatrix ? &shift : nullptr, c.vertexID, c.numVertices, &out);
        EXPECT_EQ(r, c.expected) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }

    VertexData rotated = numbered(2);
    Matrix flip(-1, 0, 0, -1, 0, 0);
    EXPECT_EQ(rotated.getBounds(&flip), Rectangle(-1, -10, 1, 10));
}

TEST(VertexData, OutOfRangeVertexIdsThrowRangeError) {
    VertexData data(4);
    VertexData small(2);
    Point p;
    Matrix m;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"setPosition past the end", [&] { data.setPosition(4, 0, 0); }},
        {"getPosition negative", [&] { data.getPosition(-1, p); }},
        {"setColor", [&] { data.setColor(7, 0); }},
        {"getColor", [&] { (void)data.getColor(4); }},
        {"setAlpha", [&] { data.setAlpha(100, 1); }},
        {"getAlpha", [&] { (void)data.getAlpha(-3); }},
        {"setTexCoords", [&] { data.setTexCoords(4, 0, 0); }},
        {"translateVertex", [&] { data.translateVertex(4, 1, 1); }},
        {"transformVertex running past the end", [&] { data.transformVertex(3, m, 2); }},
        {"copy into a target too small", [&] { data.copyTo(small); }},
        {"copy to a negative target id", [&] { small.copyTo(data, -1); }},
        {"copy from past the end", [&] { data.copyTo(small, 0, 5); }},
        {"clone from past the end", [&] { (void)data.clone(5); }},
        {"bounds from a negative id", [&] { (void)data.getBounds(nullptr, -1); }},
        {"scaleAlpha from past the end", [&] { data.scaleAlpha(9, 0.5); }},
        {"negative vertex count", [&] { data.setNumVertices(-1); }},
    };
    for (const auto& [name, call] : cases) EXPECT_THROW(call(), runtime::RangeError) << name;
    EXPECT_EQ(data.rawData().size(), 32u);
    EXPECT_EQ(small.rawData()[5], 1.0);
}

TEST(VertexData, ToStringListsEveryVertex) {
    VertexData data(1);
    data.setPosition(0, 1, 2);
    data.setColor(0, 0x0000FF);
    data.setTexCoords(0, 0, 1);
    EXPECT_EQ(data.toString(),
              "[VertexData \n"
              "  [Vertex 0: x=1.0, y=2.0, rgb=ff, a=1.00, u=0.0000, v=1.0000]\n"
              "]");

    VertexData two(2);
    two.setPosition(1, -0.25, 0.25);  // exact ties round away from zero
    two.setColorAndAlpha(1, 0xA0B0C0, 0.125);
    EXPECT_EQ(two.toString(),
              "[VertexData \n"
              "  [Vertex 0: x=0.0, y=0.0, rgb=0, a=1.00, u=0.0000, v=0.0000],\n"
              "  [Vertex 1: x=-0.3, y=0.3, rgb=a0b0c0, a=0.13, u=0.0000, v=0.0000]\n"
              "]");
}

TEST(VertexData, AnUploadHandingItsStorageOverLeavesTheDataUsable) {
    runtime::RecordingContext3D context;
    auto buffer = context.createVertexBuffer(8, VertexData::ELEMENTS_PER_VERTEX);
    VertexData data(8);  // more than the inline quad: heap storage, which may be exchanged
    data.setPosition(5, 3, 4);
    data.uploadAndDiscard(*buffer, 6);
    std::span<const float> gpu = runtime::RecordingContext3D::vertexData(*buffer);
    EXPECT_EQ(gpu[5 * VertexData::ELEMENTS_PER_VERTEX], 3.0f);
    EXPECT_EQ(gpu[5 * VertexData::ELEMENTS_PER_VERTEX + 1], 4.0f);

    // Every vertex is still there to be refilled.
    EXPECT_EQ(data.numVertices(), 8);
    data.setPosition(7, 1, 2);
    EXPECT_EQ(data.rawData()[7 * VertexData::ELEMENTS_PER_VERTEX], 1.0f);

    // A refused upload leaves the data as it was.
    data.setPosition(0, 9, 9);
    EXPECT_THROW(data.uploadAndDiscard(*buffer, 9), runtime::RangeError);
    EXPECT_EQ(data.rawData()[0], 9.0f);

    // Four vertices live inside the object: they are copied up.
    VertexData quad(4);
    quad.setPosition(2, 6, 7);
    quad.uploadAndDiscard(*buffer, 4);
    EXPECT_EQ(runtime::RecordingContext3D::vertexData(*buffer)[2 * VertexData::ELEMENTS_PER_VERTEX], 6.0f);
    EXPECT_EQ(quad.rawData()[2 * VertexData::ELEMENTS_PER_VERTEX], 6.0f);
}
