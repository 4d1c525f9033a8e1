// Scene units: the files each kind asks for, anchoring of loaded clips, the clip
// rate following the speed, "complete" from clip and tween, releases and stale
// loads, units that cannot get a clip, and the gain pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/view/unit/GainUp.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "display/animation/Tween.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/battle/support/SceneEnv.h"
#include "tests/support/FakeTexture.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace battletest {
namespace {

using GameBase::MinorFight::controller::StepHandOut;
using GameBase::MinorFight::view::unit::GainUp;
using GameBase::MinorFight::view::unit::MSUnit;
using runtime::Value;

// A plain C string, so joining it needs a std::string on the other side; that is why the literals
// after it are wrapped in std::string(...).
constexpr const char* kBase = "Assets/Effects/Battle/";

// Gives each test one ready unit and one counter. Every unit passed to listen() adds to the same
// counter, so tests that loop over rows set it back to 0 for each row.
class SceneUnit : public SceneEnv {
protected:
    std::shared_ptr<MSUnit> unit = std::make_shared<MSUnit>();
    int completes = 0;

    void listen(MSUnit& u) {
        // The listener captures the fixture, so a unit that can still send the event must not
        // outlive it. Units local to a test body meet this.
        u.addEventListener(MSUnit::EVENT_COMPLETE,
                           engine::events::EventListener([this](engine::events::Event*) { ++completes; }));
    }
};

TEST_F(SceneUnit, EachKindAsksForItsFilesAndSound) {
    struct Case {
        int kind;
        Value name;
        bool isNewMap;
        std::string file;
        std::string sound;  // "" for none
    };
    // For kind 4 the name is a skill id, not a file name: kAoyi2 gives skill/new/7.atf on a new
    // map and skill/old/9.atf on an old one. For kind 6 a null name falls back to the door
    // picture.
    for (const Case& c :
         std::vector<Case>{{0, Value(3), false, "common/old/role3.atf", ""},
                           {1, Value(4), true, "Icon/new/4.png", ""},
                           {2, Value(3), false, "common/old/monster.atf", ""},
                           {3, Value(), true, "common/new/collect.atf", ""},
                           {4, Value(kAoyi2), true, "skill/new/7.atf", "0"},
                           {4, Value(kAoyi2), false, "skill/old/9.atf", "0"},  // the old style's own key
                           {4, Value(kPlain), false, "", ""},  // no cell effect: nothing asked
                           {5, Value(5), false, "Icon/old/wp.png", "collect"},
                           {6, Value(12), false, "Icon/old/12.png", ""},
                           {6, Value::null(), true, "Icon/new/door.png", ""},
                           {11, Value(), false, "Icon/old/door.png", ""},
                           {10, Value("fog"), true, "common/new/fog.atf", ""},
                           {10, Value("Lv.up2"), true, "common/new/Lv.up2.atf", "level_up"},
                           {10, Value("winLv.up2"), false, "common/old/winLv.up2.atf", "battle_win"}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.name.toString());
        auto u = std::make_shared<MSUnit>();
        // There is no settle() here: the file name and the sound are read straight after the call,
        // so they must be set by setEffect itself and not by the finished load.
        u->setEffect(c.kind, c.name, true, false, c.isNewMap);
        EXPECT_EQ(u->textRecordName(), c.file.empty() ? "" : kBase + c.file);
        // A nullish id is turned into "" first, the table's mark for no sound.
        EXPECT_EQ(u->musicId().isNullish() ? "" : u->musicId().toString(), c.sound);
    }
}

TEST_F(SceneUnit, LoadedClipsAreAnchoredByMarkerOrMapStyle) {
    struct Case {
        std::string name;
        int w, h, mw, mh;
        bool isNewMap;
        double x, y;
        int frames;
    };
    // Without a marker an old-map clip sits at -10, -20, and a new-map clip at minus half its
    // width and minus its full height: 60 by 80 gives -30, -80, and width 61 gives -31, not -30.5.
    // A 3 by 3 first frame is a marker: its own offset -5, -7 becomes the anchor and it is not
    // counted. At 5 by 4 it is an ordinary frame, so row e has 4 frames and the usual anchor.
    for (const Case& c : std::vector<Case>{{"a", 60, 80, 0, 0, false, -10, -20, 3},
                                           {"b", 60, 80, 0, 0, true, -30, -80, 3},
                                           {"c", 61, 80, 0, 0, true, -31, -80, 3},
                                           {"d", 60, 80, 3, 3, true, -5, -7, 3},      // marker dropped
                                           {"e", 60, 80, 5, 4, false, -10, -20, 4}})  // too big for a marker
    {
        SCOPED_TRACE(c.name);
        const std::string folder = c.isNewMap ? "new/" : "old/";
        // The folder has to follow isNewMap, because setEffect looks under common/new or
        // common/old accordingly. Every row passes the offset -5, -7, but only row d has a marker
        // that puts it to use.
        writeAtlas(kBase + std::string("common/") + folder + c.name + ".atf", 3, c.w, c.h, c.mw, c.mh, -5, -7);
        auto u = std::make_shared<MSUnit>();
        u->setEffect(10, Value(c.name), true, false, c.isNewMap);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(u->dynamic());
        EXPECT_EQ(u->dynamic()->numFrames(), c.frames);
        EXPECT_DOUBLE_EQ(u->dynamic()->x(), c.x);
        EXPECT_DOUBLE_EQ(u->dynamic()->y(), c.y);
        EXPECT_TRUE(u->onJuggler());
        u->dispose();
        EXPECT_EQ(store().getRerenceCount(u->textRecordName()), 0);
        EXPECT_FALSE(u->onJuggler());
    }
}

TEST_F(SceneUnit, ClipFollowsTheSpeedAndATweenHoldsBackTheClipsEnd) {
    writeAtlas(kBase + std::string("common/old/fx.atf"), 4, 20, 20);
    unit->setEffect(10, Value("fx"), false, false, false);
    ASSERT_TRUE(settle());
    listen(*unit);
    // The clip runs at 25 frames a second times the speed: 50 here, and 25 below once multiple is
    // 1.
    EXPECT_DOUBLE_EQ(unit->dynamic()->fps(), 50);
    StepHandOut::multiple = 1;
    // Assigning multiple does not tell the unit, so a frame has to run before the clip's rate can
    // be expected to follow.
    frame(0.01);
    EXPECT_DOUBLE_EQ(unit->dynamic()->fps(), 25);
    StepHandOut::multiple = 2;
    auto tween = unit->tween();  // 0.75 s of tween time, played twice as fast
    EXPECT_EQ(unit->tween(), tween);
    tween->moveTo(100, 0);
    // At speed 2 this is 0.4 s of tween time out of 0.75, while four frames at 50 a second need
    // only 0.08 s. The next 0.2 s brings the tween to 0.8 s and past its end, and only then is
    // "complete" sent.
    frame(0.2);  // the four frames are over, the tween is not
    EXPECT_TRUE(unit->dynamic()->isComplete());
    EXPECT_EQ(completes, 0);
    frame(0.2);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(unit->x(), 100);
    // Clip and tween are now both over, yet together they send one event, not one each.
    frame(0.2);
    EXPECT_EQ(completes, 1);
    tween->moveTo(0, 0);  // a finished tween moves nothing any more
    frame(0.2);
    EXPECT_DOUBLE_EQ(unit->x(), 100);
}

TEST_F(SceneUnit, AStaleLoadGivesItsReferenceBackAndANewEffectReleasesTheOld) {
    const std::string first = kBase + std::string("common/old/one.atf");
    const std::string second = kBase + std::string("common/old/two.atf");
    writeAtlas(first, 2, 10, 10);
    writeAtlas(second, 2, 10, 10);
    unit->setEffect(10, Value("one"), true, false, false);
    // Two loads are now under way for one unit. When the first comes in, its effect is no longer
    // the current one, so it must drop its reference and leave no entry in mcPngMap.
    unit->setEffect(10, Value("two"), true, false, false);  // before the first has loaded
    ASSERT_TRUE(settle());
    EXPECT_EQ(store().getRerenceCount(first), 0);
    EXPECT_EQ(store().getRerenceCount(second), 1);
    EXPECT_EQ(unit->mcPngMap().size(), 1u);

    listen(*unit);
    unit->setEffect(10, Value("one"), true, false, false);  // disposes the unit first: listener and clip go
    // Checked before any settle(): the old file is released inside setEffect and does not wait for
    // a load.
    EXPECT_EQ(store().getRerenceCount(second), 0);
    ASSERT_TRUE(unit->dynamic());  // held now: built at once
    EXPECT_EQ(store().getRerenceCount(first), 1);
    // A looping clip might never complete, which would make the count below prove nothing. With
    // the loop off, the two frames end well within the second, so a count of 0 shows that the
    // listener is gone.
    unit->setLoop(false);
    frame(1);
    EXPECT_EQ(completes, 0);
}

TEST_F(SceneUnit, AUnitWithoutClipCompletesOnTheNextFrame) {
    // This picture exists so that gain kind 9 is refused for being outside 1..5 and not merely
    // because its file is missing.
    writePng(kBase + std::string("Icon/old/9.png"), 8, 8);
    struct Case {
        const char* what;
        int kind;
        Value name;
    };
    for (const Case& c : std::vector<Case>{{"missing file", 6, Value(77)},
                                           {"missing atlas", 0, Value(1)},
                                           {"gain kind outside 1..5", 5, Value(9)},
                                           {"skill without row", 4, Value(999)}}) {
        SCOPED_TRACE(c.what);
        completes = 0;
        auto u = std::make_shared<MSUnit>();
        // Listening before setEffect works because the unit holds no effect yet. Over a running
        // effect, setEffect disposes the unit and its listeners first, as the stale-load test
        // shows.
        listen(*u);
        u->setEffect(c.kind, c.name, false, false, false);
        ASSERT_TRUE(settle());
        EXPECT_FALSE(u->dynamic());
        // The failure is already known here, but the event waits for the next frame. The frame
        // after that must not send it again.
        EXPECT_EQ(completes, 0);
        frame(0.01);
        EXPECT_EQ(completes, 1);
        frame(0.01);
        EXPECT_EQ(completes, 1);
    }
    // A kind outside the table shows nothing and stays quiet.
    auto odd = std::make_shared<MSUnit>();
    // Listened to as well, so that a count of 0 means no event was sent and not that nobody heard
    // it.
    listen(*odd);
    completes = 0;
    odd->setEffect(7, Value(1), false, false, false);
    frame(0.01);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(odd->textRecordName(), "");
}

// The battle reuses a skill effect from action to action: whatever the unit was
// doing, recycled it is as new (off the juggler and its parent, at the origin,
// no clip, file, load, failure or sound left) and keeps its own listener.
TEST_F(SceneUnit, ARecycledUnitStartsClean) {
    const std::string clip = kBase + std::string("common/old/winX.atf");
    writeAtlas(clip, 2, 10, 10);
    struct Case {
        const char* what;
        int kind;
        Value name;
        bool settled;
    };
    // The rows catch the unit in three states: clip built, load still in flight, and failure known
    // but its "complete" not yet sent, since no frame follows settle().
    for (const Case& c : std::vector<Case>{{"a clip playing with its sound", 10, Value("winX"), true},
                                           {"its load pending", 10, Value("winX"), false},
                                           {"its failure pending", 6, Value(77), true}}) {
        SCOPED_TRACE(c.what);
        completes = 0;
        auto u = std::make_shared<MSUnit>();
        listen(*u);
        auto layer = std::make_shared<engine::display::Sprite>();
        // The parent is there so that recycle() has something to detach from. The local u keeps
        // the unit alive once the layer has let go of it.
        layer->addChild(u);
        u->setX(50);
        u->setY(60);
        u->setEffect(c.kind, c.name, true, false, false);
        if (c.settled) {
            ASSERT_TRUE(settle());
        }
        const bool wasOnJuggler = u->onJuggler();
        u->recycle();
        // recycle() leaves membership of the juggler as it was, on or off; it is dispose() at the
        // end of the row that takes the unit off.
        EXPECT_EQ(u->onJuggler(), wasOnJuggler);  // idle there until stopped
        EXPECT_FALSE(u->dynamic());
        EXPECT_EQ(u->parent(), nullptr);
        EXPECT_EQ(u->x(), 0);
        EXPECT_EQ(u->y(), 0);
        EXPECT_EQ(u->textRecordName(), "");
        EXPECT_TRUE(u->musicId().isNullish());
        EXPECT_TRUE(u->mcPngMap().empty());
        // Lets the load that was pending at recycle() come in late; its reference must go straight
        // back.
        ASSERT_TRUE(settle());
        EXPECT_EQ(store().getRerenceCount(clip), 0);
        frame(0.01);
        EXPECT_EQ(completes, 0) << "nothing of its last use completes it";

        // With no file to load, this use completes on the next frame. The count of 1 shows that
        // the listener survived recycle(), unlike dispose(), which drops it.
        u->setEffect(4, Value(kPlain), false, false, false);  // a skill without a cell effect
        EXPECT_TRUE(u->musicId().isNullish());
        frame(0.01);
        EXPECT_EQ(completes, 1);
        u->recycle();
        u->setEffect(10, Value("winX"), false, false, false);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(u->dynamic());
        EXPECT_EQ(u->dynamic()->numFrames(), 2);
        EXPECT_EQ(store().getRerenceCount(clip), 1);
        u->dispose();
        EXPECT_FALSE(u->onJuggler());
    }
}

// The battle keeps its named effects from battle to battle: a kept clip waits
// off the stage with its file held, then plays again as a new unit of that file
// would (its frames, rate, timing, end and sound), also at another speed; any
// other effect gives the file back.
TEST_F(SceneUnit, AKeptClipPlaysAgainAsANewUnitOfItsFileWould) {
    const std::string clip = kBase + std::string("common/old/winK.atf");
    const std::string other = kBase + std::string("common/old/other.atf");
    writeAtlas(clip, 3, 10, 10);
    writeAtlas(other, 2, 10, 10);
    struct Case {
        const char* what;
        bool looping;    // how it played before it was kept
        double played;   // for how long
        int speedAfter;  // the speed it plays again at
    };
    // At speed 2 a frame lasts 0.02 s and the three last 0.06 s, so 1.0 s is well past the end and
    // 0.03 s stops inside the second frame.
    for (const Case& c : std::vector<Case>{{"after its end", false, 1.0, 2},
                                           {"cut short while looping", true, 0.03, 2},
                                           {"at another speed", false, 1.0, 1}}) {
        SCOPED_TRACE(c.what);
        // Set again for each row, because the row before may have left another speed behind.
        StepHandOut::multiple = 2;
        completes = 0;
        auto u = std::make_shared<MSUnit>();
        listen(*u);
        auto layer = std::make_shared<engine::display::Sprite>();
        layer->addChild(u);
        u->setEffect(10, Value("winK"), c.looping, false, false);
        ASSERT_TRUE(settle());
        frame(c.played);
        // With true the clip and its file reference stay with the unit, which only leaves its
        // parent and stops playing; a plain recycle() gives both up.
        u->recycle(true);
        EXPECT_TRUE(u->holdsKeptClip());
        EXPECT_EQ(u->parent(), nullptr);
        EXPECT_EQ(u->numChildren(), 0) << "nothing of it shows";
        EXPECT_EQ(store().getRerenceCount(clip), 1);
        // A row that played to its end has already counted a "complete", so later checks use the
        // difference from this value.
        const int ended = completes;
        frame(1);
        EXPECT_EQ(completes, ended) << "a kept clip does not play";

        StepHandOut::multiple = c.speedAfter;
        // The yardstick: a new unit with its own counter, playing the same file at the speed of
        // the replay. It is loaded before replayKept() so that both clips start with no frame
        // between them; otherwise the step-by-step comparison would be shifted.
        auto fresh = std::make_shared<MSUnit>();
        int freshCompletes = 0;
        fresh->addEventListener(MSUnit::EVENT_COMPLETE,
                                engine::events::EventListener([&](engine::events::Event*) { ++freshCompletes; }));
        fresh->setEffect(10, Value("winK"), false, false, false);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(u->replayKept(false));
        EXPECT_FALSE(u->holdsKeptClip());
        EXPECT_FALSE(u->replayKept(false)) << "kept once, played once";
        // One reference was held by u all through its waiting and one belongs to fresh; replaying
        // takes no further one.
        EXPECT_EQ(store().getRerenceCount(clip), 2);
        const auto& mine = u->dynamic();
        const auto& theirs = fresh->dynamic();
        ASSERT_TRUE(mine && theirs);
        EXPECT_EQ(mine->parent(), u.get());
        EXPECT_EQ(u->textRecordName(), fresh->textRecordName());
        EXPECT_EQ(u->musicId().toString(), fresh->musicId().toString());
        EXPECT_EQ(mine->x(), theirs->x());
        EXPECT_EQ(mine->y(), theirs->y());
        ASSERT_EQ(mine->numFrames(), theirs->numFrames());
        for (int i = 0; i < mine->numFrames(); ++i) EXPECT_EQ(mine->getFrameDuration(i), theirs->getFrameDuration(i));
        // 40 steps of 0.007 s make 0.28 s, enough for the three frames at either speed (0.06 s at
        // 2, 0.12 s at 1). A step is shorter than a frame, so even a small shift between the clips
        // shows.
        for (int step = 0; step < 40; ++step) {
            EXPECT_EQ(mine->currentFrame(), theirs->currentFrame()) << step;
            EXPECT_EQ(completes - ended, freshCompletes) << step;
            frame(0.007);
        }
        EXPECT_EQ(freshCompletes, 1);

        u->recycle(true);
        u->setEffect(10, Value("other"), false, false, false);
        ASSERT_TRUE(settle());
        EXPECT_EQ(store().getRerenceCount(clip), 1) << "only the new unit's";
        fresh->dispose();
        u->dispose();
        EXPECT_EQ(store().getRerenceCount(clip), 0);
        EXPECT_EQ(store().getRerenceCount(other), 0);
    }
}

// Registers the pop-up's pictures under the UI atlas name, so they are found at once with no file
// to load. Each is 30 wide, the figure the label's expected x rests on.
class GainPopUp : public SceneUnit {
protected:
    void SetUp() override {
        SceneUnit::SetUp();
        auto atlas =
            std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(64, 64));
        for (const char* name : {MSUnit::DIAMOND_SKIN, MSUnit::GOLD_SKIN, MSUnit::WOOD_SKIN})
            atlas->addRegion(name, runtime::Rectangle(0, 0, 30, 30));
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls(MSUnit::UI_ATLAS, atlas);
    }
};

TEST_F(GainPopUp, LabelSitsBesideThePictureAndTheEndIsHeldBack) {
    auto gain = std::make_shared<GainUp>();
    gain->setY(100);
    gain->setGain(Value(2), 35, false);
    listen(*gain);
    ASSERT_TRUE(gain->dynamic());
    EXPECT_DOUBLE_EQ(gain->text()->x(), 30);
    EXPECT_EQ(gain->text()->text(), "+ 35");
    EXPECT_EQ(gain->text()->color(), 0xFFFF00u);
    EXPECT_DOUBLE_EQ(gain->alpha(), 0.3);
    // 0.75 s of tween time at twice the speed.
    frame(0.2);
    // Together 0.4 s, or 0.8 s of tween time, which is past the 0.75 s: the pop-up has risen by 40
    // from y 100 and faded in from 0.3 to 1.
    frame(0.2);
    EXPECT_DOUBLE_EQ(gain->y(), 60);
    EXPECT_DOUBLE_EQ(gain->alpha(), 1);
    EXPECT_EQ(completes, 0);  // the first end is the pop-up's own
    // The event is held back 750 ms by the test clock, not by frames: nothing at 749, sent at 750.
    // Advancing the clock only moves the time; runPending() delivers what has fallen due.
    clock->advance(749);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(completes, 0);
    clock->advance(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(completes, 1);
}

TEST_F(GainPopUp, FileAndWordGainsPlaceTheLabel) {
    auto file = std::make_shared<GainUp>();
    file->setGain(Value(5), 1, true);  // its picture has not loaded yet
    // The label goes at the picture's right edge, which is 0 while there is no picture.
    EXPECT_DOUBLE_EQ(file->text()->x(), 0);

    auto exp = std::make_shared<GainUp>();
    exp->setGain(Value(4), 120, false);
    ASSERT_TRUE(exp->dynamic());  // the word's rendered image is the frame
    EXPECT_GE(exp->dynamic()->numFrames(), 1);
    // Only a lower bound, because the label's place follows the width of the rendered word.
    EXPECT_GT(exp->text()->x(), 0);
}

}  // namespace
}  // namespace battletest
