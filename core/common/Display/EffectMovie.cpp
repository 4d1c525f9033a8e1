/*
 * Plays an atlas animation through a clip held inside the sprite. ResetAndPlay gives up the
 * previous atlas, then reaches onLoadComplete at once or through the asset queue; from there
 * FillTexture builds the clip and Play starts it. A timer or the clip's own completion leads to
 * OnPlayEnd, which announces the end. mHoldsAtlas pairs the taking of the atlas with its return in
 * dispose, and _IsPlaying keeps a running play from being started twice.
 */
#include "core/common/Display/EffectMovie.h"

#include <unordered_set>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/MovieClip.h"
#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/STEvent.h"
#include "services/common/Time/TimerManage.h"

namespace common::Display {

using GameBase::AssetsMgr::GAssetsMgr;

EffectMovie::EffectMovie(const std::string& path, double scale, std::optional<runtime::Point> center) : _Scale(scale) {
    if (path.empty()) return;
    // Set before ResetAndPlay, which builds the clip within the call when the store already holds
    // the atlas, and FillTexture reads the centre then.
    _centerPoint = center;
    _ImagePath = path;
    ResetAndPlay(path, 0, false, 1);
}

// The timer and clip callbacks capture a bare this, so they must not outlive the movie.
EffectMovie::~EffectMovie() {
    mTimer.cancel();
    mClipComplete.cancel();
    mInJuggler.cancel();
}

void EffectMovie::ResetAndPlay(const std::string& path, double duration, bool loop, double scaleX) {
    if (path.empty()) {
        GameBase::Log::controller::SLOG::ERROR(PATH_ERROR);
        return;
    }
    // This scales the sprite, so -1 mirrors the whole effect, while _Scale is applied to the clip
    // inside it.
    setScaleX(scaleX);
    _Duration = duration;
    // Must run before the name is overwritten, because dispose() gives the old atlas back by that
    // name.
    if (!_TextureAName.empty()) dispose();
    _TextureAName = _ImagePath = path;
    // "fx/hit.png" loses "png" and becomes "fx/hit.xml"; a path under three characters gives just
    // "xml".
    _XMLPath = (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + "xml";
    _Loop = loop;
    auto store = GAssetsMgr::getInstance();
    if (store->hasTextureAltas(_TextureAName)) {
        onLoadComplete(1);
        return;
    }
    auto request = store->enqueue(_ImagePath, _XMLPath);
    // Both callbacks are bound to mLoad, which dispose() clears, so a load for a path since
    // replaced does not reach this movie.
    request->setProgress(mLoad.bind([this](double ratio) { onLoadComplete(ratio); }));
    request->setOnError(mLoad.bind([this](const std::string& file) { onLoadFailed(file); }));
    store->loadQueue();
}

// Only FillTexture reads these values, so a clip already built keeps its size.
void EffectMovie::setSize(int32_t width, int32_t height) {
    _IsResize = true;
    _reWidth = width;
    _reHeight = height;
}

void EffectMovie::onLoadComplete(double ratio) {
    // Progress below 1 is ignored, and once the atlas is held a further 1 does not take it or
    // build a clip again.
    if (ratio != 1 || _TextureAName.empty() || mHoldsAtlas) return;
    if (auto atlas = GAssetsMgr::getInstance()->getTextureAtlas(_TextureAName)) {
        mHoldsAtlas = true;
        FillTexture(atlas);
        Play();
    } else {
        onLoadFailed(_TextureAName);
    }
}

void EffectMovie::onLoadFailed(const std::string& path) {
    if (_TextureAName.empty() || mHoldsAtlas) return;
    // Every movie of a missing file fails; the file is reported once.
    static std::unordered_set<std::string> reported;
    if (reported.insert(path).second) GameBase::Log::controller::SLOG::ERROR(std::string(LOAD_FAILED) + path);
    // A listener may let go of the last reference.
    auto keep = weak_from_this().lock();
    common::Events::STEvent failed(EVENT_LOAD_FAILED);
    dispatchEvent(failed);
    // Nothing shows, but the play still ends when it would have: whoever waits
    // for "complete" is not left waiting.
    if (_TextureAName.empty() || _IsPlaying) return;
    // A _Duration of 2.5 hands the timer 2500. Without a duration a one-shot ends right here, and
    // a loop has no end to announce.
    if (_Duration > 0) {
        _IsPlaying = true;
        mTimer.cancel();
        mTimer = common::Time::TimerManage::getInstance().Add(
            runtime::toInt32(_Duration * 1000),
            common::Time::TimerManage::Callback([this](const runtime::Value&) { OnPlayEnd(); }));
    } else if (!_Loop) {
        OnPlayEnd();
    }
}

void EffectMovie::FillTexture(const std::shared_ptr<engine::textures::TextureAtlas>& atlas) {
    if (!atlas) return;
    std::vector<std::string> names = atlas->getNames("");
    if (names.empty()) return;
    const runtime::Rectangle* last = atlas->getRegion(names.back());
    // Both sides count: a last region of 4 x 4 is a marker, one of 5 x 4 is an ordinary frame.
    _HasPosFrame = last && last->width <= MARKER_MAX_SIDE && last->height <= MARKER_MAX_SIDE;
    std::optional<runtime::Point> marker;
    if (_HasPosFrame) {
        // Without a frame rectangle the marker gives no offset.
        const runtime::Rectangle* frame = atlas->getFrame(names.back());
        marker = frame ? runtime::Point(frame->x, frame->y) : runtime::Point(0, 0);
        // The marker must not be shown as a frame. If it was the only region no clip is built, and
        // Play() then returns without effect.
        names.pop_back();
        if (names.empty()) return;
    }
    engine::display::MovieClip::TextureList frames;
    frames.reserve(names.size());
    for (const std::string& name : names) frames.push_back(atlas->getTexture(name));
    _EffectMovie = std::make_shared<engine::display::MovieClip>(frames, _FrameRate);
    if (marker) {
        _EffectMovie->setX(marker->x);
        _EffectMovie->setY(marker->y);
    }
    // Measured before _Scale and setSize are applied, so the offsets below use the unscaled size:
    // a 100 x 60 clip is put at (-50, -30), and a centre of (200, 100) puts the sprite at (150,
    // 70). ForceToCenter overrides the marker's position, IsCenterPivot does not.
    double width = _EffectMovie->width(), height = _EffectMovie->height();
    if ((IsCenterPivot && !_HasPosFrame) || ForceToCenter) {
        _EffectMovie->setX(-width / 2);
        _EffectMovie->setY(-height / 2);
    }
    if (_centerPoint) {
        setX(_centerPoint->x - width / 2);
        setY(_centerPoint->y - height / 2);
    }
    _EffectMovie->setScaleX(_Scale);
    _EffectMovie->setScaleY(_Scale);
    // Comes after the scale so that an explicit size has the last word.
    if (_IsResize) {
        _EffectMovie->setWidth(_reWidth);
        _EffectMovie->setHeight(_reHeight);
    }
    _EffectMovie->setLoop(_Loop);
    addChild(_EffectMovie);
    _IsLoaded = true;
}

// A stopped or paused movie passes the _IsPlaying check too, so it can also be replayed.
bool EffectMovie::replay(const std::string& path) {
    if (_IsPlaying || !mHoldsAtlas || !_EffectMovie || path != _TextureAName) return false;
    _EffectMovie->stop();
    Play();
    return true;
}

void EffectMovie::Play() {
    if (_IsPlaying || !_EffectMovie) return;
    // OnPlayEnd() takes the clip off the sprite, so a replay has to put it back.
    addChild(_EffectMovie);
    auto* juggler = engine::core::Engine::juggler();
    // The clip stays in the juggler after a play ends; the check keeps a replay from adding it
    // twice.
    if (juggler && !mInJuggler.active()) mInJuggler = juggler->add(_EffectMovie);
    _EffectMovie->play();
    // A positive duration decides the end even for a clip that does not loop. The default NaN
    // fails this test like 0 does.
    if (_Duration > 0) {
        mTimer.cancel();
        mTimer = common::Time::TimerManage::getInstance().Add(
            runtime::toInt32(_Duration * 1000),
            common::Time::TimerManage::Callback([this](const runtime::Value&) { OnPlayEnd(); }));
    } else if (!_EffectMovie->loop() && !mClipComplete.active()) {
        mClipComplete = _EffectMovie->addEventListener(
            engine::events::Event::COMPLETE,
            engine::events::EventListener([this](engine::events::Event*, const runtime::Value&) { OnPlayEnd(); }));
    }
    _IsPlaying = true;
}

void EffectMovie::OnPlayEnd() {
    // Cleared before "complete" is sent, so a listener can call replay() or ResetAndPlay() from
    // its handler.
    _IsPlaying = false;
    // The clip's "complete" listener stays for a replay: the ended clip does not
    // complete again until it is played.
    if (_EffectMovie) _EffectMovie->removeFromParent(false);
    mTimer.cancel();
    common::Events::STEvent complete(EVENT_COMPLETE);
    dispatchEvent(complete);
}

void EffectMovie::Stop() {
    _IsPlaying = false;
    if (!_EffectMovie) return;
    _EffectMovie->stop();
    // Cancelling makes the next Play() add the clip again; pause() leaves it in the juggler.
    mInJuggler.cancel();
}

void EffectMovie::pause() {
    _IsPlaying = false;
    if (_EffectMovie) _EffectMovie->pause();
}

// Stop() and pause() leave the timer running, so without this call a timed play still reaches
// OnPlayEnd().
void EffectMovie::RemoveTimer() { mTimer.cancel(); }

void EffectMovie::dispose() {
    // Only a reference that was taken is given back: one still loading holds none.
    if (!_TextureAName.empty() && mHoldsAtlas) GAssetsMgr::getInstance()->disposeTexture(_TextureAName);
    _TextureAName.clear();
    mHoldsAtlas = false;
    mLoad.clear();
    if (_EffectMovie) {
        mInJuggler.cancel();
        mClipComplete.cancel();
        _EffectMovie->removeFromParent(true);
        _EffectMovie.reset();
    }
    _IsLoaded = false;
    // A play of the old clip must not end (or block) the next one.
    _IsPlaying = false;
    mTimer.cancel();
    Sprite::dispose();
}

}  // namespace common::Display
