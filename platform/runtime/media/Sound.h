#pragma once
// The runtime's sound: MP3 decoded with mpg123, mixed to SDL audio. Without an
// audio device the sound is silent but channels still end after the sound's
// length on the injectable clock, so game logic that waits for "soundComplete" runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"

namespace runtime {

class ByteArray;
class SoundChannel;

struct SoundTransform {
    double volume = 1;
    double pan = 0;  // -1 left .. 1 right
    SoundTransform() = default;
    SoundTransform(double vol, double panning) : volume(vol), pan(panning) {}
};

class Sound : public EventDispatcher {
public:
    static constexpr int SAMPLE_RATE = 44100;
    // Longest decoded sound accepted (the game's music is a few minutes).
    static constexpr double MAX_SECONDS = 15 * 60;

    Sound();
    ~Sound() override;

    // Decodes MP3 bytes; throws IOError with a clear text on data that is not MP3
    // or would decode beyond MAX_SECONDS.
    void loadCompressedDataFromByteArray(const ByteArray& bytes, size_t length);
    // Interleaved stereo float samples at SAMPLE_RATE (tests, tools).
    void loadPcm(std::vector<float> interleavedStereo);

    // Length in milliseconds.
    double length() const;
    // A channel playing from startTime (ms); the sound runs max(1, loops) times.
    // nullptr when all channels are in use, as the runtime answers. Virtual so a
    // recording sound can stand in for tests.
    virtual std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       const SoundTransform* transform = nullptr);
    void close();
    std::string className() const override { return "Sound"; }

    const std::vector<float>& pcm() const { return *mPcm; }

private:
    std::shared_ptr<const std::vector<float>> mPcm;
};

class SoundChannel : public EventDispatcher {
public:
    static constexpr size_t MAX_CHANNELS = 32;

    ~SoundChannel() override;
    void stop();
    // Milliseconds into the sound (within the current loop).
    double position() const;
    SoundTransform soundTransform() const;
    void setSoundTransform(const SoundTransform& t);
    bool playing() const;
    std::string className() const override { return "SoundChannel"; }

    // Shared with the mixer (playback cursor on the audio thread).
    struct State;

private:
    friend class Sound;
    std::shared_ptr<State> mState;
};

class SoundMixer {
public:
    static void stopAll();
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& t);
    // Whether sound reaches a real output device.
    static bool hasAudioDevice();
    static size_t activeChannels();
};

}  // namespace runtime
