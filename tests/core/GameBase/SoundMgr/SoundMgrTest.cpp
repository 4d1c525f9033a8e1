/*
 * Plays background tracks and effects through the sound manager and checks when they start, loop,
 * stop and restart. The music tables name the sounds, a SoundSource delivers them and the mixer
 * ends their channels; gaps between loops run on the manager's tick timer. The first fixture
 * replaces the source with a fake and moves a manual clock tick by tick, while the second leaves
 * the source unset and lets the asset store decode a real MP3. Manager, tables, source and mixer
 * are shared statics, so teardown resets them after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/SoundMgr/MusicInfo.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/SoundMgr/SoundMgrSettingsAsks.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxy.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxyAsks.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "tests/core/CoreEnv.h"
#include "tests/core/StoreWithEngine.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEnv.h"

using GameBase::SoundMgr::SoundMgr;
using GameBase::SoundMgr::SoundXMLDataProxy;

namespace {

// Length of every fake sound. It equals five gap ticks of 100 ms, so a play ends exactly on a
// tick.
constexpr double kTrackMs = 500;

// Counts the plays of one sound; plays on the real (silent) mixer.
class CountingSound : public runtime::Sound {
public:
    // Notes the call and passes it on, so the returned channel is a real one that ends by itself
    // and can trigger the loop.
    std::shared_ptr<runtime::SoundChannel> play(double start, int loops, const runtime::SoundTransform* t) override {
        ++plays;
        lastLoops = loops;
        return runtime::Sound::play(start, loops, t);
    }
    int plays = 0;
    int lastLoops = 0;
};

// The asset store's part: files "load" on request and are held from then on.
class FakeSoundSource : public SoundMgr::SoundSource {
public:
    // Completes inside the call. A path that is not available is still noted in requested, and
    // progress reports 1 although getSound will return null for it.
    void load(const std::vector<std::string>& paths, std::function<void(double)> progress) override {
        for (const auto& p : paths) {
            requested.push_back(p);
            if (!held.count(p) && available.count(p)) held[p] = available[p];
        }
        progress(1);
    }
    std::shared_ptr<runtime::Sound> getSound(const std::string& path) override {
        auto it = held.find(path);
        return it == held.end() ? nullptr : it->second;
    }
    // Makes the sound loadable but not yet held, so getSound finds it only after a load. The PCM
    // has two floats per frame for the two channels: at a rate of 44100, 500 ms would be 22050
    // frames and 44100 floats.
    std::shared_ptr<CountingSound> add(const std::string& name) {
        auto sound = std::make_shared<CountingSound>();
        size_t frames = static_cast<size_t>(kTrackMs * runtime::Sound::SAMPLE_RATE / 1000);
        sound->loadPcm(std::vector<float>(frames * 2, 0.0f));
        available[SoundMgr::pathOf(name)] = sound;
        return sound;
    }
    // available is what a load can find; held is what has been loaded and can be played.
    std::map<std::string, std::shared_ptr<runtime::Sound>> available, held;
    std::vector<std::string> requested;
};

class SoundMgrTest : public CoreEnv {
protected:
    void SetUp() override {
        // A silent device: SDL's dummy driver (the mixer also ends channels by the clock).
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The base fixture comes first, because the tables below are written into its bundle.
        CoreEnv::SetUp();
        // Id 1 has a gap of 2000 ms and id 2 has none, for the loop tests. Id 12 exists so that
        // the text "12" could be mistaken for an id, and id 3 repeats its click through loopNum.
        table("musicinfo.xml", R"(<r><i id="1" musicName="theme" loopGap="2000" loopNum="1"/>)"
                               R"(<i id="2" musicName="other" loopGap="0" loopNum="1"/>)"
                               R"(<i id="3" musicName="Mouse_Click" loopNum="2"/><i id="12" musicName="twelve"/>)"
                               R"(<i id="7" musicName="wind" loopGap="300"/></r>)");
        // Groups 1 and 2 hold one track each, which makes the random pick certain. Group 5 offers
        // a choice and group 6 is empty.
        table("music_random.xml", R"(<r><g id="1" randomGroup="[1]"/><g id="2" randomGroup="[2]"/>)"
                                  R"(<g id="5" randomGroup="[1,2]"/><g id="6" randomGroup=""/></r>)");
        // The small area lies inside the large one and comes first, so row order decides in the
        // overlap.
        table("scenemucicmap.xml",
              R"(<r><a sceneId="1" touchX="10" touchY="20" width="100" height="50" musicId="7"/>)"
              R"(<a sceneId="1" touchX="0" touchY="0" width="500" height="500" musicId="2"/></r>)");
        source = std::make_shared<FakeSoundSource>();
        theme = source->add("theme");
        other = source->add("other");
        click = source->add("Mouse_Click");
        source->add("twelve");
        wind = source->add("wind");
        SoundMgr::soundSource = source;
        // Refers to the fixture's map instead of copying it, so later changes are seen at once. A
        // key that is not in the map reads as 0.
        struct Settings : GameBase::SoundMgr::SoundMgrSettingsAsks {
            explicit Settings(std::map<std::string, int32_t>& values) : values(values) {}
            int32_t settingValue(const std::string& key) override { return values[key]; }
            std::map<std::string, int32_t>& values;
        };
        common::Seams::Seam<GameBase::SoundMgr::SoundMgrSettingsAsks>::provide(std::make_shared<Settings>(settings));
    }
    // The manager and tables go before the source and providers they use, and the base fixture
    // goes last. The random provider is withdrawn here because the test that installs it does so
    // without a scope.
    void TearDown() override {
        SoundMgr::resetInstance();
        SoundXMLDataProxy::resetInstance();
        common::Seams::Seam<GameBase::SoundMgr::SoundXMLDataProxyAsks>::withdraw();
        SoundMgr::soundSource.reset();
        common::Seams::Seam<GameBase::SoundMgr::SoundMgrSettingsAsks>::withdraw();
        runtime::SoundMixer::stopAll();
        common::Events::GameDispatcher::dispose();
        CoreEnv::TearDown();
    }
    void table(const std::string& name, const std::string& text) {
        bundle.write("Assets/Config/LoadJIT/" + name, text);
    }
    // Moves the clock in steps of the gap timer and turns the loop after each.
    void advance(double ms) {
        // Pending events run after each tick, so a channel's end and the gap timer are handled in
        // order; one big jump would merge them. A time that is not a multiple of the tick is
        // rounded up.
        for (double done = 0; done < ms; done += SoundMgr::GAP_TICK_MS) {
            clock->advance(SoundMgr::GAP_TICK_MS);
            runtime::EventLoop::instance().runPending();
        }
    }
    void changeSetting(const std::string& key, int32_t value) {
        // The map changes before the notice goes out, so a listener that asks the provider again
        // gets the same value as the event carries.
        settings[key] = value;
        common::Events::GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_SYSTEM_SET_CHANGE,
                                                   runtime::Value::object({{"key", key}, {"value", value}}));
    }

    runtime::ScopedManualClock clock;
    // Both switches start on. The tests below use "v" for background music and "ve" for effects.
    std::map<std::string, int32_t> settings{{"v", 1}, {"ve", 1}};
    std::shared_ptr<FakeSoundSource> source;
    std::shared_ptr<CountingSound> theme, other, click, wind;
};

TEST_F(SoundMgrTest, BackgroundTrackLoopsAfterItsGapOnTheSilentDevice) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(1);
    ASSERT_EQ(theme->plays, 1);
    // The loop count is loopNum from the table; repeating after the gap is a new play call by the
    // manager.
    EXPECT_EQ(theme->lastLoops, 1);
    ASSERT_TRUE(mgr.bgSoundChannel());

    advance(kTrackMs);  // the play ends; the track waits for its gap of 2000 ms
    EXPECT_EQ(mgr.waitingLoops(), 1u);
    // The gap runs in ticks of 100 ms, counted from the tick the end fell in.
    advance(1800);
    EXPECT_EQ(theme->plays, 1);
    // The clock now stands at 500 + 1800 + 200 = 2500 ms, which is the end of the play plus the
    // full gap.
    advance(2 * SoundMgr::GAP_TICK_MS);
    EXPECT_EQ(theme->plays, 2);
    EXPECT_EQ(mgr.waitingLoops(), 0u);

    // The same group again keeps the track while it plays.
    mgr.playBgMusic(1);
    EXPECT_EQ(theme->plays, 2);
}

TEST_F(SoundMgrTest, AGapOfZeroPlaysAgainOnTheNextTick) {
    SoundMgr::getInstance().playBgMusic(2);
    // The 500 ms cover the whole first play and its end, and the second play already starts within
    // them.
    advance(kTrackMs);
    EXPECT_EQ(other->plays, 2);
}

TEST_F(SoundMgrTest, DeactivationDropsLoopsAndEffectsAndActivationRestartsTheTrack) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(1);
    advance(kTrackMs);
    ASSERT_EQ(mgr.waitingLoops(), 1u);
    source->held.clear();  // an effect that waits for its file
    mgr.playEffect(runtime::Value("other"));
    source->available.erase(SoundMgr::pathOf("other"));

    mgr.stop();
    EXPECT_EQ(mgr.waitingLoops(), 0u);
    EXPECT_EQ(mgr.waitingEffects(), 0u);
    EXPECT_FALSE(mgr.bgSoundChannel());
    EXPECT_FALSE(mgr.gapTimerRunning());
    // Longer than the 2000 ms gap, so a loop that survived stop() would have played by now.
    advance(3000);
    EXPECT_EQ(theme->plays, 1);

    // The remembered group starts at once, without waiting out the gap that was pending before
    // stop().
    mgr.start();
    EXPECT_EQ(theme->plays, 2);
    EXPECT_TRUE(mgr.gapTimerRunning());
    EXPECT_EQ(mgr.bgSceneId(), 1);
}

TEST_F(SoundMgrTest, MusicSwitchedOffRemembersThePickAndPlaysItWhenSwitchedOn) {
    // Switched off before the manager exists. The request then loads no file but keeps group 2 for
    // later.
    settings["v"] = 0;
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(2);
    EXPECT_TRUE(source->requested.empty());
    EXPECT_EQ(mgr.bgSceneId(), 2);

    changeSetting("v", 1);
    EXPECT_EQ(other->plays, 1);
    // Switching off again ends the channel but keeps the pick, so it could be resumed once more.
    changeSetting("v", 0);
    EXPECT_FALSE(mgr.bgSoundChannel());
    EXPECT_EQ(mgr.bgSceneId(), 2);
}

TEST_F(SoundMgrTest, VolumeOutsideZeroToOneIsStoredButNeverApplied) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(1);
    mgr.tempBgMusicVolume(0.5);
    EXPECT_DOUBLE_EQ(mgr.bgSoundChannel()->soundTransform().volume, 0.5);
    // Out of range, so the running channel stays at 0.5. The value is stored all the same, which
    // is why the next channel starts at the plain 1.0 and not at 0.5.
    mgr.tempBgMusicVolume(1.5);
    EXPECT_DOUBLE_EQ(mgr.bgSoundChannel()->soundTransform().volume, 0.5);
    advance(kTrackMs + 2000);  // the next play takes the stored volume, which does not apply
    ASSERT_EQ(theme->plays, 2);
    EXPECT_DOUBLE_EQ(mgr.bgSoundChannel()->soundTransform().volume, 1.0);
}

TEST_F(SoundMgrTest, EffectsByIdOrNameAndTheirSwitch) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playEffect(runtime::Value("Mouse_Click"));
    EXPECT_EQ(click->plays, 1);
    // The effect takes its loop count of 2 from loopNum, as a track does.
    EXPECT_EQ(click->lastLoops, 2);
    mgr.playEffect(runtime::Value(3));
    EXPECT_EQ(click->plays, 2);
    mgr.playEffect(runtime::Value("12"));  // a text is a name, not id 12
    EXPECT_EQ(source->requested.back(), SoundMgr::pathOf("Mouse_Click"));
    mgr.playEffect(runtime::Value("nothing"));
    mgr.playEffect(runtime::Value::null());
    // The two requests belong to the two clicks. The text "12", the unknown name and null asked
    // for no file.
    EXPECT_EQ(source->requested.size(), 2u);

    changeSetting("ve", 0);
    // An effect wanted while the switch is off is dropped, not queued, so switching on leaves the
    // count at 2.
    mgr.playEffect(runtime::Value("Mouse_Click"));
    EXPECT_EQ(mgr.waitingEffects(), 0u);
    changeSetting("ve", 1);
    EXPECT_EQ(click->plays, 2);
}

TEST_F(SoundMgrTest, BackgroundEffectFollowsTheTouchedArea) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(1);
    mgr.checkBgEffect(10, 20);  // the first area wins where two overlap
    EXPECT_EQ(mgr.bgEffectId(), 7);
    EXPECT_EQ(wind->plays, 1);
    // Outside both areas, so the id falls back to -1. Wind lasts 500 ms with a gap of 300, so the
    // 1000 ms below would be enough for a second play if its loop were still alive.
    mgr.checkBgEffect(600, 600);
    EXPECT_EQ(mgr.bgEffectId(), -1);
    advance(1000);
    EXPECT_EQ(wind->plays, 1);
}

TEST_F(SoundMgrTest, MusicTables) {
    SoundXMLDataProxy& tables = SoundXMLDataProxy::getInstance();
    // Returns a chosen number in place of a random one, so a test can aim at either end of a
    // group.
    struct Draw : GameBase::SoundMgr::SoundXMLDataProxyAsks {
        double r = 0;
        double random() override { return r; }
    };
    auto draw = std::make_shared<Draw>();
    common::Seams::Seam<GameBase::SoundMgr::SoundXMLDataProxyAsks>::provide(draw);
    double& r = draw->r;
    EXPECT_EQ(tables.getRandomMusic(5)->id, 1);
    // With two entries, 0.999 * 2 = 1.998 falls on index 1, the last one; a draw of 0 falls on
    // index 0.
    r = 0.999;
    EXPECT_EQ(tables.getRandomMusic(5)->id, 2);
    EXPECT_EQ(tables.getRandomMusic(6), nullptr);  // an empty group reads id 0, which the table lacks
    EXPECT_EQ(tables.getRandomMusic(9), nullptr);
    EXPECT_EQ(tables.getMusicInfoByName("wind")->id, 7);

    struct Case {
        double x, y;
        int32_t id;
    };
    // Left and top edges belong to an area, right and bottom edges do not. The first area covers x
    // from 10 to below 110 and y from 20 to below 70, so 109.9, 69.9 gives 7, while 110, 20 drops
    // to the large area and gives 2. At x = 500 that one ends too.
    for (const Case& c :
         {Case{10, 20, 7}, Case{109.9, 69.9, 7}, Case{110, 20, 2}, Case{10, 70, 2}, Case{500, 0, -1}, Case{-1, 0, -1}})
        EXPECT_EQ(tables.getTouchMusicId(1, c.x, c.y), c.id) << c.x << "," << c.y;
    EXPECT_EQ(tables.getTouchMusicId(4, 10, 20), -1);
    EXPECT_TRUE(tables.getMapMusicArr(4).empty());
}

TEST_F(SoundMgrTest, AMissingTableIsLoggedOnceAndLookedForAgainOnlyAfterAReload) {
    std::vector<std::string> lines;
    // Held by pointer so that the capture can end before the checks, while the collected lines
    // stay.
    auto log = std::make_unique<common::Seams::ScopedProvider<GameBase::Log::controller::LogFileAsks>>(
        std::make_shared<testsupport::LogLinesTo>(lines));
    // Removed before the manager is first used, so the tables fail on their first read.
    std::filesystem::remove(bundle.path() + "/Assets/Config/LoadJIT/musicinfo.xml");
    SoundMgr& mgr = SoundMgr::getInstance();
    // Eight requests in two rounds ask for tracks, effects and areas, yet one log line is
    // expected.
    for (int round = 0; round < 2; ++round) {
        EXPECT_NO_THROW(mgr.playBgMusic(1));
        EXPECT_NO_THROW(mgr.playEffect(runtime::Value(3)));
        EXPECT_NO_THROW(mgr.playEffect(runtime::Value("wind")));
        EXPECT_NO_THROW(mgr.checkBgEffect(10, 20));
    }
    log.reset();
    EXPECT_EQ(theme->plays + click->plays + wind->plays, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(SoundMgr::TABLES_UNREADABLE), std::string::npos) << lines[0];

    // Every request does not read the missing file again; a reload of the file store does.
    table("musicinfo.xml", R"(<r><i id="1" musicName="theme"/></r>)");
    mgr.playBgMusic(1);
    EXPECT_EQ(theme->plays, 0);
    // Clearing the file store is what lets the tables be read again; the file written above had no
    // effect until then.
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();
    mgr.playBgMusic(1);
    EXPECT_EQ(theme->plays, 1);
}

TEST_F(SoundMgrTest, ALaterRowOfTheSameIdWins) {
    table("musicinfo.xml", R"(<r><i id="1" musicName="first"/><i id="1" musicName="second"/></r>)");
    EXPECT_EQ(SoundXMLDataProxy::getInstance().getMusicInfoById(1)->musicName, "second");
}

}  // namespace

namespace {

// The manager's default source: the asset store's queue decodes the MP3 file.
class SoundThroughStore : public StoreWithEngine {
protected:
    // No source and no settings provider are installed, so the manager falls back on its defaults.
    // The MP3 is stored under the name its table row gives, "tone" with the music folder and
    // ending around it.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        StoreWithEngine::SetUp();
        std::ifstream in(testsupport::fixturePath("sound/tone-200ms.mp3"), std::ios::binary);
        std::string mp3((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bundle.write("Assets/music/tone.mp3", mp3);
        bundle.write("Assets/Config/LoadJIT/musicinfo.xml", R"(<r><i id="4" musicName="tone" loopGap="300"/></r>)");
        bundle.write("Assets/Config/LoadJIT/music_random.xml", R"(<r><g id="1" randomGroup="[4]"/></r>)");
        bundle.write("Assets/Config/LoadJIT/scenemucicmap.xml", "<r/>");
        SoundMgr::soundSource.reset();
        common::Seams::Seam<GameBase::SoundMgr::SoundMgrSettingsAsks>::withdraw();
    }
    void TearDown() override {
        SoundMgr::resetInstance();
        SoundXMLDataProxy::resetInstance();
        SoundMgr::soundSource.reset();
        runtime::SoundMixer::stopAll();
        StoreWithEngine::TearDown();
    }
};

TEST_F(SoundThroughStore, TheTrackComesFromTheAssetQueueAndLoops) {
    SoundMgr& mgr = SoundMgr::getInstance();
    mgr.playBgMusic(1);
    // Decoding goes through a queue, so the channel appears only after some turns of the loop.
    ASSERT_TRUE(turnUntil([&] { return mgr.bgSoundChannel() != nullptr; }));
    // Keeping the first channel alive also keeps its address in use, so the later comparison
    // cannot take a new channel for the old one.
    std::shared_ptr<runtime::SoundChannel> first = mgr.bgSoundChannel();
    double started = runtime::clock().nowMs();
    ASSERT_TRUE(turnUntil([&] { return mgr.waitingLoops() == 1; }));
    double ended = runtime::clock().nowMs();
    EXPECT_GE(ended - started, 150);  // the decoded tone's length
    ASSERT_TRUE(turnUntil([&] { return mgr.bgSoundChannel() != first && mgr.waitingLoops() == 0; }));
    // The tolerance of 100 ms is one tick of the gap timer, the step in which the gap is counted.
    EXPECT_NEAR(runtime::clock().nowMs() - ended, 300, 100);
}

}  // namespace
