#pragma once
// An image that shows a sequence of textures as the frames of an animation, each
// with a duration and an optional sound played when the frame becomes current.
// It plays only while a juggler advances it, loops by default and dispatches
// "complete" at its end when somebody listens.
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Image.h"

namespace runtime {
class Sound;
}

namespace engine::display {

class MovieClip : public Image, public animation::IAnimatable {
public:
    using TextureList = std::vector<std::shared_ptr<textures::Texture>>;

    // Throws ArgumentError "Empty texture array" or "Invalid fps: <fps>".
    explicit MovieClip(const TextureList& textures, double fps = 12);
    ~MovieClip() override;

    // A negative duration means 1 / fps.
    void addFrame(std::shared_ptr<textures::Texture> texture, std::shared_ptr<runtime::Sound> sound = nullptr,
                  double duration = -1);
    // Inserts before frameID (numFrames appends); ArgumentError "Invalid frame id" outside 0..numFrames.
    void addFrameAt(int32_t frameID, std::shared_ptr<textures::Texture> texture,
                    std::shared_ptr<runtime::Sound> sound = nullptr, double duration = -1);
    // IllegalOperationError "Movie clip must not be empty" for the only frame.
    void removeFrameAt(int32_t frameID);

    const std::shared_ptr<textures::Texture>& getFrameTexture(int32_t frameID) const;
    // Shown when the clip next changes to that frame.
    void setFrameTexture(int32_t frameID, std::shared_ptr<textures::Texture> texture);
    const std::shared_ptr<runtime::Sound>& getFrameSound(int32_t frameID) const;
    void setFrameSound(int32_t frameID, std::shared_ptr<runtime::Sound> sound);
    double getFrameDuration(int32_t frameID) const;
    void setFrameDuration(int32_t frameID, double duration);

    void play() { mPlaying = true; }
    void pause() { mPlaying = false; }
    // Pauses and rewinds to frame 0.
    void stop();

    void advanceTime(double passedTime) override;

    bool isComplete() const { return !mLoop && mCurrentTime >= totalTime(); }
    double totalTime() const;
    double currentTime() const { return mCurrentTime; }
    int32_t numFrames() const { return static_cast<int32_t>(mTextures.size()); }
    bool loop() const { return mLoop; }
    void setLoop(bool value) { mLoop = value; }
    int32_t currentFrame() const { return mCurrentFrame; }
    // Moves to the frame's start and plays its sound; ArgumentError "Invalid frame id" outside the range.
    void setCurrentFrame(int32_t value);
    double fps() const { return 1.0 / mDefaultFrameDuration; }
    // Rescales every duration and the current time; ArgumentError "Invalid fps: <fps>" for fps <= 0.
    void setFps(double value);
    bool isPlaying() const { return mPlaying && (mLoop || mCurrentTime < totalTime()); }

    std::string className() const override { return "MovieClip"; }

private:
    void init(const TextureList& textures, double fps);
    void updateStartTimes();
    void checkFrameID(int32_t frameID, int32_t last) const;
    void playSound(int32_t frameID) const;
    // One pass of advanceTime; returns the time left over after a completed pass.
    double advanceOnce(double passedTime);

    TextureList mTextures;
    std::vector<std::shared_ptr<runtime::Sound>> mSounds;
    std::vector<double> mDurations;
    std::vector<double> mStartTimes;
    double mDefaultFrameDuration = 0;
    double mCurrentTime = 0;
    int32_t mCurrentFrame = 0;
    bool mLoop = true;
    bool mPlaying = true;
};

}  // namespace engine::display
