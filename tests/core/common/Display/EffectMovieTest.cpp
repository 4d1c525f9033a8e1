/*
 * Drives EffectMovie against a small asset bundle: a clip's path is queued, settle() lets the load
 * finish, and the clip plays until EVENT_COMPLETE is due. Two separate clocks are involved:
 * advance() steps the engine juggler, which moves the frames, while newFrameHandler() of
 * TimerManage counts down plays of a given length. The tests also follow the store's reference
 * count for the atlas, which goes up when a movie loads it and down when the movie is reset or
 * disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/MovieClip.h"
#include "display/events/Event.h"
#include "services/common/Time/TimerManage.h"
#include "tests/core/StoreWithEngine.h"

using common::Display::EffectMovie;
using common::Time::TimerManage;

namespace {

// Tests pass only the picture's path; the atlas description lies beside it under the same name
// with the ending xml.
constexpr const char* kSpark = "Assets/Effects/fx/spark.png";
// Three 8 x 8 frames and a 2 x 2 position marker, last in name order.
constexpr const char* kSparkXml =
    "<TextureAtlas><SubTexture name='spark_01' x='0' y='0' width='8' height='8'/>"
    "<SubTexture name='spark_02' x='8' y='0' width='8' height='8'/>"
    "<SubTexture name='spark_03' x='16' y='0' width='8' height='8'/>"
    "<SubTexture name='zz_pos' x='24' y='0' width='2' height='2' frameX='-40' frameY='-60' frameWidth='2' "
    "frameHeight='2'/></TextureAtlas>";
// Two frames that fill the 32 x 8 picture and no position marker, so hasPosFrame() stays false for
// this atlas.
constexpr const char* kPlainXml =
    "<TextureAtlas><SubTexture name='a_01' x='0' y='0' width='16' height='8'/>"
    "<SubTexture name='a_02' x='16' y='0' width='16' height='8'/></TextureAtlas>";

class Effects : public StoreWithEngine {
protected:
    void SetUp() override {
        StoreWithEngine::SetUp();
        bundle.write(kSpark, pngOf(32, 8));
        bundle.write("Assets/Effects/fx/spark.xml", kSparkXml);
        bundle.write("Assets/Effects/fx/plain.png", pngOf(32, 8));
        bundle.write("Assets/Effects/fx/plain.xml", kPlainXml);
    }
    void TearDown() override {
        // The timer manager is one shared instance; dropping it keeps a timer started by one test
        // from firing in the next.
        TimerManage::disposeInstance();
        StoreWithEngine::TearDown();
    }
    // The listener holds a reference to the counter, so the counter must still exist whenever the
    // movie dispatches.
    void listen(EffectMovie& movie, int& completes) {
        movie.addEventListener(EffectMovie::EVENT_COMPLETE,
                               engine::events::EventListener([&completes](engine::events::Event*) { ++completes; }));
    }
    static void advance(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }
};

}  // namespace

TEST_F(Effects, LoadsThroughTheQueueAndPlaysOnce) {
    auto movie = std::make_shared<EffectMovie>("");
    EXPECT_EQ(store().queuedFiles(), 0u);  // an empty path loads nothing
    movie->IsCenterPivot = true;           // no effect: the marker places the clip
    // Length 0 without looping means that the clip's own last frame ends the play, not a timer.
    movie->ResetAndPlay(kSpark, 0, false, 1);
    int completes = 0;
    listen(*movie, completes);
    EXPECT_FALSE(movie->IsLoaded());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(movie->IsLoaded());
    auto clip = movie->clip();
    // The atlas has four entries, but the marker is not a frame; its frameX and frameY become the
    // clip's position instead.
    EXPECT_EQ(clip->numFrames(), 3);
    EXPECT_TRUE(movie->hasPosFrame());
    EXPECT_EQ(clip->x(), -40);
    EXPECT_EQ(clip->y(), -60);
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_EQ(store().getRerenceCount(kSpark), 1);

    // At 30 frames per second this is 1.5 frames, so the second of three is showing.
    advance(0.05);
    EXPECT_EQ(completes, 0);
    advance(0.1);  // three frames at 30 per second: the last one has been shown
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(movie->isPlaying());

    // Finishing only took the clip off its parent. The atlas reference is given back here, and the
    // atlas then waits in the store's list for disposal.
    movie->dispose();
    EXPECT_EQ(store().getRerenceCount(kSpark), 0);
    EXPECT_EQ(store().stackForDispose(), (std::vector<std::string>{kSpark}));
}

TEST_F(Effects, AHeldAtlasPlaysAtOnceLoopedOrTimed) {
    {
        // This movie only brings the atlas into the store. It leaves scope without dispose(), so
        // its reference still counts at the end of the test.
        EffectMovie loader(kSpark);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(loader.IsLoaded());
    }
    auto timed = std::make_shared<EffectMovie>();
    timed->setFrameRate(21);
    timed->ForceToCenter = true;
    timed->ResetAndPlay(kSpark, 2.5, true, 1);
    ASSERT_TRUE(timed->IsLoaded());  // within the call
    timed->setFrameRate(12);         // for the next clip only
    EXPECT_DOUBLE_EQ(timed->clip()->fps(), 21);
    // Half of the 8 wide frame, although the marker asks for -40: ForceToCenter overrides the
    // marker, which IsCenterPivot does not.
    EXPECT_EQ(timed->clip()->x(), -4);  // centred anyway
    int completes = 0;
    listen(*timed, completes);
    timed->Play();  // playing already: no second timer
    advance(2);
    auto& timers = TimerManage::getInstance();
    // The 2 seconds given to the juggler do not count towards the length: the timer alone has to
    // reach 2.4 + 0.1 = 2.5.
    timers.newFrameHandler(2.4);
    EXPECT_EQ(completes, 0);
    timers.newFrameHandler(0.1);
    EXPECT_EQ(completes, 1);
    timers.newFrameHandler(2.5);
    EXPECT_EQ(completes, 1);

    auto looping = std::make_shared<EffectMovie>();
    int loopCompletes = 0;
    // Looping with length 0 has no end, so neither clock may produce a completion.
    looping->ResetAndPlay(kSpark, 0, true, 1);
    listen(*looping, loopCompletes);
    advance(5);
    timers.newFrameHandler(5);
    EXPECT_EQ(loopCompletes, 0);
    EXPECT_TRUE(looping->isPlaying());
    // One reference each for loader, timed and looping; a play that has completed keeps its own
    // until reset or disposal.
    EXPECT_EQ(store().getRerenceCount(kSpark), 3);
}

TEST_F(Effects, ResettingReleasesTheOldAtlasAndItsListeners) {
    auto movie = std::make_shared<EffectMovie>(kSpark);
    ASSERT_TRUE(settle());
    int completes = 0;
    listen(*movie, completes);
    movie->ResetAndPlay("Assets/Effects/fx/plain.png", 0, false, 1);
    // Checked before settle(): the old atlas is released within the call, not when the new one
    // arrives.
    EXPECT_EQ(store().getRerenceCount(kSpark), 0);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(movie->IsLoaded());
    EXPECT_FALSE(movie->hasPosFrame());
    EXPECT_EQ(movie->clip()->numFrames(), 2);
    // Two frames need far less than a second, so a listener that had survived the reset would have
    // been called.
    advance(1);
    EXPECT_EQ(completes, 0);  // the listener went with the old atlas

    // Disposed while its atlas loads: nothing is built, no reference is taken or given back.
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    // The new store does not hold the atlas, so this movie has to queue it and is disposed while
    // the load is still under way.
    auto early = std::make_shared<EffectMovie>(kSpark);
    early->dispose();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(early->IsLoaded());
    EXPECT_TRUE(store().hasTextureAltas(kSpark));
    EXPECT_EQ(store().getRerenceCount(kSpark), 0);
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find(GameBase::AssetsMgr::GAssetsMgr::COUNT_BELOW_ZERO), std::string::npos);

    movie->ResetAndPlay("", 0, false, 1);
    EXPECT_EQ(logLines.back(), EffectMovie::PATH_ERROR);
}

TEST_F(Effects, AClipWhoseAtlasIsMissingStillCompletesWhenItsPlayWouldEnd) {
    auto& timers = TimerManage::getInstance();
    auto timed = std::make_shared<EffectMovie>();
    int timedCompletes = 0;
    // Added before ResetAndPlay and still heard, since this movie has no earlier atlas whose
    // release would drop its listeners.
    listen(*timed, timedCompletes);
    timed->ResetAndPlay("Assets/Effects/fx/none.atf", 1.2, true, 1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(timed->IsLoaded());
    timers.newFrameHandler(1.1);
    EXPECT_EQ(timedCompletes, 0);
    timers.newFrameHandler(0.1);
    EXPECT_EQ(timedCompletes, 1);

    auto once = std::make_shared<EffectMovie>();
    int onceCompletes = 0;
    listen(*once, onceCompletes);
    once->ResetAndPlay("Assets/Effects/fx/none.atf", 0, false, 1);
    ASSERT_TRUE(settle());
    // With neither a length nor a loop there is nothing to wait for: completion follows the failed
    // load without a timer step.
    EXPECT_EQ(onceCompletes, 1);

    // An endless loop has no end to report.
    auto looping = std::make_shared<EffectMovie>();
    int loopCompletes = 0;
    listen(*looping, loopCompletes);
    looping->ResetAndPlay("Assets/Effects/fx/none.atf", 0, true, 1);
    ASSERT_TRUE(settle());
    timers.newFrameHandler(5);
    EXPECT_EQ(loopCompletes, 0);
}
