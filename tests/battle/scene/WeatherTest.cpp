/*
 * Steps clouds and leaves through the juggler at thirty frames a second and checks where they are
 * after a known count. The generators draw their random numbers through the WeatherRandomAsks
 * seam, from a script that a test may refill while it runs, so positions can be worked out by
 * hand. Top-ups fall on the hundredth frame, hence the steps of 99 and then 1. Finished elements
 * go to pools that outlive a test, so the fixture empties those before and after.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "battle/scene/weather/Cloud.h"
#include "battle/scene/weather/CloudGenerator.h"
#include "battle/scene/weather/Leaf.h"
#include "battle/scene/weather/LeafGenerator.h"
#include "battle/scene/weather/MinorWeather.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "battle/scene/weather/WeatherRandomAsks.h"
#include "display/display/Sprite.h"
#include "display/utils/deg2rad.h"
#include "tests/battle/support/SceneFixture.h"

namespace {

using common::ObjectPool::ObjectPool;
using scene::weather::Cloud;
using scene::weather::CloudGenerator;
using scene::weather::Leaf;
using scene::weather::LeafGenerator;
using scene::weather::MinorWeather;
using scene::weather::MinorWeatherElement;
using scene::weather::WeatherGenerator;
using scene::weather::WeatherRandom;
using scene::weather::WeatherRandomAsks;

// Random numbers from a script, then `fallback` for ever.
class WeatherScenes : public scenetest::SceneFixture {
protected:
    struct Scripted : WeatherRandomAsks {
        explicit Scripted(WeatherScenes& test) : test(test) {}
        double next() override {
            if (test.script.empty()) return test.fallback;
            double r = test.script.front();
            test.script.pop_front();
            return r;
        }
        // A reference, so numbers put in `script` halfway through a test are seen at the next
        // draw. TearDown has to withdraw the seam before the fixture it points to is gone.
        WeatherScenes& test;
    };
    void SetUp() override {
        SceneFixture::SetUp();
        // Several tests compare exact pool sizes, and elements left by an earlier test would break
        // those counts.
        ObjectPool::getPool<Cloud>().clear();
        ObjectPool::getPool<Leaf>().clear();
        ::common::Seams::Seam<WeatherRandomAsks>::provide(std::make_shared<Scripted>(*this));
        weather.setLayer(front, back);
    }
    void TearDown() override {
        weather.stop();
        weather.clear();
        ::common::Seams::Seam<WeatherRandomAsks>::withdraw();
        ObjectPool::getPool<Cloud>().clear();
        ObjectPool::getPool<Leaf>().clear();
        SceneFixture::TearDown();
    }
    // The clouds sit at index 0 and the leaves at index 1. A swapped order would pass this cast
    // but throw std::bad_cast where a test goes on to CloudGenerator or LeafGenerator.
    WeatherGenerator& clouds() { return dynamic_cast<WeatherGenerator&>(*weather.generators()[0]); }
    WeatherGenerator& leaves() { return dynamic_cast<WeatherGenerator&>(*weather.generators()[1]); }
    // Thirty frames make one second. Thirty additions of 1/30 need not give exactly 1, so checks
    // that something has ended go one frame further, such as 31 frames for one second.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) juggler().advanceTime(1.0 / 30);
    }

    std::shared_ptr<engine::display::Sprite> front = std::make_shared<engine::display::Sprite>();
    std::shared_ptr<engine::display::Sprite> back = std::make_shared<engine::display::Sprite>();
    MinorWeather weather;
    std::deque<double> script;
    double fallback = 0.9;
};

TEST_F(WeatherScenes, TheMaskPicksTheGenerators) {
    struct Case {
        uint32_t mask;
        bool clouds, leaves;
    };
    // Bit 2 starts the clouds and bit 4 the leaves, so 6 starts both; 0 and 8 carry neither bit
    // and start nothing.
    for (const Case& k : {Case{2, true, false}, Case{4, false, true}, Case{6, true, true}, Case{0, false, false},
                          Case{8, false, false}}) {
        weather.startGenerator(k.mask);
        auto& c = dynamic_cast<CloudGenerator&>(clouds());
        auto& l = dynamic_cast<LeafGenerator&>(leaves());
        EXPECT_EQ(juggler().contains(static_cast<engine::animation::IAnimatable*>(&c)), k.clouds) << k.mask;
        EXPECT_EQ(juggler().contains(static_cast<engine::animation::IAnimatable*>(&l)), k.leaves) << k.mask;
        weather.stopGenerator(6);
    }
}

TEST_F(WeatherScenes, CloudsTopUpEveryHundredthFrameUpToTheirLayerLimits) {
    weather.startGenerator(2);
    frames(99);
    EXPECT_TRUE(clouds().elementList().empty());
    frames(1);
    // One top-up adds a cloud to each layer. The same draw of 0.9 gives different scales: 1.35 in
    // front is 0.9 of 1.5, and 1.8 at the back is 0.9 of 2.
    ASSERT_EQ(front->numChildren(), 1);
    ASSERT_EQ(back->numChildren(), 1);
    auto* near = dynamic_cast<Cloud*>(front->getChildAt(0));
    EXPECT_DOUBLE_EQ(near->x(), -144);
    EXPECT_DOUBLE_EQ(near->y(), 396);
    EXPECT_DOUBLE_EQ(near->alpha(), 0.95);
    EXPECT_DOUBLE_EQ(near->scaleX(), 1.35);
    auto* far = dynamic_cast<Cloud*>(back->getChildAt(0));
    EXPECT_DOUBLE_EQ(far->y(), 306);
    EXPECT_DOUBLE_EQ(far->alpha(), 1);  // 1.8 shows as 1
    EXPECT_DOUBLE_EQ(far->scaleX(), 1.8);

    // The first clouds end up 500 frames old, about 16.7 seconds, so none has flown off and the
    // counts show the limits alone.
    frames(500);  // five more top-ups, well within a cloud's 20 seconds
    EXPECT_EQ(front->numChildren(), CloudGenerator::MAX_FOREGROUND);
    EXPECT_EQ(back->numChildren(), CloudGenerator::MAX_BACKGROUND);

    weather.stop();
    weather.clear();
    EXPECT_EQ(front->numChildren() + back->numChildren(), 0);
    EXPECT_EQ(ObjectPool::getPoolSize<Cloud>(), 0);  // cleared elements are not pooled

    weather.startGenerator(2);
    // Clearing does not touch the cloud generator's frame count. It stands at 600 here, a multiple
    // of 100, so the next top-up is again exactly 100 frames away.
    frames(99);
    script = {0.9, 0.5, 0.5, 0.5, 0.1};  // a foreground cloud whose scale draw is 0.1
    frames(1);
    ASSERT_EQ(front->numChildren(), 1);
    EXPECT_DOUBLE_EQ(front->getChildAt(0)->scaleX(), CloudGenerator::MIN_SCALE);
}

TEST_F(WeatherScenes, LeavesFallAlongTheirCurveAndGoBackToThePool) {
    weather.startGenerator(4);
    frames(100);
    ASSERT_EQ(leaves().elementList().size(), WeatherGenerator::MAX_ELEMENTS);
    ASSERT_EQ(front->numChildren(), 10);
    auto leaf = leaves().elementList().front();
    EXPECT_EQ(leaf->x(), 576);  // 0.9 of the stage's width
    EXPECT_DOUBLE_EQ(leaf->scaleX(), 0.5);

    frames(100);
    EXPECT_EQ(leaves().elementList().size(), 10u);  // full: no new leaf
    frames(50);                                     // half of its ten seconds: P1 = (832, 540), P2 = (616, 520)
    // Halfway along a quadratic curve, start, control point and end weigh 0.25, 0.5 and 0.25: x is
    // 144 + 416 + 154 = 714 and y is 0.225 + 270 + 130 = 400.225. The control point comes from two
    // draws of 0.9: 0.9 * 1280 - 320 = 832 and 0.9 * 600 = 540.
    EXPECT_NEAR(leaf->x(), 0.25 * 576 + 0.5 * 832 + 0.25 * 616, 1e-3);
    EXPECT_NEAR(leaf->y(), 0.25 * 0.9 + 0.5 * 540 + 0.25 * 520, 1e-3);

    leaves().pause();
    double x = leaf->x();
    frames(300);
    EXPECT_EQ(leaf->x(), x);
    leaves().start();  // the whole weather's start would start the clouds too
    // The leaves have five seconds left, 150 frames, and one more allows for rounding. Unlike a
    // paused cloud, a leaf goes on with its remaining time.
    frames(151);
    EXPECT_TRUE(leaves().elementList().empty());
    EXPECT_EQ(front->numChildren(), 0);
    EXPECT_EQ(ObjectPool::getPoolSize<Leaf>(), 10);
}

TEST_F(WeatherScenes, ALeafsControlPointTakesItsXBeforeItsY) {
    // Chance, start x and y, sway and picture, then the control point's x and y.
    script = {0.9, 0.9, 0.9, 0.9, 0.9, 0.25, 0.75};
    weather.startGenerator(4);
    frames(100);
    ASSERT_FALSE(leaves().elementList().empty());
    auto leaf = leaves().elementList().front();
    frames(150);  // half of its ten seconds: P1 = (0, 450), P2 = (616, 520)
    // The control draws 0.25 and 0.75 give (0, 450). Taken in the other order they would give
    // (640, 150), and both checks would fail.
    EXPECT_NEAR(leaf->x(), 0.25 * 576 + 0.5 * 0 + 0.25 * 616, 1e-3);
    EXPECT_NEAR(leaf->y(), 0.25 * 0.9 + 0.5 * 450 + 0.25 * 520, 1e-3);
}

// Leaves and clouds keep their tweens and callbacks through the pool: one taken
// again starts where it is told, goes its new way for its whole new time and
// goes back to the pool once.
TEST_F(WeatherScenes, ElementsFromThePoolGoTheirNewWayForTheirWholeTime) {
    auto& leafGenerator = dynamic_cast<LeafGenerator&>(leaves());
    auto first = leafGenerator.createElement(runtime::Point(100, 0), 100, 1.0);
    frames(31);
    ASSERT_EQ(ObjectPool::getPoolSize<Leaf>(), 1);
    script = {0.9, 0.5, 0.5, 0.25};  // picture, control point (320, 300), a quarter turn
    auto leaf = leafGenerator.createElement(runtime::Point(200, 10), 300, 2.0);
    EXPECT_EQ(leaf.get(), first.get());
    EXPECT_EQ(ObjectPool::getPoolSize<Leaf>(), 0);
    EXPECT_EQ(leaf->x(), 200);
    EXPECT_EQ(leaf->y(), 10);
    frames(30);  // half of its two seconds, past the whole first fall
    EXPECT_EQ(ObjectPool::getPoolSize<Leaf>(), 0);
    // x is 50 + 160 + 75 = 285 and y is 2.5 + 150 + 130 = 282.5. A start or end kept from the
    // first fall would miss these.
    EXPECT_NEAR(leaf->x(), 0.25 * 200 + 0.5 * 320 + 0.25 * 300, 1e-3);
    EXPECT_NEAR(leaf->y(), 0.25 * 10 + 0.5 * 300 + 0.25 * 520, 1e-3);
    frames(31);
    EXPECT_NEAR(leaf->rotation(), engine::utils::deg2rad(90), 1e-9);
    EXPECT_EQ(ObjectPool::getPoolSize<Leaf>(), 1);
    EXPECT_TRUE(leaves().elementList().empty());

    auto& cloudGenerator = dynamic_cast<CloudGenerator&>(clouds());
    auto firstCloud = cloudGenerator.createElement({-100, 50, 0.5, 1}, 1.0);
    frames(31);
    ASSERT_EQ(ObjectPool::getPoolSize<Cloud>(), 1);
    auto cloud = cloudGenerator.createElement({-200, 60, 0.8, 1.2}, 2.0);
    EXPECT_EQ(cloud.get(), firstCloud.get());
    EXPECT_EQ(cloud->x(), -200);
    EXPECT_DOUBLE_EQ(cloud->scaleX(), 1.2);
    frames(30);
    EXPECT_EQ(ObjectPool::getPoolSize<Cloud>(), 0);
    EXPECT_NEAR(cloud->x(), -200 + (CloudGenerator::END_X + 200) / 2, 1e-3);
    frames(31);
    EXPECT_EQ(ObjectPool::getPoolSize<Cloud>(), 1);
    EXPECT_TRUE(clouds().elementList().empty());
}

TEST_F(WeatherScenes, APausedCloudTakesItsFullTimeForTheRestOfTheWay) {
    weather.startGenerator(2);
    frames(100);
    auto cloud = clouds().elementList().front();
    frames(150);  // 5 of its 20 seconds
    weather.pause();
    double x = cloud->x();
    frames(30);
    EXPECT_EQ(cloud->x(), x);
    weather.start();
    frames(300);  // 10 of a new 20 seconds
    // The rest of the way is flown in a new 20 seconds, so after 10 it is half done. With the 15
    // seconds it had left, the cloud would be two thirds along.
    EXPECT_NEAR(cloud->x(), x + (CloudGenerator::END_X - x) / 2, 1e-3);
    frames(301);
    EXPECT_EQ(cloud->parent(), nullptr);
    EXPECT_GE(ObjectPool::getPoolSize<Cloud>(), 1);
}

TEST_F(WeatherScenes, ClearingStartsTheLeafCountAgain) {
    weather.startGenerator(6);
    frames(150);
    weather.stop();
    weather.clear();
    EXPECT_EQ(leaves().frames(), 0);
    EXPECT_EQ(clouds().frames(), 150);
    weather.start();
    // Had the leaf count stayed at 150, it would reach 200 after 50 of these frames and bring new
    // leaves.
    frames(99);
    EXPECT_TRUE(leaves().elementList().empty());
}

TEST_F(WeatherScenes, DroppedWeatherStopsAndCallsNothing) {
    auto dropped = std::make_unique<MinorWeather>();
    dropped->setLayer(front, back);
    dropped->startGenerator(6);
    frames(100);
    int shown = front->numChildren() + back->numChildren();
    ASSERT_GT(shown, 0);
    dropped.reset();
    // 700 frames are about 23 seconds, longer than a cloud's 20 or a leaf's 10. An unchanged count
    // means that no tween of the dropped weather took a sprite off its layer and no generator
    // added one.
    frames(700);  // past every flight
    EXPECT_EQ(front->numChildren() + back->numChildren(), shown);
}

}  // namespace
