#pragma once
// All sound of the client: one background track at a time, drawn from a music
// group and played again after its gap; one background effect tied to a touch
// area; any number of one-shot effects. Sound files come through the asset
// store's queue (`soundSource`); music ids and names from the music tables; the
// two switches from the player's settings (SoundMgrSettingsAsks, unprovided: on);
// a dungeon's music from the battle (SoundMgrDungeonAsks, unprovided: none).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Sound;
class SoundChannel;
class Timer;
}  // namespace runtime

namespace common::Events {
class ParamEvent;
}

namespace GameBase::SoundMgr {

class MusicInfo;

class SoundMgr : public runtime::EventDispatcher {
    VELMORA_SINGLETON(SoundMgr, Ref, getInstance, Process)
public:
    // resetInstance() stops the sound first.
    void endSingleton();
    static constexpr const char* MUSIC_PATH_PRE = "Assets/music/";
    static constexpr const char* MP3 = ".mp3";
    static constexpr double GAP_TICK_MS = 100;
    static constexpr const char* SETTING_MUSIC = "v";
    static constexpr const char* SETTING_EFFECTS = "ve";
    static constexpr const char* TABLES_UNREADABLE = "sound tables unreadable, playing nothing: ";

    // Where sound files are loaded and kept: the asset store's queue unless a test
    // installs another.
    class SoundSource {
    public:
        virtual ~SoundSource() = default;
        // Loads the files; `progress` gets the batch's completed share (1 when all are held).
        virtual void load(const std::vector<std::string>& paths, std::function<void(double)> progress) = 0;
        // The held sound of a path, or null.
        virtual std::shared_ptr<runtime::Sound> getSound(const std::string& path) = 0;
    };
    static inline std::shared_ptr<SoundSource> soundSource;

    ~SoundMgr() override;
    std::string className() const override { return "SoundMgr"; }

    void start();
    void stop();
    void playBgMusic(int32_t group);
    void playEffect(const runtime::Value& key);
    void tempBgMusicVolume(double volume);
    void checkBgEffect(double x, double y);
    void clearBgSound();

    static std::string pathOf(const std::string& musicName) { return MUSIC_PATH_PRE + musicName + MP3; }

    // State for tests and tools.
    int32_t bgSceneId() const { return _bgSceneId; }
    int32_t bgEffectId() const { return _bgEffectId; }
    bool bgMusicEnabled() const { return _bgMusicEnable; }
    bool effectsEnabled() const { return _effectMusicEnble; }
    const std::shared_ptr<runtime::SoundChannel>& bgSoundChannel() const { return _bgSoundChannel; }
    size_t waitingLoops() const { return _waitForLoop.size(); }
    size_t waitingEffects() const { return _effectInfos.size(); }
    bool gapTimerRunning() const { return static_cast<bool>(_gapTimer); }

private:
    SoundMgr();
    struct Waiting {
        std::shared_ptr<runtime::Sound> sound;
        double gap;
    };

    void createGapTimer();
    void stopGapTimer();
    void systemsetChangeHandler(common::Events::ParamEvent* event);
    void sceneSkipHandler(common::Events::ParamEvent* event);
    void loopTimerHandler();
    void playGapSound(const std::shared_ptr<runtime::Sound>& sound);
    void _playBgMusic(int32_t musicId);
    void playRandomBg(int32_t group);
    void _palyBgMusic(double progress);
    void soundChannelPlayCompletedHandler(runtime::Event* event);
    void _playBgEffect(double progress);
    void loadMusic(const std::vector<std::string>& names, void (SoundMgr::*completion)(double));
    void _playMusic(double progress);
    void readSwitches();
    void dropChannel(std::shared_ptr<runtime::SoundChannel>& channel, runtime::Subscriptions& listening);
    void listenToEnd(const std::shared_ptr<runtime::SoundChannel>& channel, runtime::Subscriptions& listening);

    std::shared_ptr<runtime::Sound> _bgSound;
    std::shared_ptr<runtime::SoundChannel> _bgSoundChannel;
    std::shared_ptr<runtime::Sound> _bgEffectSound;
    std::shared_ptr<runtime::SoundChannel> _bgEffectSoundChannel;
    int32_t _bgSceneId = 0;
    std::shared_ptr<MusicInfo> _bgMusicInfo;
    int32_t _bgEffectId = 0;
    std::shared_ptr<MusicInfo> _bgEffectMusicInfo;
    std::vector<std::shared_ptr<MusicInfo>> _effectInfos;
    std::vector<Waiting> _waitForLoop;
    bool _bgMusicEnable = true;
    bool _effectMusicEnble = true;
    // The tables' outage: logged once, and looked for again only once the file
    // store has changed (each tap asks for its click).
    bool mTablesReported = false;
    uint64_t mTablesGeneration = 0;
    std::shared_ptr<runtime::Timer> _gapTimer;
    double _bgVolume = 1.0;
    runtime::Subscriptions mGapTick;
    runtime::Subscriptions mBgListening;
    runtime::Subscriptions mBgEffectListening;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::SoundMgr
