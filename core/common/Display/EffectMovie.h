#pragma once
// A sprite that shows a frame animation stored as one texture atlas (an image and
// its XML description of the same path): it asks the asset store for the atlas,
// loads it through the asset queue when needed, builds a movie clip of all its
// regions and plays it once, looping or for a fixed time, sending "complete" when
// a finite play ends, or "loadFailed" (logged) when its atlas cannot be had. An
// atlas whose last region is at most 4 x 4 uses it as a position marker, not a
// frame.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class MovieClip;
}
namespace engine::textures {
class TextureAtlas;
}

namespace common::Display {

class EffectMovie : public engine::display::Sprite {
public:
    static constexpr const char* EVENT_COMPLETE = "complete";
    // The atlas failed to load, or loaded as something else: nothing will play.
    static constexpr const char* EVENT_LOAD_FAILED = "loadFailed";
    static constexpr const char* LOAD_FAILED = "EffectMovie could not load ";
    static constexpr int32_t EFFECT_FRAME_RATE = 30;
    static constexpr const char* FILE_EXT = ".png";
    static constexpr const char* PATH_ERROR = "EffectMovie path error";
    // A last region this small (both sides) marks the clip's position.
    static constexpr double MARKER_MAX_SIDE = 4;

    // An empty path loads nothing until ResetAndPlay.
    explicit EffectMovie(const std::string& path = "", double scale = 1,
                         std::optional<runtime::Point> center = std::nullopt);
    ~EffectMovie() override;

    // Releases any atlas in use, then shows the atlas of `path` (its XML is the
    // path with "xml" for its last three characters) and plays it at once when
    // the store holds it, else once loaded. Listeners on the sprite are removed
    // when an atlas was in use.
    void ResetAndPlay(const std::string& path, double duration = 0, bool loop = false, double scaleX = 1);
    // For clips built from now on.
    void setFrameRate(int32_t value) { _FrameRate = value; }
    int32_t frameRate() const { return _FrameRate; }
    void setSize(int32_t width, int32_t height);
    bool IsLoaded() const { return _IsLoaded; }
    bool isPlaying() const { return _IsPlaying; }

    void Play();
    // Plays the clip of `path` again from its first frame when it is the one
    // loaded and its play has ended; false (nothing done) otherwise.
    bool replay(const std::string& path);
    const std::string& path() const { return _TextureAName; }
    void Stop();
    void pause();
    void RemoveTimer();
    void dispose() override;

    void onLoadComplete(double ratio);
    void FillTexture(const std::shared_ptr<engine::textures::TextureAtlas>& atlas);

    const std::shared_ptr<engine::display::MovieClip>& clip() const { return _EffectMovie; }
    bool hasPosFrame() const { return _HasPosFrame; }

    bool IsCenterPivot = false;
    bool ForceToCenter = false;

    std::string className() const override { return "EffectMovie"; }

private:
    void OnPlayEnd();
    void onLoadFailed(const std::string& path);

    std::shared_ptr<engine::display::MovieClip> _EffectMovie;
    std::string _ImagePath;
    std::string _XMLPath;
    // The atlas name in use; empty when none.
    std::string _TextureAName;
    // A reference to the atlas was taken (and is given back once).
    bool mHoldsAtlas = false;
    bool _IsPlaying = false;
    double _Duration = std::nan("");
    bool _Loop = false;
    double _Scale = 1;
    int32_t _FrameRate = EFFECT_FRAME_RATE;
    std::optional<runtime::Point> _centerPoint;
    bool _HasPosFrame = false;
    bool _IsLoaded = false;
    bool _IsResize = false;
    int32_t _reWidth = 0;
    int32_t _reHeight = 0;

    runtime::Subscription mTimer;
    runtime::Subscription mClipComplete;
    runtime::Subscription mInJuggler;
    // The load callback; cleared with the atlas.
    runtime::Subscriptions mLoad;
};

}  // namespace common::Display
