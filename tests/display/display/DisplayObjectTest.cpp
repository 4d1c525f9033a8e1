/*
 * Checks display objects through their public setters and getters: transform matrices, coordinate
 * conversion between nodes, bounds and hit tests, pivots, enter-frame registration, cursor
 * handling and disposal. Expected matrices are composed here step by step and compared with what
 * the object returns, with a small tolerance where trigonometry is involved. One fixture builds a
 * tree with a transform on each node and uses it for conversions and ancestry. Another installs a
 * fake stage as the enter-frame registry shared by display objects, and clears it again
 * afterwards, since that setting outlives a single test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "display/errors/Errors.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/ui/Mouse.h"
#include "tests/display/display/TestDisplayObjects.h"

using namespace testdisplay;
using engine::events::Event;
using engine::events::EventListener;
using runtime::Matrix;
using runtime::Point;
using runtime::Rectangle;

namespace {

constexpr double kPi = std::numbers::pi;

// Compares component by component, because a matrix rebuilt from sines and cosines seldom matches
// bit for bit. The whole actual matrix is printed with a failing component. Tests that need an
// untouched matrix use EXPECT_EQ instead.
void expectMatrixNear(const Matrix& actual, const Matrix& expected, double eps = 1e-9) {
    EXPECT_NEAR(actual.a, expected.a, eps) << actual.toString();
    EXPECT_NEAR(actual.b, expected.b, eps) << actual.toString();
    EXPECT_NEAR(actual.c, expected.c, eps) << actual.toString();
    EXPECT_NEAR(actual.d, expected.d, eps) << actual.toString();
    EXPECT_NEAR(actual.tx, expected.tx, eps) << actual.toString();
    EXPECT_NEAR(actual.ty, expected.ty, eps) << actual.toString();
}

// Hands the child back under its own type T, so a test can create, attach and keep a node in one
// expression. The caller still shares ownership with whatever the parent holds.
template <class T>
std::shared_ptr<T> add(DisplayObjectContainer& parent, std::shared_ptr<T> child) {
    parent.addChild(child);
    return child;
}

}  // namespace

TEST(DisplayObject, MatrixIsRebuiltOnlyWhenAValueReallyChanges) {
    auto box = std::make_shared<Box>();
    const Matrix given(1.5, 0.25, -0.5, 2, 3, 4);
    box->setTransformationMatrix(given);
    // The getter returns a reference, so its address can be kept. Finding the same address later
    // shows that the matrix is updated in place rather than replaced by another one.
    const Matrix* cached = &box->transformationMatrix();

    // The decomposed values rebuild a matrix that differs in the last bits; an
    // unchanged value must leave the given matrix in place.
    box->setX(box->x());
    box->setRotation(box->rotation());
    box->setScaleY(box->scaleY());
    // Alpha and visibility play no part in the transform, so changing them must not trigger a
    // rebuild either.
    box->setAlpha(0.5);
    box->setVisible(false);
    EXPECT_EQ(box->transformationMatrix(), given);
    EXPECT_EQ(&box->transformationMatrix(), cached);

    // Moving x from 3 to 4 and back ends on the old value, but both steps are real changes. The
    // matrix is therefore recomputed from the decomposed values, and just closeness can be asked
    // for.
    box->setX(box->x() + 1);
    box->setX(box->x() - 1);
    expectMatrixNear(box->transformationMatrix(), given, 1e-12);
    EXPECT_EQ(&box->transformationMatrix(), cached);
}

TEST(DisplayObject, AnglesAreNormalised) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in, out;
    };
    // Angles end up between -pi and pi by whole turns: 3pi/2 - 2pi = -pi/2, and -7pi/2 + 4pi =
    // pi/2. Both ends of the range are kept as given, so -pi is not turned into pi.
    const Case cases[] = {
        {3 * kPi / 2, -kPi / 2}, {kPi, kPi},   {-kPi, -kPi}, {-3 * kPi / 2, kPi / 2},
        {5 * kPi, kPi},          {0.5, 0.5},   {-7 * kPi / 2, kPi / 2},
    };
    for (const Case& c : cases) {
        auto box = std::make_shared<Box>();
        box->setRotation(c.in);
        EXPECT_NEAR(box->rotation(), c.out, 1e-9) << c.in;
        box->setSkewX(c.in);
        EXPECT_NEAR(box->skewX(), c.out, 1e-9) << c.in;
        box->setSkewY(c.in);
        EXPECT_NEAR(box->skewY(), c.out, 1e-9) << c.in;
    }
    // Stepping whole turns never ends for these; they must come back at once.
    auto box = std::make_shared<Box>();
    // Infinity has no equivalent angle within one turn, so it reads back as NaN, just as NaN
    // itself does.
    for (double bad : {inf, -inf, std::nan("")}) {
        box->setRotation(bad);
        EXPECT_TRUE(std::isnan(box->rotation())) << bad;
    }
    // Neighbouring doubles near 1e17 are 16 apart, more than a full turn, so no particular angle
    // can be expected there. The result must merely lie within the range.
    for (double huge : {1e300, -1e300, 1e17, 123456.0 * kPi + 0.25}) {
        box->setRotation(huge);
        EXPECT_GE(box->rotation(), -kPi);
        EXPECT_LE(box->rotation(), kPi);
    }
    // 4000 pi is 2000 whole turns, which leaves 0.25. The negative case below drops 2500 turns and
    // keeps its sign.
    box->setRotation(4000 * kPi + 0.25);
    EXPECT_NEAR(box->rotation(), 0.25, 1e-9);
    box->setRotation(-5000 * kPi - 0.25);
    EXPECT_NEAR(box->rotation(), -0.25, 1e-9);
}

TEST(DisplayObject, AlphaIsClamped) {
    auto box = std::make_shared<Box>();
    // Values above 1 become 1, values below 0 become 0, and those in between are stored unchanged,
    // hence the exact comparison.
    for (auto [in, out] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}}) {
        box->setAlpha(in);
        EXPECT_EQ(box->alpha(), out);
    }
}

// However the matrix is built, it must move the pivot to (x, y) and apply scale,
// then skew, then rotation.
TEST(DisplayObject, TransformationMatrixFromValues) {
    struct Case {
        double x, y, pivotX, pivotY, scaleX, scaleY, skewX, skewY, rotation;
    };
    // The cases grow from plain scale to everything at once, including a negative scale and
    // unequal skews, so a shortcut for unrotated or unskewed objects is held to the same result as
    // the general path.
    const Case cases[] = {
        {10, 20, 5, 5, 2, 2, 0, 0, 0},
        {10, 20, 5, -3, 2, 0.5, 0, 0, 0.6},
        {-4, 7, 0, 0, 1, 1, 0.2, -0.3, 0},
        {-4, 7, 3, 9, 1.5, -2, 0.2, -0.3, 1.1},
    };
    for (const Case& c : cases) {
        auto box = std::make_shared<Box>();
        box->setX(c.x);
        box->setY(c.y);
        box->setPivotX(c.pivotX);
        box->setPivotY(c.pivotY);
        box->setScaleX(c.scaleX);
        box->setScaleY(c.scaleY);
        box->setSkewX(c.skewX);
        box->setSkewY(c.skewY);
        box->setRotation(c.rotation);

        // Each concat applies its argument after what is already there, so the order of these
        // lines is the order of the transform. The pivot goes to the origin first, which makes
        // scale, skew and rotation turn around it, and the position is added last.
        Matrix expected(1, 0, 0, 1, -c.pivotX, -c.pivotY);
        expected.concat(Matrix(c.scaleX, 0, 0, c.scaleY, 0, 0));
        // The two skews act on separate axes: skewY tilts the x axis (first two components) and
        // skewX tilts the y axis (next two). With equal angles this is the same as a rotation.
        expected.concat(Matrix(std::cos(c.skewY), std::sin(c.skewY), -std::sin(c.skewX), std::cos(c.skewX), 0, 0));
        expected.concat(Matrix(std::cos(c.rotation), std::sin(c.rotation), -std::sin(c.rotation),
                               std::cos(c.rotation), 0, 0));
        expected.translate(c.x, c.y);
        expectMatrixNear(box->transformationMatrix(), expected);
    }
    auto box = std::make_shared<Box>();
    box->setX(10);
    box->setY(20);
    box->setPivotX(5);
    box->setPivotY(5);
    box->setScaleX(2);
    box->setScaleY(2);
    // The translation is the position minus the scaled pivot: 10 - 5 * 2 = 0 and 20 - 5 * 2 = 10.
    // These whole numbers have no rounding, so equality is exact.
    EXPECT_EQ(box->transformationMatrix(), Matrix(2, 0, 0, 2, 0, 10));
}

TEST(DisplayObject, SettingTheMatrixDecomposesIt) {
    struct Case {
        const char* name;
        Matrix m;
        double x, y, scaleX, scaleY, skewX, skewY, rotation;
    };
    // A matrix can be split in more than one way, and these cases fix which one is chosen. A turn
    // by -pi/2 comes back as pi/2 with both scales -1, which gives the same matrix. The mirror
    // comes back as skewY = pi with positive scales, since cos(pi) = -1 supplies the sign.
    const Case cases[] = {
        {"rotation by -pi/2", Matrix(std::cos(-kPi / 2), std::sin(-kPi / 2), -std::sin(-kPi / 2), std::cos(-kPi / 2), 5, 6),
         5, 6, -1, -1, 0, 0, kPi / 2},
        {"horizontal mirror", Matrix(-1, 0, 0, 1, 0, 0), 0, 0, 1, 1, 0, kPi, 0},
        {"scale", Matrix(2, 0, 0, 3, 1, 1), 1, 1, 2, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = std::make_shared<Box>();
        // A nonzero pivot is set beforehand to show that assigning a matrix clears it. The
        // matrix's translation already contains any pivot offset, so x and y take tx and ty
        // directly.
        box->setPivotX(4);
        box->setPivotY(4);
        box->setTransformationMatrix(c.m);
        // The matrix must be returned exactly as given, not as recomposed from the rounded values
        // checked below.
        EXPECT_EQ(box->transformationMatrix(), c.m);
        EXPECT_NEAR(box->x(), c.x, 1e-9);
        EXPECT_NEAR(box->y(), c.y, 1e-9);
        EXPECT_EQ(box->pivotX(), 0);
        EXPECT_EQ(box->pivotY(), 0);
        EXPECT_NEAR(box->scaleX(), c.scaleX, 1e-9);
        EXPECT_NEAR(box->scaleY(), c.scaleY, 1e-9);
        EXPECT_NEAR(box->skewX(), c.skewX, 1e-9);
        EXPECT_NEAR(box->skewY(), c.skewY, 1e-9);
        EXPECT_NEAR(box->rotation(), c.rotation, 1e-9);
    }
    // The decomposed values rebuild the same transform.
    for (const Matrix& m : {Matrix(0.8, 0.6, -1.2, 1.6, 3, -2), Matrix(1, 0.4, 0.3, 1, 0, 0), Matrix(-2, 0, 0, -0.5, 7, 7)}) {
        auto box = std::make_shared<Box>();
        box->setTransformationMatrix(m);
        // Without a real change the getter would return the stored matrix and the comparison would
        // prove nothing. Stepping x away and back forces a rebuild from the decomposed values.
        box->setX(box->x() + 1);
        box->setX(box->x() - 1);
        expectMatrixNear(box->transformationMatrix(), m);
    }
}

// A tree with transforms everywhere, for conversions between any two nodes.
class DisplayTree : public ::testing::Test {
protected:
    // The top holds left and right; left holds leftLeaf; right holds rightLeaf and deepLeaf, which
    // is itself a container holding deepest. The transforms all differ, so a skipped node or a
    // wrong multiplication order shows up in the result.
    void SetUp() override {
        top = std::make_shared<Container>("top");
        top->setX(100);
        top->setScaleX(2);
        left = add(*top, std::make_shared<Container>("left"));
        left->setY(30);
        left->setRotation(0.5);
        right = add(*top, std::make_shared<Container>("right"));
        right->setX(-20);
        right->setSkewX(0.2);
        right->setScaleY(0.5);
        leftLeaf = add(*left, std::make_shared<Box>(10, 10, "leftLeaf"));
        leftLeaf->setPivotX(3);
        leftLeaf->setRotation(-1);
        rightLeaf = add(*right, std::make_shared<Box>(10, 10, "rightLeaf"));
        rightLeaf->setX(7);
        rightLeaf->setY(9);
        rightLeaf->setScaleX(3);
        deepLeaf = add(*right, std::make_shared<Container>("deep"));
        deepLeaf->setRotation(2);
        deepest = add(*deepLeaf, std::make_shared<Box>(4, 4, "deepest"));
        deepest->setY(5);
    }

    // From a node's space to the space above the top, built from each matrix alone.
    static Matrix toOutside(const DisplayObject* node) {
        Matrix m;
        // Starts with the node's own matrix and appends each ancestor's. For deepest that is
        // deepest, deepLeaf, right, top. The top's own transform is included, which the global
        // conversions further down have to take out again.
        for (const DisplayObject* n = node; n; n = n->parent()) m.concat(n->transformationMatrix());
        return m;
    }

    // The raw pointers stay valid because the fixture's members own the nodes for the whole test.
    std::vector<DisplayObject*> nodes() const {
        return {top.get(), left.get(), right.get(), leftLeaf.get(), rightLeaf.get(), deepLeaf.get(), deepest.get()};
    }

    std::shared_ptr<Container> top, left, right, deepLeaf;
    std::shared_ptr<Box> leftLeaf, rightLeaf, deepest;
};

TEST_F(DisplayTree, TransformationMatrixBetweenAnyTwoNodes) {
    for (DisplayObject* from : nodes())
        for (DisplayObject* to : nodes()) {
            SCOPED_TRACE(from->name() + " -> " + to->name());
            // The expected matrix goes from the source out to the space above the top, then back
            // in through the inverse of the target's path. This holds for ancestors, descendants,
            // siblings and a node paired with itself.
            Matrix expected = toOutside(from);
            Matrix inverse = toOutside(to);
            inverse.invert();
            expected.concat(inverse);
            // Filled with nines so that the call has to overwrite the output. If it multiplied
            // into the old contents, the comparison would fail.
            Matrix result(9, 9, 9, 9, 9, 9);
            from->getTransformationMatrix(to, result);
            expectMatrixNear(result, expected);
        }
}

TEST_F(DisplayTree, SpacesAboveTheTop) {
    // A null target means the space above the topmost object, so the top's own matrix is included.
    // Naming the top as target stops one level lower, which the inverse below accounts for.
    expectMatrixNear(deepest->getTransformationMatrix(nullptr), toOutside(deepest.get()));
    Matrix withoutTop = toOutside(deepest.get());
    Matrix topInverse = top->transformationMatrix();
    topInverse.invert();
    withoutTop.concat(topInverse);
    expectMatrixNear(deepest->getTransformationMatrix(top.get()), withoutTop);
    // One step up must give the object's own matrix, and an object relative to itself the
    // identity. Both are compared exactly, so no inverse may leave rounding errors here.
    EXPECT_EQ(top->getTransformationMatrix(nullptr), top->transformationMatrix());
    EXPECT_EQ(leftLeaf->getTransformationMatrix(left.get()), leftLeaf->transformationMatrix());
    EXPECT_EQ(leftLeaf->getTransformationMatrix(leftLeaf.get()), Matrix());
}

TEST_F(DisplayTree, ObjectsOfDifferentTreesAreNotConnected) {
    auto stranger = std::make_shared<Box>();
    Matrix result(2, 2, 2, 2, 2, 2);
    try {
        deepest->getTransformationMatrix(stranger.get(), result);
        // Reached when nothing was thrown. FAIL records the failure and leaves the test, so a
        // missing exception cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Object not connected to target");
    }
    // The output does not keep its old twos after the error: it is left as the identity.
    EXPECT_EQ(result, Matrix());
    // the ancestor search starts clean again
    expectMatrixNear(deepest->getTransformationMatrix(leftLeaf.get()),
                     [&] {
                         Matrix m = toOutside(deepest.get());
                         Matrix inv = toOutside(leftLeaf.get());
                         inv.invert();
                         m.concat(inv);
                         return m;
                     }());
}

TEST_F(DisplayTree, LocalAndGlobalConversions) {
    const Point p(3, -4);
    Point global = deepest->localToGlobal(p);
    Point expected = toOutside(deepest.get()).transformPoint(p);
    Matrix topInverse = top->transformationMatrix();
    topInverse.invert();
    expected = topInverse.transformPoint(expected);  // global excludes the top's own transform
    EXPECT_NEAR(global.x, expected.x, 1e-9);
    EXPECT_NEAR(global.y, expected.y, 1e-9);

    Point back;
    // Undoes the conversion above through the output parameter, so the starting point must come
    // back.
    deepest->globalToLocal(global, back);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    // The top is its own base, so its local space already is the global space and the point does
    // not change.
    EXPECT_EQ(top->localToGlobal(p), p);
}

TEST_F(DisplayTree, BaseRootAndStage) {
    for (DisplayObject* n : nodes()) {
        // Without a stage, base is simply the topmost ancestor, while root and stage have no
        // value.
        EXPECT_EQ(n->base(), top.get());
        EXPECT_EQ(n->root(), nullptr);
        EXPECT_EQ(n->stage(), nullptr);
    }
    auto stage = std::make_shared<FakeStage>();
    stage->addChild(top);
    EXPECT_EQ(stage->stage(), stageOf(*stage));
    // Root is the ancestor directly below the stage, so the stage itself has none and top becomes
    // the root for its whole subtree. Base moves up to the stage.
    EXPECT_EQ(stage->root(), nullptr);
    EXPECT_EQ(top->root(), top.get());
    for (DisplayObject* n : nodes()) {
        EXPECT_EQ(n->root(), top.get());
        EXPECT_EQ(n->stage(), stageOf(*stage));
        EXPECT_EQ(n->base(), stage.get());
    }
}

TEST(DisplayObject, SizeSettersChangeScale) {
    auto box = std::make_shared<Box>(100, 40);
    box->setScaleX(2);
    EXPECT_EQ(box->width(), 200);
    // The scale is worked out from the unscaled size, 50 / 100 = 0.5, so the earlier factor of 2
    // is not carried over.
    box->setWidth(50);
    EXPECT_EQ(box->scaleX(), 0.5);
    box->setHeight(80);
    EXPECT_EQ(box->scaleY(), 2);

    auto flat = std::make_shared<Box>(0, 0);
    flat->setScaleX(3);
    // With zero width no scale can produce 50. The scale falls back to 1 instead of becoming
    // infinite or keeping the old 3.
    flat->setWidth(50);
    EXPECT_EQ(flat->scaleX(), 1);

    // measured in the parent's space: a quarter turn swaps width and height
    auto parent = std::make_shared<Container>();
    auto turned = add(*parent, std::make_shared<Box>(100, 40));
    turned->setRotation(kPi / 2);
    EXPECT_NEAR(turned->width(), 40, 1e-9);
    EXPECT_NEAR(turned->height(), 100, 1e-9);
}

TEST(DisplayObject, HitTestUsesTheBoundsWithRuntimeEdges) {
    auto box = std::make_shared<Box>(10, 20);
    struct Case {
        Point p;
        bool hit;
    };
    // The left and top edges belong to the box, the right and bottom edges do not: x = 0 hits and
    // x = 10 misses. Two adjacent boxes therefore never both claim a point on their shared edge.
    const Case cases[] = {{{0, 0}, true}, {{9.99, 19.99}, true}, {{10, 5}, false}, {{5, 20}, false}, {{-0.01, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(box->hitTest(c.p) == box.get(), c.hit) << c.p.toString();

    box->setVisible(false);
    // With true as second argument, hidden or untouchable objects are passed over. With false, or
    // with the argument left out, the bounds alone decide.
    EXPECT_EQ(box->hitTest({1, 1}, true), nullptr);
    EXPECT_EQ(box->hitTest({1, 1}, false), box.get());
    box->setVisible(true);
    box->setTouchable(false);
    EXPECT_EQ(box->hitTest({1, 1}, true), nullptr);
    EXPECT_EQ(box->hitTest({1, 1}), box.get());
}

TEST(DisplayObject, AlignPivot) {
    auto box = std::make_shared<Box>(100, 40);
    // Without arguments both axes are centred, half of 100 and half of 40.
    box->alignPivot();
    EXPECT_EQ(box->pivotX(), 50);
    EXPECT_EQ(box->pivotY(), 20);
    box->alignPivot("right", "bottom");
    EXPECT_EQ(box->pivotX(), 100);
    EXPECT_EQ(box->pivotY(), 40);

    try {
        box->alignPivot("middle", "top");
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid horizontal alignment: middle");
    }
    // The horizontal name is rejected before anything is written, so the valid "top" has no effect
    // and both pivots stay as they were.
    EXPECT_EQ(box->pivotX(), 100);
    EXPECT_EQ(box->pivotY(), 40);

    try {
        box->alignPivot("left", "middle");
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid vertical alignment: middle");
    }
    // The horizontal part is applied before the vertical name is checked. After this error pivotX
    // has already moved to the left while pivotY is unchanged, so callers can't count on all or
    // nothing.
    EXPECT_EQ(box->pivotX(), 0);
    EXPECT_EQ(box->pivotY(), 40);
}

TEST(DisplayObject, AbstractOperationsThrow) {
    // Overrides nothing, so getBounds reaches the base version. Asking for the width ends in the
    // same error.
    class Bare : public DisplayObject {};
    auto bare = std::make_shared<Bare>();
    EXPECT_THROW(bare->getBounds(nullptr), engine::errors::AbstractMethodError);
    EXPECT_THROW(bare->width(), engine::errors::AbstractMethodError);
}

TEST(DisplayObject, NumericPropertiesByName) {
    auto box = std::make_shared<Box>(100, 40);
    for (const char* name : {"x", "y", "pivotX", "pivotY", "scaleX", "scaleY", "skewX", "skewY", "rotation", "alpha"}) {
        // 0.75 is within the limits of both angles and alpha, so neither normalising nor clamping
        // alters it, and it can be read back exactly.
        box->setProperty(name, 0.75);
        EXPECT_EQ(box->getProperty(name), 0.75) << name;
    }
    box->setProperty("rotation", 3 * kPi / 2);  // through the setter: normalised
    EXPECT_NEAR(box->rotation(), -kPi / 2, 1e-12);
    // Width is measured in the parent's space, so a leftover angle would mix the height of 40 into
    // it. With the angles cleared, 50 / 100 gives a scaleX of exactly 0.5.
    box->setProperty("rotation", 0);
    box->setProperty("skewX", 0);
    box->setProperty("skewY", 0);
    box->setProperty("width", 50);
    EXPECT_EQ(box->scaleX(), 0.5);
    EXPECT_EQ(box->getProperty("width"), 50);
    // An unknown name is an error rather than a default value.
    EXPECT_THROW(box->getProperty("colour"), runtime::Error);
}

// The stage's enter-frame list holds exactly the objects on the stage that have
// at least one "enterFrame" listener.
class EnterFrameRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<FakeStage>();
        engine::display::DisplayObject::setEnterFrameRegistry(stage.get());
    }
    // The registry is static and holds a raw pointer to this fixture's stage. Leaving it set would
    // have later tests refer to a destroyed stage.
    void TearDown() override { engine::display::DisplayObject::setEnterFrameRegistry(nullptr); }

    // Counts occurrences instead of testing for presence, so an object registered twice is
    // noticed.
    size_t entries(const DisplayObject* object) const {
        return static_cast<size_t>(std::count(stage->enterFrameList.begin(), stage->enterFrameList.end(), object));
    }

    std::shared_ptr<FakeStage> stage;
    // Kept as members because removing a single listener needs the same object that was added.
    EventListener first{[](Event*) {}};
    EventListener second{[](Event*) {}};
};

TEST_F(EnterFrameRegistration, ListenersOnTheStage) {
    auto box = add(*stage, std::make_shared<Box>());
    box->addEventListener(Event::ENTER_FRAME, first);
    // A second listener adds no second entry, and the entry stays until the last listener is gone.
    box->addEventListener(Event::ENTER_FRAME, second);
    EXPECT_EQ(entries(box.get()), 1u);
    box->removeEventListener(Event::ENTER_FRAME, first);
    EXPECT_EQ(entries(box.get()), 1u);
    box->removeEventListener(Event::ENTER_FRAME, second);
    EXPECT_EQ(entries(box.get()), 0u);

    // The remaining ways of losing listeners, namely dropping all, dropping one type and
    // disposing, must clear the entry too. The listener is added again before each, as the
    // previous step removed it.
    box->addEventListener(Event::ENTER_FRAME, first);
    box->removeEventListeners();
    EXPECT_EQ(entries(box.get()), 0u);
    box->addEventListener(Event::ENTER_FRAME, first);
    box->removeEventListeners(Event::ENTER_FRAME);
    EXPECT_EQ(entries(box.get()), 0u);
    box->addEventListener(Event::ENTER_FRAME, first);
    box->dispose();
    EXPECT_EQ(entries(box.get()), 0u);
}

TEST_F(EnterFrameRegistration, FollowsTheObjectOnAndOffTheStage) {
    auto parent = std::make_shared<Container>();
    auto box = add(*parent, std::make_shared<Box>());
    box->addEventListener(Event::ENTER_FRAME, first);
    // Listening off the stage registers nothing yet. The entry appears when an ancestor joins the
    // stage and goes when that ancestor leaves, although the box itself is never moved.
    EXPECT_EQ(entries(box.get()), 0u);
    stage->addChild(parent);
    EXPECT_EQ(entries(box.get()), 1u);
    stage->removeChild(parent.get());
    EXPECT_EQ(entries(box.get()), 0u);

    // without a current stage the registration is skipped
    engine::display::DisplayObject::setEnterFrameRegistry(nullptr);
    stage->addChild(parent);
    // Covers removing and adding with no registry set: neither may fail, even though the box is on
    // the stage at this point.
    box->removeEventListener(Event::ENTER_FRAME, first);
    box->addEventListener(Event::ENTER_FRAME, first);
    EXPECT_EQ(entries(box.get()), 0u);
}

TEST(DisplayObject, HandCursorFollowsTouches) {
    auto box = std::make_shared<Box>();
    box->setUseHandCursor(true);
    // Repeated on purpose: the single call with false at the end must still leave no touch
    // listener behind.
    box->setUseHandCursor(true);
    EXPECT_TRUE(box->hasEventListener(engine::events::TouchEvent::TOUCH));

    auto touch = std::make_shared<engine::events::Touch>(0);
    touch->setTarget(box.get());
    auto touches = std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch});
    engine::events::TouchEvent hover(engine::events::TouchEvent::TOUCH, touches);
    touch->dispatchEvent(&hover);
    EXPECT_EQ(runtime::Mouse::cursor(), "button");

    // The touch is shared with the list used by both events, so changing its phase here is what
    // the second event reports. An ended touch puts the cursor back to "auto".
    touch->setPhase(engine::events::TouchPhase::ENDED);
    engine::events::TouchEvent ended(engine::events::TouchEvent::TOUCH, touches);
    touch->dispatchEvent(&ended);
    EXPECT_EQ(runtime::Mouse::cursor(), "auto");

    box->setUseHandCursor(false);
    EXPECT_FALSE(box->hasEventListener(engine::events::TouchEvent::TOUCH));
}

TEST(DisplayObject, DisposeDropsListenersButStaysAttached) {
    auto parent = std::make_shared<Container>();
    auto box = add(*parent, std::make_shared<Box>());
    box->addEventListener("custom", EventListener([](Event*) {}));
    box->dispose();
    EXPECT_FALSE(box->hasEventListener("custom"));
    // Disposing does not detach: the parent link remains until the object is removed explicitly.
    EXPECT_EQ(box->parent(), parent.get());

    bool disposed = false;
    box->onDispose = [&](DisplayObject*) { disposed = true; };
    // The box was disposed once already, yet asking for disposal on removal runs it again, as the
    // callback shows. The flag is reset before the next call so that each call is proved
    // separately.
    box->removeFromParent(true);
    EXPECT_TRUE(disposed);
    EXPECT_EQ(box->parent(), nullptr);
    disposed = false;
    box->removeFromParent(true);  // without a parent: disposed all the same
    EXPECT_TRUE(disposed);
}

// Listeners and the seldom-set values share one record made on first use: whichever comes
// first makes it, and dropping the listeners keeps the values (and the other way round).
TEST(DisplayObject, ListenersAndSeldomSetValuesShareOneRecord) {
    using Step = std::function<void(Box&)>;
    // Each entry is a different first use of the record. The same steps follow in every case, so
    // the outcome must not depend on what created it.
    const std::pair<const char*, Step> firsts[] = {
        {"listener", [](Box& b) { b.addEventListener("custom", EventListener([](Event*) {})); }},
        {"name", [](Box& b) { b.setName("box"); }},
        {"alpha", [](Box& b) { b.setAlpha(0.25); }},
        {"scale", [](Box& b) { b.setScaleX(2.0); }},
        {"pivot", [](Box& b) { b.setPivotY(3.0); }},
    };
    for (const auto& [label, first] : firsts) {
        SCOPED_TRACE(label);
        auto box = std::make_shared<Box>();
        box->setX(5.0);
        first(*box);
        int heard = 0;
        box->addEventListener("custom", EventListener([&heard](Event*) { ++heard; }));
        box->setName("box");
        box->setAlpha(0.25);
        box->setScaleX(2.0);
        box->setPivotY(3.0);
        // The position gives tx = 5, and the pivot gives ty = 0 - 3 * 1 = -3, as scaleY was never
        // set and stays 1.
        expectMatrixNear(box->transformationMatrix(), Matrix(2.0, 0.0, 0.0, 1.0, 5.0, -3.0));
        box->dispatchEventWith("custom");
        EXPECT_EQ(heard, 1);

        box->removeEventListeners();
        EXPECT_FALSE(box->hasEventListener("custom"));
        EXPECT_EQ(box->name(), "box");
        EXPECT_EQ(box->alpha(), 0.25);
        EXPECT_EQ(box->scaleX(), 2.0);
        EXPECT_EQ(box->scaleY(), 1.0);
        EXPECT_EQ(box->pivotY(), 3.0);
        // Nobody is listening any more, so the count must stay at 1.
        box->dispatchEventWith("custom");
        EXPECT_EQ(heard, 1);

        // Listening again after the values went back to what needs no record.
        box->setAlpha(1.0);
        box->setScaleX(1.0);
        box->setPivotY(0.0);
        runtime::Subscription again = box->addEventListener("custom", EventListener([&heard](Event*) { ++heard; }));
        box->dispatchEventWith("custom");
        // One more than before: the new listener ran once and the removed one did not come back.
        EXPECT_EQ(heard, 2);
        expectMatrixNear(box->transformationMatrix(), Matrix(1.0, 0.0, 0.0, 1.0, 5.0, 0.0));
        EXPECT_TRUE(again.active());
        // This was the sole owner, so the box is destroyed here while the subscription lives on.
        // The subscription must then report that it is inactive.
        box.reset();
        EXPECT_FALSE(again.active());  // the listeners went with the object's record
    }
}
