/*
 * Flies volleys of bullets over a bare sprite layer and checks which bullets show, which way they
 * face, how often the arrival callback fires and what is left in the pool. The tests move time
 * themselves with step, in seconds, and read the result from the layer's children and the arrival
 * counter. Bullets go back to a pool shared by the whole process, so the fixture empties it around
 * each test to make exact pool sizes meaningful.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "battle/scene/bullet/Bullet.h"
#include "battle/scene/bullet/BulletTrack.h"
#include "battle/scene/tween/TweenGroup.h"
#include "display/display/Sprite.h"
#include "tests/battle/support/SceneFixture.h"

namespace {

using common::ObjectPool::ObjectPool;
using scene::bullet::Bullet;
using scene::bullet::BulletTrack;
using scene::tween::TweenGroup;

class BulletTracks : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ObjectPool::getPool<Bullet>().clear();
        layer = std::make_shared<engine::display::Sprite>();
    }
    void TearDown() override {
        ObjectPool::getPool<Bullet>().clear();
        SceneFixture::TearDown();
    }
    std::shared_ptr<BulletTrack> track(int count, double time, double interval, runtime::Point from = {10, 20},
                                       runtime::Point to = {110, 20}) {
        // The callback counts in the fixture through a raw this, so a volley must be over before
        // the fixture goes.
        return std::make_shared<BulletTrack>(count, 7, time, interval, from, to, layer,
                                             runtime::Function([this] { ++arrivals; }));
    }
    std::vector<Bullet*> bullets() const {
        std::vector<Bullet*> out;
        for (int i = 0; i < layer->numChildren(); ++i) out.push_back(dynamic_cast<Bullet*>(layer->getChildAt(i)));
        return out;
    }

    std::shared_ptr<engine::display::Sprite> layer;
    int arrivals = 0;
};

TEST_F(BulletTracks, FirstArrivalEndsTheVolleyAndCallsBackOnce) {
    auto volley = track(3, 0.5, 0.1);
    volley->start();
    auto shown = bullets();
    ASSERT_EQ(shown.size(), 3u);
    for (auto* b : shown) EXPECT_FALSE(b->visible());  // until their delay is over
    EXPECT_TRUE(shown[0]->effect());
    EXPECT_EQ(Bullet::effectPath(7), "Assets/Effects/Battle/bullet/7.atf");
    // One frame, about 0.033 s, is less than the 0.1 s interval, so the third bullet still waits.
    step(1.0 / 30);
    EXPECT_TRUE(shown[0]->visible());
    EXPECT_FALSE(shown[2]->visible());
    EXPECT_NEAR(shown[0]->rotation(), std::numbers::pi / 2, 1e-9);

    volley.reset();  // the running volley keeps itself
    // About 0.533 s have passed: the first bullet's 0.5 s flight is over, the later two would
    // still be under way. The layer is empty all the same and all three bullets are pooled.
    step(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(ObjectPool::getPoolSize<Bullet>(), 3);
    EXPECT_EQ(TweenGroup::runningCount(), 0u);
    EXPECT_EQ(TweenGroup::poolSize(), 0u);  // the volley's group is not reused
    step(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BulletTracks, BulletsFaceTheirFlight) {
    struct Case {
        runtime::Point to;
        double degrees;
    };
    // Rotation 0 is straight up, since y grows downwards: from (10, 20), the target (10, -80)
    // gives 0, right gives 90 and left gives -90 degrees.
    for (const Case& k : {Case{{110, 20}, 90}, Case{{10, -80}, 0}, Case{{-90, 20}, -90}}) {
        auto volley = track(1, 0.5, 0, {10, 20}, k.to);
        auto bullet = std::make_shared<Bullet>();
        volley->initBullet(bullet);
        EXPECT_NEAR(bullet->rotation(), k.degrees * std::numbers::pi / 180, 1e-9) << k.to.x << "," << k.to.y;
        EXPECT_EQ(bullet->x(), 10);
        EXPECT_EQ(bullet->y(), 20);
        EXPECT_TRUE(bullet->visible());
    }
}

TEST_F(BulletTracks, EndingEarlyShowsNothingAndCallsNothing) {
    // With a flight time of 0 start puts nothing on the layer and the volley does not count as
    // running.
    auto idle = track(3, 0, 0.1);
    idle->start();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(idle->running());

    auto stopped = track(3, 0.5, 0.1);
    stopped->start();
    step(0.2);
    stopped->stop();
    EXPECT_EQ(layer->numChildren(), 0);

    // The count is capped: 1000 bullets asked for, MAX_BULLETS shown.
    auto huge = track(1000, 0.5, 0);
    huge->start();
    EXPECT_EQ(layer->numChildren(), BulletTrack::MAX_BULLETS);
    huge->stop();

    auto disposed = track(2, 0.5, 0.1);
    disposed->start();
    disposed->dispose();
    disposed.reset();
    step(1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(TweenGroup::runningCount(), 0u);
}

TEST_F(BulletTracks, PooledBulletsCarryOneAnimation) {
    // Each round of 0.2 s ends within its 0.3 s step, so the next one draws on the same two
    // bullets. The pool ends at 2, not 6, and a bullet used again must not gain a second child.
    for (int round = 0; round < 3; ++round) {
        track(2, 0.2, 0)->start();
        for (auto* b : bullets()) EXPECT_EQ(b->numChildren(), 1);
        step(0.3);
    }
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(ObjectPool::getPoolSize<Bullet>(), 2);
}

}  // namespace
