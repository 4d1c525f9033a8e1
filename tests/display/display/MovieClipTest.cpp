/*
 * Drives a four-frame clip by hand through advanceTime and checks which frame, time, texture,
 * sounds and "complete" events come out. Each test starts from a clip at 10 fps, so a frame lasts
 * 0.1 s and a pass 0.4 s, which is the base of the times used below. Sounds report into a log
 * owned by the fixture and the COMPLETE listener counts into a member, so a test that looks at one
 * phase alone clears the log first. No GPU is involved: the textures are fakes that differ in
 * size.
 */
#include "display/display/MovieClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/media/Sound.h"
#include "tests/support/FakeTexture.h"

namespace {

using engine::display::MovieClip;

// Writes its name into a shared log when played, instead of making a channel.
class RecordingSound : public runtime::Sound {
public:
    // The log is held by reference, so all sounds of a clip write into one list and its order is
    // the order of playing. The list has to outlive every call of play().
    RecordingSound(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}
    std::shared_ptr<runtime::SoundChannel> play(double, int, const runtime::SoundTransform*) override {
        mLog.push_back(mName);
        // A null channel is a legal answer here, so the clip under test has to get along without
        // one.
        return nullptr;
    }

private:
    std::string mName;
    std::vector<std::string>& mLog;
};

class MovieClipTest : public ::testing::Test {
protected:
    // Four frames at 10 fps, each with a texture of its own size and a sound named after it.
    void SetUp() override {
        // Sizes run from 10x20 to 13x23, so a clip that resized itself to a later frame would show
        // it in its width and height.
        for (int i = 0; i < 4; ++i) {
            textures.push_back(std::make_shared<testdisplay::FakeTexture>(10 + i, 20 + i));
        }
        clip = std::make_shared<MovieClip>(textures, 10);
        // Sounds are attached after construction and frame 0 is already current then, which is why
        // "s0" turns up in the log only after a wrap or a stop().
        for (int i = 0; i < 4; ++i)
            clip->setFrameSound(i, std::make_shared<RecordingSound>("s" + std::to_string(i), played));
    }

    void listenForComplete() {
        // The count lives in the fixture, so it goes on over several advanceTime calls within one
        // test.
        clip->addEventListener(engine::events::Event::COMPLETE,
                               engine::events::EventListener([this] { ++completes; }));
    }

    MovieClip::TextureList textures;
    std::shared_ptr<MovieClip> clip;
    std::vector<std::string> played;
    int completes = 0;
};

using Sounds = std::vector<std::string>;

TEST_F(MovieClipTest, AdvanceStepsThroughFramesPlayingEachSoundButSetsTheTextureOnce) {
    // Frame 0 ends at 0.1 and frame 1 at 0.2, so 0.25 lies in frame 2. Frame 1 is passed within
    // the step, yet its sound still has to be played.
    clip->advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.25);
    EXPECT_EQ(played, (Sounds{"s1", "s2"}));
    EXPECT_EQ(clip->texture(), textures[2]);
    // Frames of another size are stretched to the first frame's.
    EXPECT_DOUBLE_EQ(clip->width(), 10);
    EXPECT_DOUBLE_EQ(clip->height(), 20);
}

TEST_F(MovieClipTest, TimeExactlyAtAFramesEndStillShowsThatFrame) {
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 0);
    // A frame owns its end time: at 0.1 the clip still shows frame 0, and the smallest step beyond
    // it moves on to frame 1.
    clip->advanceTime(1e-9);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, LoopingWithoutListenerWrapsAndNeverCompletes) {
    listenForComplete();
    // Adding the listener and removing it again leaves the clip with none, so it may wrap within
    // the step. 0.45 is one pass of 0.4 plus 0.05, and on this path the wrap does play "s0".
    clip->removeEventListeners(engine::events::Event::COMPLETE);
    clip->advanceTime(0.45);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_NEAR(clip->currentTime(), 0.05, 1e-9);
    EXPECT_EQ(played, (Sounds{"s1", "s2", "s3", "s0"}));
    EXPECT_EQ(completes, 0);
}

TEST_F(MovieClipTest, LoopingWithListenerCompletesOncePerPassThenGoesOn) {
    listenForComplete();
    // 0.35 lies in frame 3. The next 0.1 crosses the end at 0.4 and leaves 0.05 for the new pass.
    clip->advanceTime(0.35);
    played.clear();
    clip->advanceTime(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_NEAR(clip->currentTime(), 0.05, 1e-9);
    // The restart at frame 0 plays nothing.
    EXPECT_TRUE(played.empty());

    // Many passes in one step: one "complete" each, without recursion.
    clip->advanceTime(0.4 * 1000);
    // 400 s are 1000 passes of 0.4 s. Starting at 0.05, the step crosses the end 1000 times, and
    // the one completion from before makes 1001.
    EXPECT_EQ(completes, 1001);
}

TEST_F(MovieClipTest, NonLoopingClipStopsOnItsLastFrameAndCompletesOnce) {
    clip->setLoop(false);
    listenForComplete();
    clip->advanceTime(1.0);
    EXPECT_EQ(clip->currentFrame(), 3);
    // The surplus 0.6 s is dropped: time is held at the total of 0.4.
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.4);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    // The last frame's sound plays once, when the frame becomes current.
    EXPECT_EQ(played, (Sounds{"s1", "s2", "s3"}));
    EXPECT_EQ(completes, 1);

    // A finished clip ignores further time, so neither the event nor the last sound comes twice.
    clip->advanceTime(1.0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(MovieClipTest, NonLoopingClipReachingItsEndExactlyCompletes) {
    clip->setLoop(false);
    listenForComplete();
    clip->advanceTime(0.2);
    // The two steps add up to the total with nothing left over. Completion must not wait for time
    // beyond the end.
    clip->advanceTime(0.2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(MovieClipTest, FpsChangeRescalesTimeAndDurationsKeepingTheFrame) {
    // The durations are now 0.1, 0.3, 0.1 and 0.1, so frame 1 spans 0.1 to 0.4 and holds the time
    // 0.25.
    clip->setFrameDuration(1, 0.3);
    clip->advanceTime(0.25);
    ASSERT_EQ(clip->currentFrame(), 1);
    // Doubling the rate halves every time: 0.25 becomes 0.125, and frame 1 now spans 0.05 to 0.2,
    // so it stays current. The custom 0.3 is scaled to 0.15, not reset to the default of the new
    // rate.
    clip->setFps(20);
    EXPECT_DOUBLE_EQ(clip->currentTime(), 0.125);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(0), 0.05);
    EXPECT_DOUBLE_EQ(clip->getFrameDuration(1), 0.15);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 0.05 + 0.15 + 0.05 + 0.05);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->fps(), 20);
}

TEST_F(MovieClipTest, StopRewindsPlaysFrameZerosSoundAndPausesUntilPlay) {
    clip->advanceTime(0.25);
    played.clear();
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->texture(), textures[0]);
    EXPECT_EQ(played, (Sounds{"s0"}));
    // 0.15 would reach frame 1 in a playing clip; here it is lost, not saved up for play().
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, FrameListEdits) {
    auto extra = std::make_shared<testdisplay::FakeTexture>(5, 5);
    MovieClip twelve({extra}, 12);
    // Without a duration of its own, an added frame gets one over the fps.
    twelve.addFrame(extra);
    EXPECT_EQ(twelve.numFrames(), 2);
    EXPECT_DOUBLE_EQ(twelve.getFrameDuration(1), 1.0 / 12);
    EXPECT_DOUBLE_EQ(twelve.totalTime(), 2.0 / 12);

    // The four frames of 0.1 plus the new 0.5 give 0.9. Frame 0 is now the new texture, while the
    // clip goes on showing the old one.
    clip->addFrameAt(0, extra, nullptr, 0.5);
    EXPECT_EQ(clip->getFrameTexture(0), extra);
    EXPECT_DOUBLE_EQ(clip->totalTime(), 0.9);
    // Inserting does not change what is shown.
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(clip->texture(), textures[0]);
}

TEST_F(MovieClipTest, RemovingTheCurrentLastFrameKeepsTheClipValid) {
    clip->setLoop(false);
    clip->advanceTime(0.35);
    ASSERT_EQ(clip->currentFrame(), 3);
    // Index 3 no longer exists after this, so the current frame has to fall back to 2. Looping on
    // from there must not use the stale index.
    clip->removeFrameAt(3);
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->setLoop(true);
    clip->advanceTime(0.1);
    EXPECT_LT(clip->currentFrame(), clip->numFrames());
}

TEST_F(MovieClipTest, ErrorsLeaveTheClipUnchanged) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    auto tex = textures[0];
    // Four frames have the indices 0 to 3, so 4 is the first bad index for an existing frame,
    // while the insertion is tried at 5. The calls are stored as lambdas and run in the loop
    // below.
    std::vector<Case> cases = {
        {"empty array", [] { MovieClip({}, 12); }, "Empty texture array"},
        {"zero fps", [&] { MovieClip({tex}, 0); }, "Invalid fps: 0"},
        {"negative fps setter", [&] { clip->setFps(-2); }, "Invalid fps: -2"},
        {"add past the end", [&] { clip->addFrameAt(5, tex); }, "Invalid frame id"},
        {"remove past the end", [&] { clip->removeFrameAt(4); }, "Invalid frame id"},
        {"negative frame", [&] { clip->getFrameDuration(-1); }, "Invalid frame id"},
        {"set duration past the end", [&] { clip->setFrameDuration(4, 1); }, "Invalid frame id"},
        {"current frame past the end", [&] { clip->setCurrentFrame(4); }, "Invalid frame id"},
        {"current frame negative", [&] { clip->setCurrentFrame(-1); }, "Invalid frame id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached only if the call returned normally; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const runtime::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Checked after all failing calls together, so a change made before any of the throws would
    // show here.
    EXPECT_EQ(clip->numFrames(), 4);
    EXPECT_DOUBLE_EQ(clip->fps(), 10);
    EXPECT_EQ(clip->currentFrame(), 0);

    MovieClip single({tex}, 12);
    // A clip has to keep at least one frame, and this is refused with another error type than a
    // bad index.
    EXPECT_THROW(single.removeFrameAt(0), runtime::IllegalOperationError);
    EXPECT_EQ(single.numFrames(), 1);
}

TEST_F(MovieClipTest, CompleteListenerMayStopTheClip) {
    clip->addEventListener(engine::events::Event::COMPLETE,
                           engine::events::EventListener([this] { clip->pause(); }));
    // 1.0 s would cover two and a half passes. The listener pauses at the first end, and the clip
    // has to notice that before it spends the rest of the time, so it stays on frame 3.
    clip->advanceTime(1.0);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 3);
}

}  // namespace
