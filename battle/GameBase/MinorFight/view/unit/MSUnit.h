#pragma once
// Anything animated on the scene's map: the role, monster groups, collections
// and boxes, the door and one-shot scene effects. A kind and a name give the
// files under the battle effects folder; the unit loads them through the asset
// store, anchors the frame animation, plays its sound and runs on the engine's
// juggler at the scene's speed. "complete" goes out when the clip or the unit's
// tween ends, and also on the next frame when no clip can be made (a file that
// did not load, a missing picture or skill row), so nothing waits on it for ever.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "display/animation/IAnimatable.h"
#include "display/display/MovieClip.h"
#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {
class Tween;
}

namespace GameBase::MinorFight::view::unit {

class MSUnit : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    static constexpr const char* EVENT_COMPLETE = "complete";
    static constexpr const char* BASE_PATH = "Assets/Effects/Battle/";
    static constexpr const char* NEW_FOLDER = "new/";
    static constexpr const char* OLD_FOLDER = "old/";
    static constexpr const char* COMMON_FOLDER = "common/";
    static constexpr const char* ICON_FOLDER = "Icon/";
    static constexpr const char* SKILL_FOLDER = "skill/";
    static constexpr const char* ROLE_FILE = "role";
    static constexpr const char* MONSTER_FILE = "monster";
    static constexpr const char* COLLECT_FILE = "collect";
    static constexpr const char* BOSS_ICON = "4";
    static constexpr const char* GAIN_ICON = "wp";
    static constexpr const char* DOOR = "door";
    static constexpr const char* ATF = ".atf";
    static constexpr const char* XML = ".xml";
    static constexpr const char* PNG = ".png";
    // Gain kinds drawn without a file: pictures of the UI atlas, and the word label.
    static constexpr const char* UI_ATLAS = "ui";
    static constexpr const char* DIAMOND_SKIN = "CanvasSkin35";
    static constexpr const char* GOLD_SKIN = "CanvasSkin29";
    static constexpr const char* WOOD_SKIN = "CanvasSkin34";
    static constexpr const char* EXP_TEXT = "EXP";
    static constexpr const char* EXP_FONT = "Verdana";
    static constexpr int32_t EXP_WIDTH = 40;
    static constexpr int32_t EXP_HEIGHT = 20;
    static constexpr int32_t EXP_SIZE = 20;
    static constexpr uint32_t EXP_COLOR = 0xFFFFFF;
    static constexpr int32_t GAIN_EXP = 4;
    static constexpr int32_t GAIN_FILE = 5;
    // Sounds.
    static constexpr const char* SOUND_COLLECT = "collect";
    static constexpr const char* SOUND_WIN = "battle_win";
    static constexpr const char* SOUND_LEVEL_UP = "level_up";
    static constexpr const char* WIN_MARK = "win";
    static constexpr const char* LEVEL_UP_MARK = "Lv.up";
    // A last frame this small (both sides) marks the clip's position.
    static constexpr double MARKER_MAX_SIDE = 4;
    // Old-style map cells the clip is centred in.
    static constexpr int32_t CELL_SIDE = 40;
    static constexpr double TWEEN_TIME = 1.5;

    MSUnit();
    ~MSUnit() override;

    // Kinds are those of mfconst::UnitType; `reversion` changes nothing.
    void setEffect(int32_t kind, const runtime::Value& name, bool loop, bool reversion, bool isNewMap);

    // Made on first use (1.5 / speed seconds, linear) and kept; the unit advances it.
    const std::shared_ptr<engine::animation::Tween>& tween();
    bool hasTween() const { return static_cast<bool>(_tween); }
    void moveTo(const runtime::Point& point);
    void setLoop(bool value);
    void setReversion(bool value) { _reversion = value; }
    bool reversion() const { return _reversion; }

    void advanceTime(double time) override;
    void restart();
    void stop();
    bool onJuggler() const { return mInJuggler.active(); }
    void dipsopMc();
    // Ready for another setEffect, as a new unit: off its parent, without clip,
    // load, pending completion, tween, sound or place; its own listeners stay, and
    // it stays on the juggler (idle: nothing to advance) until stopped.
    // `keepClip`: a loaded clip is kept off the stage with its file held, for
    // replayKept(); any other setEffect gives it back first.
    void recycle(bool keepClip = false);
    // Shows the kept clip again as setEffect of its file would: from its first
    // frame, at the speed's rate, with its sound, on the juggler. False (nothing
    // done) without a kept clip.
    bool replayKept(bool loop);
    bool holdsKeptClip() const { return mKept; }
    void dispose() override;

    // Introspection.
    const std::shared_ptr<engine::display::MovieClip>& dynamic() const { return _dynamic; }
    const runtime::Value& musicId() const { return _musicId; }
    const std::string& textRecordName() const { return _textRecordName; }
    // The file name each clip gives back when it goes.
    const std::map<const engine::display::MovieClip*, std::string>& mcPngMap() const { return _mcPngMap; }

    std::string className() const override { return "MSUnit"; }

protected:
    void setMusicId(runtime::Value value) { _musicId = std::move(value); }

private:
    void load(const std::string& fileA, const std::string& fileB, bool loop, bool isNewMap);
    void onLoadProgress(double ratio, const std::string& fileA, const std::string& fileB, bool loop, bool isNewMap);
    void creatMC(engine::display::MovieClip::TextureList frames, const std::string& fileA, bool loop, bool isNewMap);
    // No clip: logged, and "complete" on the next frame.
    void failLater(const std::string& why);
    // Completes on the next frame with nothing shown.
    void completeEmpty();
    // Gives back the clip recycle(true) kept.
    void dropKept();

    std::shared_ptr<engine::display::MovieClip> _dynamic;
    std::shared_ptr<engine::animation::Tween> _tween;
    runtime::Value _musicId;
    std::string _textRecordName;
    std::map<const engine::display::MovieClip*, std::string> _mcPngMap;
    bool _reversion = false;
    int32_t mClipFps = 0;
    bool mFailPending = false;
    // A clip kept by recycle(true): its file and sound.
    bool mKept = false;
    std::string mKeptFile;
    runtime::Value mKeptMusic;
    runtime::Subscription mInJuggler;
    // The pending load's callbacks; dropped when the unit is disposed.
    runtime::Subscriptions mLoad;
};

}  // namespace GameBase::MinorFight::view::unit
