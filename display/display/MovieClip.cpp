/*
 * Steps an image through a list of textures by elapsed time. Textures, sounds, durations and start
 * times are parallel vectors indexed by frame; adding or removing a frame or changing a duration
 * ends in updateStartTimes, because advancing compares the current time with those sums.
 * advanceTime runs advanceOnce until no time is left over. One such pass moves the frame index,
 * plays the sounds of the frames it enters, then sets the texture once and dispatches COMPLETE
 * last.
 */
#include "display/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/media/Sound.h"

namespace engine::display {

namespace {

// Runs before the base class is built, so an empty list is reported here and front() is not
// reached.
const std::shared_ptr<textures::Texture>& firstTexture(const MovieClip::TextureList& textures) {
    if (textures.empty()) throw runtime::ArgumentError("Empty texture array");
    return textures.front();
}

// Written as a negation so that NaN, which fails every comparison, is rejected too.
void checkFps(double fps) {
    if (!(fps > 0)) throw runtime::ArgumentError("Invalid fps: " + runtime::numberToString(fps));
}

}  // namespace

MovieClip::MovieClip(const TextureList& textures, double fps) : Image(firstTexture(textures)) {
    init(textures, fps);
}

MovieClip::~MovieClip() = default;

void MovieClip::init(const TextureList& textures, double fps) {
    checkFps(fps);
    mDefaultFrameDuration = 1.0 / fps;
    mLoop = true;
    mPlaying = true;
    mCurrentTime = 0.0;
    mCurrentFrame = 0;
    mTextures = textures;
    mSounds.assign(textures.size(), nullptr);
    mDurations.assign(textures.size(), mDefaultFrameDuration);
    mStartTimes.resize(textures.size());
    // At 10 fps the frames start at 0, 0.1, 0.2 and so on.
    for (size_t i = 0; i < textures.size(); ++i) mStartTimes[i] = static_cast<double>(i) * mDefaultFrameDuration;
}

// The upper limit is inclusive: access passes numFrames() - 1, while insertion passes numFrames()
// to allow appending.
void MovieClip::checkFrameID(int32_t frameID, int32_t last) const {
    if (frameID < 0 || frameID > last) throw runtime::ArgumentError("Invalid frame id");
}

void MovieClip::addFrame(std::shared_ptr<textures::Texture> texture, std::shared_ptr<runtime::Sound> sound,
                         double duration) {
    addFrameAt(numFrames(), std::move(texture), std::move(sound), duration);
}

void MovieClip::addFrameAt(int32_t frameID, std::shared_ptr<textures::Texture> texture,
                           std::shared_ptr<runtime::Sound> sound, double duration) {
    checkFrameID(frameID, numFrames());
    // Zero is kept as a real duration; a negative value alone stands for the default.
    if (duration < 0) duration = mDefaultFrameDuration;
    mTextures.insert(mTextures.begin() + frameID, std::move(texture));
    mSounds.insert(mSounds.begin() + frameID, std::move(sound));
    mDurations.insert(mDurations.begin() + frameID, duration);
    updateStartTimes();
}

void MovieClip::removeFrameAt(int32_t frameID) {
    // The id is checked first, so a bad id on a clip of one frame reports the id and not the
    // emptiness.
    checkFrameID(frameID, numFrames() - 1);
    if (numFrames() == 1) throw runtime::IllegalOperationError("Movie clip must not be empty");
    mTextures.erase(mTextures.begin() + frameID);
    mSounds.erase(mSounds.begin() + frameID);
    mDurations.erase(mDurations.begin() + frameID);
    updateStartTimes();
    // Removing the frame shown last must not leave the index past the end.
    mCurrentFrame = std::min(mCurrentFrame, numFrames() - 1);
}

const std::shared_ptr<textures::Texture>& MovieClip::getFrameTexture(int32_t frameID) const {
    checkFrameID(frameID, numFrames() - 1);
    return mTextures[frameID];
}

void MovieClip::setFrameTexture(int32_t frameID, std::shared_ptr<textures::Texture> texture) {
    checkFrameID(frameID, numFrames() - 1);
    mTextures[frameID] = std::move(texture);
}

const std::shared_ptr<runtime::Sound>& MovieClip::getFrameSound(int32_t frameID) const {
    checkFrameID(frameID, numFrames() - 1);
    return mSounds[frameID];
}

void MovieClip::setFrameSound(int32_t frameID, std::shared_ptr<runtime::Sound> sound) {
    checkFrameID(frameID, numFrames() - 1);
    mSounds[frameID] = std::move(sound);
}

double MovieClip::getFrameDuration(int32_t frameID) const {
    checkFrameID(frameID, numFrames() - 1);
    return mDurations[frameID];
}

void MovieClip::setFrameDuration(int32_t frameID, double duration) {
    checkFrameID(frameID, numFrames() - 1);
    mDurations[frameID] = duration;
    updateStartTimes();
}

// Going through setCurrentFrame also plays the sound of frame 0, if it has one.
void MovieClip::stop() {
    mPlaying = false;
    setCurrentFrame(0);
}

void MovieClip::updateStartTimes() {
    size_t n = mTextures.size();
    mStartTimes.assign(n, 0.0);
    // A running sum: durations 0.1, 0.3, 0.2 give starts 0, 0.1, 0.4.
    for (size_t i = 1; i < n; ++i) mStartTimes[i] = mStartTimes[i - 1] + mDurations[i - 1];
}

void MovieClip::playSound(int32_t frameID) const {
    if (const auto& sound = mSounds[frameID]) sound->play();
}

// Time is left over just when a looping clip has a COMPLETE listener, so that each pass gets its
// own event. Two frames of 0.5 advanced by 2.2 from 0 leave 1.2, then 0.2, then nothing: two
// events, and the clip ends at 0.2 in frame 0.
void MovieClip::advanceTime(double passedTime) {
    // An endless step would wrap a looping clip forever.
    if (!std::isfinite(passedTime)) return;
    // The time left after a completed pass of a looping clip starts the next pass.
    double rest = passedTime;
    do {
        rest = advanceOnce(rest);
    } while (rest > 0);
}

double MovieClip::advanceOnce(double passedTime) {
    if (!mPlaying || passedTime <= 0.0) return 0.0;

    int32_t previousFrame = mCurrentFrame;
    double restTime = 0.0;
    bool breakAfterFrame = false;
    bool hasCompleteListener = hasEventListener(events::Event::COMPLETE);
    bool dispatchCompleteEvent = false;
    double total = totalTime();

    // The wrap waits for the next advance, so a looping clip that stopped exactly at its end shows
    // its last frame until then.
    if (mLoop && mCurrentTime >= total) {
        mCurrentTime = 0.0;
        mCurrentFrame = 0;
    }

    // False for a finished clip that does not loop, and for a total length of 0, where the loop
    // below could subtract the total forever.
    if (mCurrentTime < total) {
        mCurrentTime += passedTime;
        int32_t finalFrame = numFrames() - 1;

        // Strictly greater: a time exactly at a frame's end still belongs to that frame. A long
        // step walks through the frames one by one, so the sounds of skipped frames play as well.
        while (mCurrentTime > mStartTimes[mCurrentFrame] + mDurations[mCurrentFrame]) {
            if (mCurrentFrame == finalFrame) {
                // With nobody listening, the clip wraps in place: total 1.0 and time 2.2 give 1.2,
                // and one round later 0.2.
                if (mLoop && !hasCompleteListener) {
                    mCurrentTime -= total;
                    mCurrentFrame = 0;
                } else {
                    breakAfterFrame = true;
                    restTime = mCurrentTime - total;
                    dispatchCompleteEvent = hasCompleteListener;
                    mCurrentFrame = finalFrame;
                    mCurrentTime = total;
                }
            } else {
                mCurrentFrame++;
            }

            // Stopping at the end keeps the last frame: its sound already played when it became current.
            if (breakAfterFrame) break;
            playSound(mCurrentFrame);
        }

        // Landing exactly on the end does not enter the loop's end branch, so completion is
        // noticed here.
        if (mCurrentFrame == finalFrame && mCurrentTime == total) dispatchCompleteEvent = hasCompleteListener;
    }

    // Set once after the loop, so frames passed over within a step never reach the image.
    if (mCurrentFrame != previousFrame) setTexture(mTextures[mCurrentFrame]);
    // The clip's state is final before listeners run. If one stops or pauses the clip, the next
    // pass returns 0 and the left-over time is dropped.
    if (dispatchCompleteEvent) dispatchEventWith(events::Event::COMPLETE);

    return mLoop && restTime > 0.0 ? restTime : 0.0;
}

// Relies on there being at least one frame: the constructor rejects an empty list and
// removeFrameAt keeps the last one.
double MovieClip::totalTime() const {
    size_t last = mTextures.size() - 1;
    return mStartTimes[last] + mDurations[last];
}

void MovieClip::setCurrentFrame(int32_t value) {
    checkFrameID(value, numFrames() - 1);
    mCurrentFrame = value;
    mCurrentTime = 0.0;
    for (int32_t i = 0; i < value; ++i) mCurrentTime += getFrameDuration(i);
    setTexture(mTextures[mCurrentFrame]);
    playSound(mCurrentFrame);
}

void MovieClip::setFps(double value) {
    checkFps(value);
    double newFrameDuration = 1.0 / value;
    // The ratio keeps custom durations in proportion and the clip at the same place. From 10 to 20
    // fps it is 0.05 / 0.1 = 0.5, so a frame of 0.3 takes 0.15 and time 0.4 becomes 0.2. It needs
    // the old default, which is overwritten afterwards.
    double acceleration = newFrameDuration / mDefaultFrameDuration;
    mCurrentTime *= acceleration;
    mDefaultFrameDuration = newFrameDuration;
    for (double& duration : mDurations) duration *= acceleration;
    updateStartTimes();
}

}  // namespace engine::display
