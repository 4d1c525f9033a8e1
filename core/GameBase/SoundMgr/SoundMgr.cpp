/*
 * Turns requests for music and effects into playing channels. A request looks up its entry in the
 * music tables, remembers it in a member and starts a load; the completion, at progress 1, fetches
 * the held sound by that entry and plays it. When a background channel ends, its sound waits in
 * _waitForLoop until loopTimerHandler has counted its gap down and hands it to playGapSound, which
 * starts it only if it is still the current track or area effect. stop() ends the timer that
 * drives these repeats, and start() brings it back.
 */
#include "core/GameBase/SoundMgr/SoundMgr.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/MusicInfo.h"
#include "core/GameBase/SoundMgr/SoundMgrDungeonAsks.h"
#include "core/GameBase/SoundMgr/SoundMgrSettingsAsks.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxy.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/utils/Timer.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::SoundMgr {

using common::Events::GameDispatcher;
using common::Events::MGEvents;
using common::Events::ParamEvent;

namespace {

// The asset store's queue: sounds are held under their paths.
class AssetStoreSource : public SoundMgr::SoundSource {
public:
    void load(const std::vector<std::string>& paths, std::function<void(double)> progress) override {
        auto store = AssetsMgr::GAssetsMgr::getInstance();
        runtime::Array list;
        for (const auto& path : paths) list.push_back(runtime::Value(path));
        auto batch = store->enqueue(runtime::Value::array(std::move(list)));
        batch->setProgress(std::move(progress));
        store->loadQueue();
    }
    std::shared_ptr<runtime::Sound> getSound(const std::string& path) override {
        return AssetsMgr::GAssetsMgr::getInstance()->getSound(path);
    }
};

// The tables come with the bundle: one that is missing or broken is logged once and
// the sound asked for stays silent; they are read again only after the file store
// changed (a reload), so a tap's click does not re-read a missing file.
SoundXMLDataProxy* tables(bool& reported, uint64_t& failedAt) {
    const uint64_t generation = LoadMgr::FileLoader::storageGeneration();
    if (reported && failedAt == generation) return nullptr;
    try {
        SoundXMLDataProxy* found = &SoundXMLDataProxy::getInstance();
        reported = false;
        return found;
    } catch (const std::exception& e) {
        if (!reported) Log::controller::SLOG::WARN(std::string(SoundMgr::TABLES_UNREADABLE) + e.what());
        reported = true;
        failedAt = generation;
        return nullptr;
    }
}

SoundMgr::SoundSource& source() {
    if (!SoundMgr::soundSource) SoundMgr::soundSource = std::make_shared<AssetStoreSource>();
    return *SoundMgr::soundSource;
}

}  // namespace

void SoundMgr::endSingleton() { stop(); }

SoundMgr::SoundMgr() {
    mSubs +=
        GameDispatcher::addNotify(MGEvents::EVENT_SCENE_SWITCHED, runtime::Listener(this, &SoundMgr::sceneSkipHandler));
    mSubs += GameDispatcher::addNotify(MGEvents::EVENT_SYSTEM_SET_CHANGE,
                                       runtime::Listener(this, &SoundMgr::systemsetChangeHandler));
    readSwitches();
    createGapTimer();
}

// Subscriptions go first because their listeners point at this object; the timer's tick does too,
// so it is taken off before the channels are dropped.
SoundMgr::~SoundMgr() {
    mSubs.clear();
    stopGapTimer();
    clearBgSound();
}

void SoundMgr::readSwitches() {
    using Settings = common::Seams::Seam<SoundMgrSettingsAsks>;
    _bgMusicEnable = !Settings::provided() || Settings::ask().settingValue(SETTING_MUSIC) > 0;
    _effectMusicEnble = !Settings::provided() || Settings::ask().settingValue(SETTING_EFFECTS) > 0;
}

void SoundMgr::start() {
    createGapTimer();
    if (_bgSceneId > 0) _playBgMusic(_bgSceneId);
}

// _bgSceneId survives, which is how start() knows the track to bring back. Emptying _effectInfos
// means an effect batch that completes later finds nothing to play.
void SoundMgr::stop() {
    clearBgSound();
    stopGapTimer();
    _waitForLoop.clear();
    _effectInfos.clear();
}

void SoundMgr::createGapTimer() {
    // Both the constructor and start() come here; a second timer would count each gap down twice
    // as fast.
    if (_gapTimer) return;
    _gapTimer = std::make_shared<runtime::Timer>(GAP_TICK_MS, 0);
    mGapTick +=
        _gapTimer->addEventListener(runtime::TimerEvent::TIMER, runtime::Listener([this] { loopTimerHandler(); }));
    _gapTimer->start();
}

void SoundMgr::stopGapTimer() {
    if (!_gapTimer) return;
    mGapTick.clear();
    _gapTimer->stop();
    _gapTimer.reset();
}

// Resetting the reference matters as much as stopping: playRandomBg and _playBgMusic take a
// non-null background channel as a sign that the track is already on and would refuse to start it
// again.
void SoundMgr::dropChannel(std::shared_ptr<runtime::SoundChannel>& channel, runtime::Subscriptions& listening) {
    if (!channel) return;
    channel->stop();
    listening.clear();
    channel.reset();
}

void SoundMgr::listenToEnd(const std::shared_ptr<runtime::SoundChannel>& channel, runtime::Subscriptions& listening) {
    listening.clear();
    listening += channel->addEventListener(runtime::Event::SOUND_COMPLETE,
                                           runtime::Listener(this, &SoundMgr::soundChannelPlayCompletedHandler));
}

void SoundMgr::clearBgSound() {
    dropChannel(_bgSoundChannel, mBgListening);
    dropChannel(_bgEffectSoundChannel, mBgEffectListening);
}

void SoundMgr::systemsetChangeHandler(ParamEvent* event) {
    // Done ahead of the checks, so a change of the effects key or a null event still refreshes
    // both switches.
    readSwitches();
    if (!event) return;
    if (event->param.get("key").toString() != SETTING_MUSIC) return;
    if (event->param.get("value").toNumber() < 1) {
        clearBgSound();
        return;
    }
    if (_bgEffectSound) playGapSound(_bgEffectSound);
    if (_bgSound)
        playGapSound(_bgSound);
    else if (_bgSceneId > 0)
        _playBgMusic(_bgSceneId);
}

void SoundMgr::sceneSkipHandler(ParamEvent* event) {
    if (!event) return;
    runtime::Value group = common::Seams::Seam<SoundMgrDungeonAsks>::ask().dungeonMusic(event->param.toInt());
    if (!group.isNullish()) playBgMusic(group.toInt());
}

// Each tick takes 100 off every waiting gap. A gap of 250 goes to 150, 50 and -50 and plays on the
// third tick; a gap of 0 plays on the next one.
void SoundMgr::loopTimerHandler() {
    for (size_t i = 0; i < _waitForLoop.size();) {
        _waitForLoop[i].gap -= GAP_TICK_MS;
        if (_waitForLoop[i].gap <= 0) {
            // The sound is copied out because the erase destroys its entry. The index then stays
            // put, as the following entry has moved into this place.
            std::shared_ptr<runtime::Sound> sound = _waitForLoop[i].sound;
            _waitForLoop.erase(_waitForLoop.begin() + static_cast<long>(i));
            playGapSound(sound);
        } else {
            ++i;
        }
    }
}

void SoundMgr::playGapSound(const std::shared_ptr<runtime::Sound>& sound) {
    if (!sound) return;
    // The slot is chosen by identity with the current sounds, so a waiting sound whose track or
    // area has since changed is dropped here.
    if (sound == _bgSound) {
        _bgSoundChannel = sound->play(0, 1);
        if (!_bgSoundChannel) return;
        // The volume set earlier belongs to the manager, not to the new channel, so it is applied
        // again at each start.
        tempBgMusicVolume(_bgVolume);
        listenToEnd(_bgSoundChannel, mBgListening);
    } else if (sound == _bgEffectSound) {
        _bgEffectSoundChannel = sound->play(0, 1);
        if (_bgEffectSoundChannel) listenToEnd(_bgEffectSoundChannel, mBgEffectListening);
    }
}

void SoundMgr::playBgMusic(int32_t group) { playRandomBg(group); }

void SoundMgr::playRandomBg(int32_t group) {
    SoundXMLDataProxy* music = tables(mTablesReported, mTablesGeneration);
    if (!music) return;
    std::shared_ptr<MusicInfo> info = music->getRandomMusic(group);
    if (!info) return;
    // A draw of the track already on keeps it running. This also holds during its gap, since an
    // ended channel stays in _bgSoundChannel.
    if (info->id == _bgSceneId && _bgSoundChannel) return;
    // Recorded before the switch is checked, so a track chosen while music is off can be played by
    // start() once it is on.
    _bgSceneId = info->id;
    if (!_bgMusicEnable) return;
    _bgMusicInfo = music->getMusicInfoById(_bgSceneId);
    if (_bgMusicInfo) loadMusic({_bgMusicInfo->musicName}, &SoundMgr::_palyBgMusic);
}

void SoundMgr::_playBgMusic(int32_t musicId) {
    if (musicId == _bgSceneId && _bgSoundChannel) return;
    _bgSceneId = musicId;
    if (!_bgMusicEnable) return;
    SoundXMLDataProxy* music = tables(mTablesReported, mTablesGeneration);
    if (!music) return;
    _bgMusicInfo = music->getMusicInfoById(_bgSceneId);
    if (_bgMusicInfo) loadMusic({_bgMusicInfo->musicName}, &SoundMgr::_palyBgMusic);
}

void SoundMgr::tempBgMusicVolume(double volume) {
    if (volume >= 0 && volume <= 1 && _bgSoundChannel) {
        runtime::SoundTransform t = _bgSoundChannel->soundTransform();
        t.volume = volume;
        _bgSoundChannel->setSoundTransform(t);
    }
    _bgVolume = volume;
}

// The old track plays on until its successor has loaded. The entry is read here, not at the
// request, so when two loads overlap both completions look for the track asked for last.
void SoundMgr::_palyBgMusic(double progress) {
    if (progress != 1) return;
    dropChannel(_bgSoundChannel, mBgListening);
    if (!_bgMusicInfo) return;
    _bgSound = source().getSound(pathOf(_bgMusicInfo->musicName));
    playGapSound(_bgSound);
}

void SoundMgr::soundChannelPlayCompletedHandler(runtime::Event* event) {
    auto* channel = dynamic_cast<runtime::SoundChannel*>(event ? event->currentTarget() : nullptr);
    if (!channel) return;
    if (channel == _bgSoundChannel.get()) {
        mBgListening.clear();
        _waitForLoop.push_back({_bgSound, _bgMusicInfo ? static_cast<double>(_bgMusicInfo->loopGap) : 0.0});
    } else if (channel == _bgEffectSoundChannel.get()) {
        mBgEffectListening.clear();
        _waitForLoop.push_back(
            {_bgEffectSound, _bgEffectMusicInfo ? static_cast<double>(_bgEffectMusicInfo->loopGap) : 0.0});
    }
}

void SoundMgr::checkBgEffect(double x, double y) {
    SoundXMLDataProxy* music = tables(mTablesReported, mTablesGeneration);
    if (!music) return;
    int32_t id = music->getTouchMusicId(_bgSceneId, x, y);
    // Outside the areas the effect is forgotten entirely: the id of -1 makes a return to the same
    // area load it anew, and without _bgEffectSound a repeat that falls due is not played as the
    // effect.
    if (id == -1) {
        dropChannel(_bgEffectSoundChannel, mBgEffectListening);
        _bgEffectId = -1;
        _bgEffectMusicInfo.reset();
        _bgEffectSound.reset();
        return;
    }
    if (_bgMusicEnable && id != _bgEffectId) {
        _bgEffectId = id;
        _bgEffectMusicInfo = music->getMusicInfoById(id);
        if (_bgEffectMusicInfo) loadMusic({_bgEffectMusicInfo->musicName}, &SoundMgr::_playBgEffect);
    }
}

void SoundMgr::_playBgEffect(double progress) {
    if (progress != 1) return;
    if (_bgEffectSoundChannel) {
        _bgEffectSoundChannel->stop();
        mBgEffectListening.clear();
        _bgEffectSoundChannel.reset();
    }
    if (!_bgEffectMusicInfo) return;
    _bgEffectSound = source().getSound(pathOf(_bgEffectMusicInfo->musicName));
    playGapSound(_bgEffectSound);
}

void SoundMgr::playEffect(const runtime::Value& key) {
    if (!_effectMusicEnble) return;
    SoundXMLDataProxy* music = tables(mTablesReported, mTablesGeneration);
    if (!music) return;
    std::shared_ptr<MusicInfo> info;
    // A string is looked up as a name, even one made of digits; a number has to be whole, so 5
    // asks for id 5 and 5.5 for nothing.
    if (key.isString())
        info = music->getMusicInfoByName(key.toString());
    else if (key.isNumeric() && key.toNumber() == static_cast<double>(key.toInt()))
        info = music->getMusicInfoById(key.toInt());
    if (!info) return;
    // Queued before the load, because _playMusic learns what to play from this list alone.
    _effectInfos.push_back(info);
    loadMusic({info->musicName}, &SoundMgr::_playMusic);
}

// A finished effect batch plays all queued effects whose sounds are held, not just its own; the
// rest stay queued for a later completion. An effect queued twice is played twice.
void SoundMgr::_playMusic(double progress) {
    if (progress != 1) return;
    for (size_t i = 0; i < _effectInfos.size();) {
        std::shared_ptr<runtime::Sound> sound = source().getSound(pathOf(_effectInfos[i]->musicName));
        if (sound) {
            sound->play(0, _effectInfos[i]->loopNum);
            _effectInfos.erase(_effectInfos.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

// The completion gets every progress report, so each one returns until the share is exactly 1.
void SoundMgr::loadMusic(const std::vector<std::string>& names, void (SoundMgr::*completion)(double)) {
    std::vector<std::string> paths;
    for (const auto& name : names) paths.push_back(pathOf(name));
    // The manager lives for the process; a reset (tests) drops pending completions.
    source().load(paths, [completion](double progress) {
        if (::common::Singleton<SoundMgr>::slot()) (::common::Singleton<SoundMgr>::slot().get()->*completion)(progress);
    });
}

}  // namespace GameBase::SoundMgr
