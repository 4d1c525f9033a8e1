/*
 * Turns a kind and a name into a frame animation under this sprite. setEffect picks the files or
 * ready textures; files go through load and onLoadProgress to creatMC, which anchors the clip,
 * plays the sound and joins the juggler, and advanceTime then drives clip and tween until
 * "complete". _textRecordName holds the file wanted last, and _mcPngMap the file each clip must
 * give back to the asset store. A unit can be recycled for another setEffect, with its clip either
 * given back or kept for replayKept.
 */
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"

#include <unordered_set>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/mfconst/UnitType.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::MinorFight::view::unit {

using controller::StepHandOut;
using engine::display::MovieClip;
using GameBase::AssetsMgr::GAssetsMgr;
using model::mfconst::UnitType;

namespace {

std::string nameText(const runtime::Value& name) { return name.toString(); }

// The UI picture of a gain kind drawn without a file, or null.
const char* gainSkin(int32_t gain) {
    switch (gain) {
        case 1: return MSUnit::DIAMOND_SKIN;
        case 2: return MSUnit::GOLD_SKIN;
        case 3: return MSUnit::WOOD_SKIN;
        default: return nullptr;
    }
}

}  // namespace

MSUnit::MSUnit() = default;

MSUnit::~MSUnit() = default;

void MSUnit::setEffect(int32_t kind, const runtime::Value& name, bool loop, bool reversion, bool isNewMap) {
    // A kept clip goes first, which also empties _dynamic, so dispose runs just for a clip still
    // in use. That dispose takes the unit off the juggler; the restart in creatMC or completeEmpty
    // puts it back.
    if (mKept) dropKept();
    if (_dynamic) dispose();
    const std::string folder = isNewMap ? NEW_FOLDER : OLD_FOLDER;
    // Made only where a path is: a skill without a cell effect builds none.
    std::string base;
    if (kind != UnitType::EFFECT) base = BASE_PATH;
    std::string fileA, fileB;
    MovieClip::TextureList frames;
    switch (kind) {
        case UnitType::ROLE:
            fileA = base + COMMON_FOLDER + folder + ROLE_FILE + nameText(name) + ATF;
            fileB = base + COMMON_FOLDER + folder + ROLE_FILE + nameText(name) + XML;
            break;
        case UnitType::BOSS_MON: fileA = base + ICON_FOLDER + folder + BOSS_ICON + PNG; break;
        case UnitType::MOVE_MON:
            fileA = base + COMMON_FOLDER + folder + MONSTER_FILE + ATF;
            fileB = base + COMMON_FOLDER + folder + MONSTER_FILE + XML;
            break;
        case UnitType::CAIJI:
            fileA = base + COMMON_FOLDER + folder + COLLECT_FILE + ATF;
            fileB = base + COMMON_FOLDER + folder + COLLECT_FILE + XML;
            break;
        case UnitType::EFFECT: {
            const int32_t skillId = name.toInt();
            auto skill = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
            // Every action of a skill without a row or a cell effect fails alike: told once a skill.
            static std::unordered_set<int32_t> told;
            if (!skill) {
                if (told.insert(skillId).second)
                    failLater("no skill row " + std::to_string(skillId));
                else
                    completeEmpty();
                return;
            }
            // The map style picks the effect: new maps take cellEffect, old ones take cellEffect2
            // when it is above 0. The reversion argument has no say here.
            const int32_t cell = isNewMap ? skill->cellEffect : skill->reversionCellKey();
            // A skill without a cell effect has nothing to show.
            if (cell < 1) {
                if (told.insert(skillId).second)
                    failLater("skill " + std::to_string(skillId) + " has no cell effect");
                else
                    completeEmpty();
                return;
            }
            const std::string key = std::to_string(cell);
            base = BASE_PATH;
            fileA = base + SKILL_FOLDER + folder + key + ATF;
            fileB = base + SKILL_FOLDER + folder + key + XML;
            _musicId = skill->musicId;
            break;
        }
        case UnitType::CAIJI_GAIN: {
            const double gain = name.toNumber();
            if (gain == GAIN_FILE) {
                fileA = base + ICON_FOLDER + folder + GAIN_ICON + PNG;
            } else if (gain == GAIN_EXP) {
                auto label = std::make_shared<engine::text::TextField>(EXP_WIDTH, EXP_HEIGHT, EXP_TEXT, EXP_FONT,
                                                                       EXP_SIZE, EXP_COLOR, true);
                label->dispatchEventWith(engine::events::Event::FLATTEN);
                // The label serves just to draw the word: the textures of its image children
                // become the clip's frames, and the label is dropped.
                while (label->numChildren() > 0) {
                    auto child = label->removeChildAt(0);
                    if (auto* image = dynamic_cast<engine::display::Image*>(child.get()))
                        if (image->texture()) frames.push_back(image->texture());
                }
                // The second test admits whole kinds only: 2 gives the gold picture, while 2.5
                // truncates to 2, differs from it and ends in the failure branch.
                label->dispose();
            } else if (const char* skin = gainSkin(runtime::toInt32(gain)); skin && gain == runtime::toInt32(gain)) {
                if (auto texture = common::uiComponents::manager::TextureManager::instance().getTexture(UI_ATLAS, skin))
                    frames.push_back(std::move(texture));
            } else {
                failLater("no gain picture for kind " + nameText(name));
                return;
            }
            _musicId = runtime::Value(SOUND_COLLECT);
            break;
        }
        case UnitType::CAIJI_DIAN:
        case UnitType::ICON:
            // A null name stands for the door: on a new map the path is
            // Assets/Effects/Battle/Icon/new/door.png.
            fileA = base + ICON_FOLDER + folder + (name.isNullish() ? std::string(DOOR) : nameText(name)) + PNG;
            break;
        case UnitType::COMMON_ATLAS: {
            const std::string text = nameText(name);
            fileA = base + COMMON_FOLDER + folder + text + ATF;
            fileB = base + COMMON_FOLDER + folder + text + XML;
            // The win mark is tested first, so a name holding both marks plays the win sound. With
            // neither mark _musicId stays as it was, for instance as set through setMusicId.
            if (text.find(WIN_MARK) != std::string::npos)
                _musicId = runtime::Value(SOUND_WIN);
            else if (text.find(LEVEL_UP_MARK) != std::string::npos)
                _musicId = runtime::Value(SOUND_LEVEL_UP);
            break;
        }
        default: return;
    }
    _reversion = reversion;
    if (!fileA.empty()) {
        load(fileA, fileB, loop, isNewMap);
        return;
    }
    // Reached by gains drawn without a file; the empty fileA tells creatMC that no store reference
    // has to be given back.
    creatMC(std::move(frames), fileA, loop, isNewMap);
}

// Asks the store for one picture, or for an image with its atlas description when fileB is given.
// The wanted name is recorded before the request so creatMC can tell a late result from the
// current one. The callbacks capture a bare this, so they are bound through mLoad, which recycle
// and dispose clear.
void MSUnit::load(const std::string& fileA, const std::string& fileB, bool loop, bool isNewMap) {
    _textRecordName = fileA;
    auto store = GAssetsMgr::getInstance();
    auto batch = fileB.empty() ? store->enqueue(runtime::Value(fileA)) : store->enqueue(fileA, fileB);
    batch->setOnError(mLoad.bind([this](const std::string& path) { failLater("could not load " + path); }));
    batch->setProgress(mLoad.bind(
        [this, fileA, fileB, loop, isNewMap](double ratio) { onLoadProgress(ratio, fileA, fileB, loop, isNewMap); }));
    store->loadQueue();
}

void MSUnit::onLoadProgress(double ratio, const std::string& fileA, const std::string& fileB, bool loop,
                            bool isNewMap) {
    // Progress is reported as a ratio; the frames are fetched only once it reaches exactly 1.
    if (ratio != 1) return;
    auto store = GAssetsMgr::getInstance();
    MovieClip::TextureList frames;
    if (auto atlas = store->getTextureAtlas(fileA)) {
        atlas->getTextures("", frames);
    } else if (!store->hasTexture(fileA)) {
        // An atlas request whose description never became an atlas leaves its image behind.
        if (!fileB.empty()) store->removeTexture(fileA, true);
        failLater("no picture held for " + fileA);
        return;
    } else {
        frames.push_back(store->getTexture(fileA));
    }
    creatMC(std::move(frames), fileA, loop, isNewMap);
}

// Builds and shows the clip from loaded frames. A result whose file is no longer the wanted one
// makes no clip: if b.atf was requested while a.atf was loading, a.atf arrives here, is given back
// to the store and changes nothing on the stage.
void MSUnit::creatMC(MovieClip::TextureList frames, const std::string& fileA, bool loop, bool isNewMap) {
    if (!_textRecordName.empty() && _textRecordName != fileA) {
        if (!fileA.empty()) GAssetsMgr::getInstance()->disposeTexture(fileA);
        return;
    }
    double x = 0, y = 0;
    if (!frames.empty()) {
        const auto& last = frames.back();
        // The marker frame carries the clip's offset in its frame rectangle and is not part of the
        // animation, so it is removed. A 4 by 4 last frame counts as a marker, a 4 by 5 one does
        // not. If the marker was the sole frame, the list is now empty and the unit completes
        // empty below.
        if (last->width() <= MARKER_MAX_SIDE && last->height() <= MARKER_MAX_SIDE) {
            const runtime::Rectangle frame = last->frame();
            x = frame.x;
            y = frame.y;
            frames.pop_back();
        } else {
            const double w = frames.front()->width(), h = frames.front()->height();
            if (isNewMap) {
                // On new maps the unit's origin is the bottom centre of the first frame. The shift
                // rounds down: a width of 101 gives -101 >> 1 = -51.
                x = runtime::toInt32(-w) >> 1;
                y = -h;
            } else {
                // On old maps the first frame is centred in the cell and may stick out of it: a
                // width of 60 gives (40 - 60) >> 1 = -10.
                x = runtime::toInt32(CELL_SIDE - w) >> 1;
                y = runtime::toInt32(CELL_SIDE - h) >> 1;
            }
        }
    }
    if (frames.empty()) {
        // Nothing to show: the reference taken for the file goes back at once.
        if (!fileA.empty()) GAssetsMgr::getInstance()->disposeTexture(fileA);
        failLater("no frames in " + (fileA.empty() ? std::string("the gain picture") : fileA));
        return;
    }
    // The previous clip must go before _dynamic is overwritten, as its address is the key under
    // which its file is found and given back.
    dipsopMc();
    mClipFps = StepHandOut::fps();
    _dynamic = std::make_shared<MovieClip>(frames, mClipFps);
    _dynamic->setLoop(loop);
    _dynamic->setX(x);
    _dynamic->setY(y);
    addChild(_dynamic);
    if (!fileA.empty()) _mcPngMap[_dynamic.get()] = fileA;
    if (!_musicId.isNullish()) SoundMgr::SoundMgr::getInstance().playEffect(_musicId);
    restart();
}

void MSUnit::failLater(const std::string& why) {
    Log::controller::SLOG::WARN("[MSUnit] " + why + "; the unit completes empty");
    completeEmpty();
}

// Completion waits for the next advanceTime instead of going out here, so a listener added right
// after setEffect still hears it. That needs the juggler, hence the restart.
void MSUnit::completeEmpty() {
    mFailPending = true;
    restart();
}

// The duration is fixed at the speed of the first call, 0.75 seconds at speed 2, and a later speed
// change does not alter it. After recycle the next call makes a new tween.
const std::shared_ptr<engine::animation::Tween>& MSUnit::tween() {
    if (!_tween)
        _tween = std::make_shared<engine::animation::Tween>(shared_from_this(), TWEEN_TIME / StepHandOut::speed(),
                                                            engine::animation::Transitions::LINEAR);
    return _tween;
}

void MSUnit::moveTo(const runtime::Point& point) {
    setX(point.x);
    setY(point.y);
}

// Reaches only a clip that already exists; one still loading takes the loop value given to
// setEffect.
void MSUnit::setLoop(bool value) {
    if (_dynamic) _dynamic->setLoop(value);
}

// Called by the juggler for each frame. It gathers the reasons to complete and sends one event at
// the end, after the clip and tween have been advanced. A clip or tween that has already completed
// is not advanced again, so it does not report its end twice.
void MSUnit::advanceTime(double time) {
    if (mKept) return;  // the kept clip waits, at its rate, for replayKept
    auto self = shared_from_this();  // a "complete" listener may drop the unit
    bool complete = false;
    if (mFailPending) {
        mFailPending = false;
        complete = true;
    }
    if (_dynamic && !_dynamic->isComplete()) {
        // The scene's rate may change while a clip plays; mClipFps remembers the rate last
        // applied, so setFps runs on a change only.
        if (mClipFps != StepHandOut::fps()) {
            mClipFps = StepHandOut::fps();
            _dynamic->setFps(mClipFps);
        }
        _dynamic->advanceTime(time);
        if (_dynamic->isComplete()) complete = true;
    }
    if (_tween && !_tween->isComplete()) {
        _tween->advanceTime(time * StepHandOut::speed());
        complete = _tween->isComplete();
    }
    if (complete) dispatchEventWith(EVENT_COMPLETE);
}

// Safe to repeat: a unit already on the juggler is not added twice. Without an engine juggler
// nothing is added, and a later call can try again.
void MSUnit::restart() {
    if (mInJuggler.active()) return;
    if (auto* juggler = engine::core::Engine::juggler())
        mInJuggler = juggler->add(std::static_pointer_cast<MSUnit>(shared_from_this()));
}

void MSUnit::stop() { mInJuggler.cancel(); }

// Gives the clip's file back to the store, then detaches and disposes the clip. The map entry is
// erased with it, because the key is a raw address that a later clip could be given again.
void MSUnit::dipsopMc() {
    if (!_dynamic) return;
    auto entry = _mcPngMap.find(_dynamic.get());
    if (entry != _mcPngMap.end()) {
        GAssetsMgr::getInstance()->disposeTexture(entry->second);
        _mcPngMap.erase(entry);
    }
    if (_dynamic->parent() == this) removeChild(_dynamic.get());
    _dynamic->dispose();
    _dynamic.reset();
}

void MSUnit::recycle(bool keepClip) {
    // The !mKept test protects a second recycle(true): _textRecordName and _musicId were cleared
    // by the first, so saving them again would overwrite the kept file and sound with empty
    // values.
    if (keepClip && _dynamic && !mKept) {
        mKept = true;
        mKeptFile = _textRecordName;
        mKeptMusic = _musicId;
        _dynamic->stop();
        if (_dynamic->parent() == this) removeChild(_dynamic.get());
    } else if (!keepClip) {
        dropKept();
        dipsopMc();
    }
    mLoad.clear();
    mFailPending = false;
    _tween.reset();
    _musicId = runtime::Value();
    // Must be cleared for the next use: a gain picture reaches creatMC with an empty file name,
    // and a name left here would make creatMC turn it away.
    _textRecordName.clear();
    _reversion = false;
    removeFromParent();
    setX(0);
    setY(0);
    setVisible(true);
    setAlpha(1);
}

bool MSUnit::replayKept(bool loop) {
    if (!mKept || !_dynamic) return false;
    mKept = false;
    _textRecordName = std::move(mKeptFile);
    mKeptFile.clear();
    _musicId = std::move(mKeptMusic);
    mKeptMusic = runtime::Value();
    if (mClipFps != StepHandOut::fps()) {
        // A clip made at this rate, not one rescaled to it: its frames end where a new one's would.
        MovieClip::TextureList frames;
        frames.reserve(static_cast<size_t>(_dynamic->numFrames()));
        for (int32_t i = 0; i < _dynamic->numFrames(); ++i) frames.push_back(_dynamic->getFrameTexture(i));
        const double x = _dynamic->x(), y = _dynamic->y();
        // The file reference moves to the new clip without passing through the store, so the
        // texture is not released between the two. The old clip still exists while the new one is
        // made, so their addresses differ and the map node can simply be given the new key.
        auto old = _mcPngMap.extract(_dynamic.get());
        _dynamic->dispose();
        mClipFps = StepHandOut::fps();
        _dynamic = std::make_shared<MovieClip>(frames, mClipFps);
        _dynamic->setX(x);
        _dynamic->setY(y);
        if (!old.empty()) {
            old.key() = _dynamic.get();
            _mcPngMap.insert(std::move(old));
        }
    }
    _dynamic->setLoop(loop);
    _dynamic->play();
    addChild(_dynamic);
    if (!_musicId.isNullish()) SoundMgr::SoundMgr::getInstance().playEffect(_musicId);
    restart();
    return true;
}

void MSUnit::dropKept() {
    if (!mKept) return;
    mKept = false;
    mKeptFile.clear();
    mKeptMusic = runtime::Value();
    dipsopMc();
}

// Ends the clip, the juggler entry and the load callbacks before the base class is disposed, so no
// later frame or finished load calls back into the unit.
void MSUnit::dispose() {
    dropKept();
    stop();
    dipsopMc();
    mLoad.clear();
    mFailPending = false;
    Sprite::dispose();
}

}  // namespace GameBase::MinorFight::view::unit
