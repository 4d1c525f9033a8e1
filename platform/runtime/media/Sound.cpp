/*
 * Decodes MP3 data into interleaved stereo floats and plays them through one process-wide mixer.
 * play() puts the samples in a State and hands it with its channel to the Mixer, whose audio
 * callback adds them to the output while a poller on the event loop ends channels. The two keep
 * time separately: the callback moves the frame cursor, while position() and soundComplete follow
 * the clock alone. A mutex guards the channel lists and is released before events are dispatched.
 */
#include "platform/runtime/media/Sound.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {

// Held by both the channel and the mixer. It keeps its own hold on the samples, so closing or
// reloading the Sound leaves a playing channel its old buffer.
struct SoundChannel::State {
    std::shared_ptr<const std::vector<float>> pcm;
    size_t startFrame = 0;   // where each loop starts
    size_t frame = 0;        // audio thread's cursor
    // Counts the current run too, so 1 means no repeat follows.
    int loopsLeft = 1;
    SoundTransform transform;
    double startedAtMs = 0;  // clock time when frame startFrame played
    double endsAtMs = 0;
    bool stopped = false;
    std::weak_ptr<SoundChannel> owner;
};

namespace {

// mChannels and mOwners run in parallel: the same index in both belongs to one channel, so each
// insertion or removal must change both under mMutex.
class Mixer {
public:
    static Mixer& get() {
        static Mixer m;
        return m;
    }

    bool device() const { return mDevice != 0; }

    bool add(const std::shared_ptr<SoundChannel::State>& s, const std::shared_ptr<SoundChannel>& keep) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mChannels.size() >= SoundChannel::MAX_CHANNELS) return false;
        mChannels.push_back(s);
        mOwners.push_back(keep);
        // mPoller is 0 while the mixer is off the event loop, so only the first channel after an
        // idle spell registers.
        if (mPoller == 0) mPoller = EventLoop::instance().addPoller([this] { poll(); });
        return true;
    }

    void remove(const SoundChannel::State* s) {
        std::lock_guard<std::mutex> lock(mMutex);
        for (size_t i = 0; i < mChannels.size(); ++i)
            if (mChannels[i].get() == s) {
                mChannels.erase(mChannels.begin() + static_cast<long>(i));
                mOwners.erase(mOwners.begin() + static_cast<long>(i));
                break;
            }
    }

    // Marks the states stopped, so playing() turns false, but sends no soundComplete because
    // poll() no longer finds the channels.
    void stopAll() {
        std::vector<std::shared_ptr<SoundChannel::State>> all;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            all.swap(mChannels);
            mOwners.clear();
            if (mPoller != 0) EventLoop::instance().removePoller(mPoller);
            mPoller = 0;
        }
        for (auto& s : all) s->stopped = true;
    }

    size_t count() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mChannels.size();
    }

    SoundTransform master;

private:
    Mixer() {
        const char* off = std::getenv("VELMORA_AUDIO");
        if (off && std::strcmp(off, "off") == 0) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{}, have{};
        want.freq = Sound::SAMPLE_RATE;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &Mixer::callback;
        want.userdata = this;
        // With no changes allowed, SDL converts for the hardware itself, so mix() can rely on
        // stereo floats at SAMPLE_RATE. A failed open gives 0 and leaves the mixer silent.
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (mDevice) SDL_PauseAudioDevice(mDevice, 0);
    }

    static void callback(void* self, Uint8* stream, int len) {
        static_cast<Mixer*>(self)->mix(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float));
    }

    // Audio thread.
    void mix(float* out, size_t samples) {
        std::fill(out, out + samples, 0.0f);
        std::lock_guard<std::mutex> lock(mMutex);
        for (auto& s : mChannels) {
            if (s->stopped) continue;
            const auto& pcm = *s->pcm;
            size_t frames = pcm.size() / 2;
            double vol = s->transform.volume * master.volume;
            double pan = std::clamp(s->transform.pan + master.pan, -1.0, 1.0);
            // Panning only lowers the far side: at volume 1, a pan of 0.5 gives left 0.5 and right
            // 1.
            float lg = static_cast<float>(vol * std::min(1.0, 1 - pan));
            float rg = static_cast<float>(vol * std::min(1.0, 1 + pan));
            for (size_t i = 0; i + 1 < samples; i += 2) {
                if (s->frame >= frames) {
                    // After its last run a channel adds nothing more, but stays listed until
                    // poll() removes it by the clock.
                    if (s->loopsLeft <= 1) break;
                    --s->loopsLeft;
                    s->frame = s->startFrame;
                }
                out[i] += pcm[s->frame * 2] * lg;
                out[i + 1] += pcm[s->frame * 2 + 1] * rg;
                ++s->frame;
            }
        }
    }

    // Main thread: channels end by the clock, so silent runs end them too.
    void poll() {
        double now = clock().nowMs();
        std::vector<std::shared_ptr<SoundChannel>> finished;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (size_t i = 0; i < mChannels.size();) {
                if (mChannels[i]->stopped || now >= mChannels[i]->endsAtMs) {
                    // A channel that was stopped is dropped silently; one that ran out is marked
                    // stopped before its handlers run.
                    bool complete = !mChannels[i]->stopped;
                    mChannels[i]->stopped = true;
                    if (complete && mOwners[i]) finished.push_back(mOwners[i]);
                    mChannels.erase(mChannels.begin() + static_cast<long>(i));
                    mOwners.erase(mOwners.begin() + static_cast<long>(i));
                } else {
                    ++i;
                }
            }
            // Idle, the mixer leaves the loop; the next play joins it again (also
            // after a loop reset, which drops every poller).
            if (mChannels.empty() && mPoller != 0) {
                EventLoop::instance().removePoller(mPoller);
                mPoller = 0;
            }
        }
        // Dispatched without the lock, since a handler may call play(), which takes the same
        // non-recursive mutex. The copies in finished keep the channels alive meanwhile.
        for (auto& ch : finished) {
            Event e(Event::SOUND_COMPLETE);
            ch->dispatchEvent(e);
        }
    }

    SDL_AudioDeviceID mDevice = 0;
    std::mutex mMutex;
    std::vector<std::shared_ptr<SoundChannel::State>> mChannels;
    // Playing channels stay alive until they end, as the runtime keeps them.
    std::vector<std::shared_ptr<SoundChannel>> mOwners;
    int mPoller = 0;
};

struct Mpg123Init {
    Mpg123Init() { mpg123_init(); }
};

}  // namespace

Sound::Sound() : mPcm(std::make_shared<std::vector<float>>()) {}
Sound::~Sound() = default;

// Feeds all the input in one call, then calls the decoder with none until it has handed out the
// rest. mPcm is replaced only on success, so a failed load keeps the former samples.
void Sound::loadCompressedDataFromByteArray(const ByteArray& bytes, size_t length) {
    static Mpg123Init init;
    length = std::min(length, bytes.length());
    int err = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) throw IOError("Sound: cannot create the MP3 decoder", 2032);
    mpg123_param(mh, MPG123_FORCE_RATE, SAMPLE_RATE, 0);
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
    mpg123_format_none(mh);
    mpg123_format(mh, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_open_feed(mh);
    auto pcm = std::make_shared<std::vector<float>>();
    // Counts floats, not frames: 900 s * 44100 * 2 = 79,380,000.
    const size_t maxSamples = static_cast<size_t>(MAX_SECONDS * SAMPLE_RATE * 2);
    std::vector<unsigned char> out(16384);
    size_t done = 0;
    int rc = mpg123_decode(mh, bytes.data().data(), length, out.data(), out.size(), &done);
    bool tooLong = false;
    while (true) {
        // Output is taken before rc is examined, because the call that asks for more input can
        // also return samples.
        if (done) {
            const float* f = reinterpret_cast<const float*>(out.data());
            size_t n = done / sizeof(float);
            if (pcm->size() + n > maxSamples) {
                tooLong = true;
                break;
            }
            pcm->insert(pcm->end(), f, f + n);
        }
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
        // A new-format notice is normal and decoding goes on. An error ends the loop but keeps the
        // samples decoded so far.
        if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) break;
        rc = mpg123_decode(mh, nullptr, 0, out.data(), out.size(), &done);
    }
    // Both throws come after this, so the decoder is freed on failure too.
    mpg123_delete(mh);
    if (tooLong) throw IOError("Sound: MP3 data decodes beyond the length limit", 2032);
    if (pcm->empty()) throw IOError("Sound: the data is not MP3 audio", 2032);
    mPcm = std::move(pcm);
}

void Sound::loadPcm(std::vector<float> interleavedStereo) {
    // A frame needs two floats: 5 values become 6, and the last frame is silent on the right.
    if (interleavedStereo.size() % 2) interleavedStereo.push_back(0);
    mPcm = std::make_shared<std::vector<float>>(std::move(interleavedStereo));
}

double Sound::length() const { return static_cast<double>(mPcm->size() / 2) * 1000.0 / SAMPLE_RATE; }

void Sound::close() { mPcm = std::make_shared<std::vector<float>>(); }

std::shared_ptr<SoundChannel> Sound::play(double startTime, int loops, const SoundTransform* transform) {
    auto channel = std::shared_ptr<SoundChannel>(new SoundChannel());
    auto s = std::make_shared<SoundChannel::State>();
    double len = length();
    // A NaN or infinite start counts as 0, since clamp cannot order NaN.
    startTime = std::clamp(std::isfinite(startTime) ? startTime : 0.0, 0.0, len);
    s->pcm = mPcm;
    s->startFrame = static_cast<size_t>(startTime * SAMPLE_RATE / 1000.0);
    s->frame = s->startFrame;
    s->loopsLeft = std::max(1, loops);
    if (transform) s->transform = *transform;
    s->startedAtMs = clock().nowMs();
    // A start offset shortens each run: 2000 ms of sound from 500 ms with 3 loops ends after 1500
    // * 3 = 4500 ms.
    s->endsAtMs = s->startedAtMs + (len - startTime) * s->loopsLeft;
    s->owner = channel;
    channel->mState = s;
    if (!Mixer::get().add(s, channel)) return nullptr;
    return channel;
}

SoundChannel::~SoundChannel() = default;

// Leaves the mixer at once, so poll() finds nothing to complete and no soundComplete is sent. A
// second call does nothing.
void SoundChannel::stop() {
    if (!mState || mState->stopped) return;
    mState->stopped = true;
    Mixer::get().remove(mState.get());
}

bool SoundChannel::playing() const { return mState && !mState->stopped; }

double SoundChannel::position() const {
    if (!mState) return 0;
    double len = static_cast<double>(mState->pcm->size() / 2) * 1000.0 / Sound::SAMPLE_RATE;
    double start = static_cast<double>(mState->startFrame) * 1000.0 / Sound::SAMPLE_RATE;
    double elapsed = std::min(clock().nowMs(), mState->endsAtMs) - mState->startedAtMs;
    double pos = start + elapsed;
    // Folds later runs back into the sound: 2000 ms started at 500 gives 2200 after 1700 ms, which
    // becomes 500 + 1700 mod 1500 = 700. Testing len > start keeps the divisor above zero.
    if (len > start && pos > len) pos = start + std::fmod(pos - start, len - start);
    return std::clamp(pos, 0.0, len);
}

SoundTransform SoundChannel::soundTransform() const { return mState ? mState->transform : SoundTransform(); }
void SoundChannel::setSoundTransform(const SoundTransform& t) {
    if (mState) mState->transform = t;
}

void SoundMixer::stopAll() { Mixer::get().stopAll(); }
SoundTransform SoundMixer::soundTransform() { return Mixer::get().master; }
void SoundMixer::setSoundTransform(const SoundTransform& t) { Mixer::get().master = t; }
// The first use of the mixer, even this query, tries to open the device.
bool SoundMixer::hasAudioDevice() { return Mixer::get().device(); }
size_t SoundMixer::activeChannels() { return Mixer::get().count(); }

}  // namespace runtime
