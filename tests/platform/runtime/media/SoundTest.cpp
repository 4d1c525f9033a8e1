/*
 * Plays, stops and decodes sounds without an audio device, with a manual clock standing in for
 * playing time. A test loads samples, starts a channel and moves the clock in steps; completion
 * then arrives as an event when the loop runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/media/Sound.h"
#include "tests/support/TestEnv.h"

#include <fstream>
#include <iterator>

using namespace runtime;

class SoundTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("VELMORA_AUDIO", "off", 1); }
    void SetUp() override {
        // The loop and the mixer are shared by the whole process, so timers and channels of an
        // earlier test must go first.
        EventLoop::instance().reset();
        SoundMixer::stopAll();
    }
    void step(double ms) {
        // The clock moves before the loop runs, so that whatever falls due within the step is
        // handled in it.
        clock->advance(ms);
        EventLoop::instance().runPending();
    }
    ScopedManualClock clock{0};
};

TEST_F(SoundTest, SilentChannelCompletesAfterLengthTimesLoops) {
    Sound s;
    // The samples hold two floats for each moment of sound, so SAMPLE_RATE * 2 / 10 of them last a
    // tenth of a second.
    s.loadPcm(std::vector<float>(Sound::SAMPLE_RATE * 2 / 10, 0.0f));  // 100 ms
    EXPECT_NEAR(s.length(), 100, 0.01);
    auto ch = s.play(0, 3);
    ASSERT_TRUE(ch);
    int completes = 0;
    ch->addEventListener(Event::SOUND_COMPLETE, Listener([&](Event*) { ++completes; }));
    step(150);
    // 150 ms is halfway through the second of three passes, and the position counts within the
    // pass: 150 - 100 = 50.
    EXPECT_NEAR(ch->position(), 50, 0.01);
    step(100);
    EXPECT_EQ(completes, 0);
    // The steps now add up to 310 ms, past the 3 * 100 ms of all passes.
    step(60);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ch->playing());
    step(500);
    EXPECT_EQ(completes, 1);
}

TEST_F(SoundTest, StoppedChannelNeverCompletesAndChannelsAreLimited) {
    Sound s;
    s.loadPcm(std::vector<float>(Sound::SAMPLE_RATE * 2, 0.0f));
    auto ch = s.play();
    int completes = 0;
    ch->addEventListener(Event::SOUND_COMPLETE, Listener([&](Event*) { ++completes; }));
    ch->stop();
    step(2000);
    EXPECT_EQ(completes, 0);
    std::vector<std::shared_ptr<SoundChannel>> all;
    for (size_t i = 0; i < SoundChannel::MAX_CHANNELS; ++i) all.push_back(s.play());
    // With every channel taken, play() returns null, so callers must check its result.
    EXPECT_EQ(s.play(), nullptr);
    SoundMixer::stopAll();
    EXPECT_EQ(SoundMixer::activeChannels(), 0u);
}

TEST_F(SoundTest, GarbageIsRefusedClearly) {
    Sound s;
    ByteArray junk(std::vector<uint8_t>(4096, 0x55));
    EXPECT_THROW(s.loadCompressedDataFromByteArray(junk, junk.length()), IOError);
    EXPECT_EQ(s.length(), 0);
}

TEST_F(SoundTest, DecodesMp3ToItsLength) {
    std::ifstream in(testsupport::fixturePath("sound/tone-200ms.mp3"), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    ByteArray data(bytes);
    Sound s;
    s.loadCompressedDataFromByteArray(data, data.length());
    // 200 ms of tone; the encoder adds up to a few frames of padding.
    EXPECT_GT(s.length(), 190);
    EXPECT_LT(s.length(), 300);
    float peak = 0;
    for (float f : s.pcm()) peak = std::max(peak, std::abs(f));
    EXPECT_GT(peak, 0.1f);
}
