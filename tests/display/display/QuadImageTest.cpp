/*
 * Checks the bounds, tinting and vertex output of quads and images, using FakeTexture objects as
 * textures. The quad tests read state back through getters and getBounds. The later image tests
 * compare what an image copies into a VertexData with a reference built step by step: raw vertices
 * taken through the Quad version of the copy, then passed to the texture's adjustVertexData. A
 * cached or shared form inside Image must therefore give the same bits as that plain path, also
 * after a run of changes to one image or to its neighbours.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/textures/SubTexture.h"
#include "display/utils/VertexData.h"
#include "platform/runtime/lang/Error.h"
#include "tests/support/FakeTexture.h"

using engine::display::Image;
using engine::display::Quad;
using engine::display::Sprite;
using engine::textures::SubTexture;
using engine::textures::Texture;
using engine::utils::VertexData;
using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;
using testdisplay::FakeTexture;

namespace {
// The tolerance is absolute and allows for last-digit rounding in bounds that went through a
// rotation or scale.
void expectRectNear(const Rectangle& r, double x, double y, double w, double h, double eps = 1e-9) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}
}  // namespace

TEST(Quad, TintedFollowsColoursAndAlpha) {
    Quad quad(10, 10);
    EXPECT_FALSE(quad.tinted());
    quad.setAlpha(0.5);
    EXPECT_TRUE(quad.tinted());
    quad.setAlpha(1.0);
    EXPECT_FALSE(quad.tinted());
    quad.setAlpha(1.5);  // above 1 counts as full opacity
    EXPECT_FALSE(quad.tinted());

    quad.setColor(0xFF0000);
    EXPECT_TRUE(quad.tinted());
    quad.setVertexColor(2, 0xFFFFFF);  // the others are still red
    EXPECT_TRUE(quad.tinted());
    // setColor has to overwrite the four vertices, since a single one left red would keep the quad
    // tinted.
    quad.setColor(0xFFFFFF);
    EXPECT_FALSE(quad.tinted());

    // One faded vertex is enough, even with white corners and the quad's own alpha at 1.
    quad.setVertexAlpha(1, 0.5);
    EXPECT_TRUE(quad.tinted());
    quad.setVertexAlpha(1, 1.0);
    EXPECT_FALSE(quad.tinted());

    Quad red(10, 10, 0xFF0000);
    EXPECT_TRUE(red.tinted());
}

TEST(Quad, ColorIsTheFirstVertexColour) {
    Quad quad(10, 10, 0x00FF00);
    // Vertex 0 replaces the constructor's 0x00FF00 in color(), while the change to vertex 3 has no
    // effect on it.
    quad.setVertexColor(0, 0x123456);
    quad.setVertexColor(3, 0xABCDEF);
    EXPECT_EQ(quad.color(), 0x123456u);
    EXPECT_EQ(quad.getVertexColor(3), 0xABCDEFu);
}

TEST(Quad, BoundsInOwnSpaceIgnoreTheTransform) {
    auto quad = std::make_shared<Quad>(100, 50);
    quad->setX(7);
    quad->setScaleX(3);
    quad->setRotation(0.4);
    // With the quad itself as target space, the position 7, the scale 3 and the rotation drop out
    // and the plain 100 by 50 size is left.
    expectRectNear(quad->getBounds(quad.get()), 0, 0, 100, 50);
}

TEST(Quad, BoundsInParentSpace) {
    Sprite parent;
    auto quad = std::make_shared<Quad>(100, 50);
    parent.addChild(quad);
    quad->setX(10);
    quad->setY(20);
    quad->setPivotX(50);
    quad->setScaleX(-2);
    // x = 10 - 50 * (-2) - 200
    expectRectNear(quad->getBounds(&parent), -90, 20, 200, 50);

    // Scale and pivot go back to neutral so that, besides the position (10, 20), the rotation
    // alone shapes the box.
    quad->setScaleX(1);
    quad->setPivotX(0);
    quad->setRotation(0.1);
    Rectangle expected;
    {
        // the matrix path: the bounding box of the turned corners
        runtime::Matrix m = quad->transformationMatrix();
        double xs[] = {0, 100, 0, 100}, ys[] = {0, 0, 50, 50};
        // The seeds lie far outside the turned corners, so the first corner replaces all four.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (int i = 0; i < 4; ++i) {
            runtime::Point p = m.transformPoint({xs[i], ys[i]});
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        expected.setTo(minX, minY, maxX - minX, maxY - minY);
    }
    expectRectNear(quad->getBounds(&parent), expected.x, expected.y, expected.width, expected.height);
}

TEST(Image, IsSizedToTheFrameOrTheTexture) {
    auto plain = std::make_shared<FakeTexture>(80, 40);
    Image image(plain);
    expectRectNear(image.getBounds(&image), 0, 0, 80, 40);

    // The frame, not the 80 by 40 texture inside it, sets the image's size. The bounds still start
    // at 0 although the frame's origin is -10.
    auto framed = Texture::fromTexture(plain, std::nullopt, Rectangle(-10, -10, 100, 60));
    Image framedImage(framed);
    expectRectNear(framedImage.getBounds(&framedImage), 0, 0, 100, 60);

    framedImage.setTexture(std::make_shared<FakeTexture>(20, 10));  // keeps the old size
    expectRectNear(framedImage.getBounds(&framedImage), 0, 0, 100, 60);
    framedImage.readjustSize();
    expectRectNear(framedImage.getBounds(&framedImage), 0, 0, 20, 10);
}

TEST(Image, NullTexturesAndUnknownSmoothingAreRefused) {
    EXPECT_THROW(Image(nullptr), runtime::ArgumentError);
    auto texture = std::make_shared<FakeTexture>(8, 8);
    Image image(texture);
    EXPECT_THROW(image.setTexture(nullptr), runtime::ArgumentError);
    // A refused texture must leave the current one in place.
    EXPECT_EQ(image.texture(), texture);

    EXPECT_EQ(image.smoothing(), "bilinear");
    image.setSmoothing("trilinear");
    EXPECT_EQ(image.smoothing(), "trilinear");
    // Written out instead of EXPECT_THROW because the message is checked too. FAIL leaves the test
    // at once if nothing is thrown.
    try {
        image.setSmoothing("linear");
        FAIL() << "accepted an unknown smoothing";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid smoothing mode: linear");
    }
    // Mode names are case-sensitive, and after two refusals the last accepted mode still stands.
    EXPECT_THROW(image.setSmoothing("Trilinear"), runtime::ArgumentError);
    EXPECT_EQ(image.smoothing(), "trilinear");
}

TEST(Image, CopiesCarryTheSubTextureRegionWhileTexCoordsStayUnadjusted) {
    auto root = std::make_shared<FakeTexture>(100, 100);
    auto sub = std::make_shared<SubTexture>(root, Rectangle(50, 50, 50, 50));
    Image image(sub);
    // getTexCoords answers in the image's own 0 to 1 range, without the offset of the region.
    EXPECT_EQ(image.getTexCoords(1), Point(1, 0));

    VertexData copy(4);
    image.copyVertexDataTo(copy);
    Point uv;
    copy.getTexCoords(1, uv);
    // The region covers 0.5 to 1 of the root on both axes, so vertex 1 at (1, 0) maps to (0.5 + 1
    // * 0.5, 0.5 + 0 * 0.5) = (1, 0.5), and vertex 2 at (0, 1) maps to (0.5, 1).
    EXPECT_EQ(uv, Point(1, 0.5));
    copy.getTexCoords(2, uv);
    EXPECT_EQ(uv, Point(0.5, 1));
}

TEST(Image, TheTextureAdjustsTheCacheOncePerChange) {
    auto texture = std::make_shared<FakeTexture>(16, 16);
    Image image(texture);
    VertexData target(4);
    image.copyVertexDataTo(target);
    // The second copy has to come from the cached vertices, or the count would be 2.
    image.copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustCount, 1);

    image.setTexture(texture);  // the same texture: nothing to redo
    image.copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustCount, 1);

    // A change of coordinates or colour makes the cached vertices stale, so the next copy goes
    // through the texture again and the count rises by one.
    image.setTexCoordsTo(0, 0.25, 0.25);
    image.copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustCount, 2);
    image.setColor(0xFF0000);
    image.copyVertexDataTo(target);
    EXPECT_EQ(texture->adjustCount, 3);
}

// What an image gives a batch is what its texture makes of its vertices, whichever form
// the image keeps them in (most are rectangles), also after a change back to the common form.
TEST(Image, CopiesTheTextureAdjustedVerticesInEveryForm) {
    auto root = std::make_shared<FakeTexture>(64, 32);
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        std::function<void(Image&)> change;
    };
    // Swapping the coordinates of vertices 0 and 1 gives corners that no longer form an upright
    // rectangle, and a single coloured or faded vertex breaks the uniform colour. The -0.0 row is
    // there because it compares equal to 0 but has different bits, so a form chosen with == could
    // lose the sign.
    const Case cases[] = {
        {"plain", root, [](Image&) {}},
        {"region", Texture::fromTexture(root, Rectangle(16, 8, 32, 16)), [](Image&) {}},
        {"frame", Texture::fromTexture(root, Rectangle(16, 8, 32, 16), Rectangle(-2, -3, 40, 20)), [](Image&) {}},
        {"turned coordinates", root, [](Image& i) { i.setTexCoordsTo(0, 1, 0); i.setTexCoordsTo(1, 0, 0); }},
        {"negative zero", root, [](Image& i) { i.setTexCoordsTo(1, 1, -0.0); }},
        {"one vertex coloured", root, [](Image& i) { i.setVertexColor(2, 0x336699); }},
        {"one vertex faded", root, [](Image& i) { i.setVertexAlpha(3, 0.5); }},
    };
    const Matrix matrix(0.5, 0.25, -0.75, 2, 10.5, -3.25);
    auto expectCopies = [&](Image& image, const Texture& texture, const char* name, const char* step) {
        VertexData adjusted(4);
        // The qualified call bypasses Image's own version and yields the vertices before the
        // texture's adjustment.
        image.Quad::copyVertexDataTo(adjusted);
        // The const comes from the lambda's parameter; the Case holds its texture through a
        // pointer to non-const.
        const_cast<Texture&>(texture).adjustVertexData(adjusted, 0, 4);
        // A null matrix stands for the untransformed copy. The cast gives both list entries one
        // type, without which the loop would not compile.
        for (const Matrix* m : {static_cast<const Matrix*>(nullptr), &matrix}) {
            VertexData expected(4), actual(4);
            if (m)
                expected.copyQuadTransformedFrom(adjusted, 0, 0, *m);
            else
                adjusted.copyTo(expected);
            image.copyVertexDataTransformedTo(actual, 0, m);
            // The comparison is bitwise over 32 floats, eight for each of the four vertices, so it
            // allows no rounding difference and tells -0.0 from 0.0.
            EXPECT_EQ(std::memcmp(expected.rawData().data(), actual.rawData().data(), 32 * sizeof(float)), 0)
                << name << ", " << step << (m ? ", transformed" : "");
        }
    };
    for (const Case& c : cases) {
        Image image(c.texture);
        expectCopies(image, *c.texture, c.name, "new");
        c.change(image);
        expectCopies(image, *c.texture, c.name, "changed");
        image.setColor(0xFFFFFF);
        image.setAlpha(1);
        for (int v = 0; v < 4; ++v) image.setVertexAlpha(v, 1);
        // Integer arithmetic on v gives (0,0), (1,0), (0,1), (1,1), the default corners, which
        // undoes the coordinate changes made by the table.
        for (int v = 0; v < 4; ++v) image.setTexCoordsTo(v, v % 2, v / 2);
        expectCopies(image, *c.texture, c.name, "back");
    }
}

// Images drawn at their texture's size share one rectangle kept by the texture: whatever
// one of them changes (its coordinates, its texture, back again) reaches none of the others.
TEST(Image, ImagesSharingTheirTexturesRectangleDrawTheirOwnVertices) {
    auto root = std::make_shared<FakeTexture>(64, 32);
    auto framed = Texture::fromTexture(root, Rectangle(16, 8, 32, 16), Rectangle(-2, -3, 40, 20));
    auto other = Texture::fromTexture(root, Rectangle(0, 0, 16, 16));
    Image a(framed), b(framed), c(other);
    auto showHalf = [](Image& i, double u) {  // the left part of the texture: still a rectangle
        // Vertices 1 and 3 are the right-hand corners, so moving both to the same u keeps the
        // shape upright; u = 1 shows the full width again.
        i.setTexCoordsTo(1, u, 0);
        i.setTexCoordsTo(3, u, 1);
    };
    showHalf(c, 0.5);  // the first of its texture to be drawn is not at the texture's size
    std::unique_ptr<Image> late;
    // The steps build on one another: each starts from the state the previous ones left, so their
    // order is part of the test.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"new", [] {}},
        {"one shows half its texture", [&] { showHalf(a, 0.5); }},
        {"one turns a corner", [&] { a.setTexCoordsTo(3, 0.25, 0.75); }},
        {"another image comes", [&] { late = std::make_unique<Image>(framed); }},
        {"one takes a texture of another size", [&] { a.setTexture(other); }},
        {"one goes back", [&] {
             // The texture change does not undo the corner moved to (0.25, 0.75); showHalf with 1
             // puts vertices 1 and 3 back.
             a.setTexture(framed);
             showHalf(a, 1);
         }},
        {"one takes the other texture's", [&] { late->setTexture(other); }},
        {"the first of the other goes to its size", [&] { showHalf(c, 1); }},
    };
    for (const auto& [label, step] : steps) {
        step();
        // The images a step did not touch are compared as well, since a write into the shared
        // rectangle would show up in them.
        for (Image* image : {&a, &b, &c, late.get()}) {
            // late stays empty until the step that creates it.
            if (!image) continue;
            VertexData expected(4), actual(4);
            image->Quad::copyVertexDataTo(expected);
            image->texture()->adjustVertexData(expected, 0, 4);
            image->copyVertexDataTo(actual);
            EXPECT_EQ(std::memcmp(expected.rawData().data(), actual.rawData().data(), 32 * sizeof(float)), 0)
                << label << ", image " << (image == &a ? "a" : image == &b ? "b" : image == &c ? "c" : "late");
        }
    }
}
