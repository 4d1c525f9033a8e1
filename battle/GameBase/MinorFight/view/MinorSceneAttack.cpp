// Staging of battle actions on the overlay: the attacker's lunge, its effect
// movie and bullets, the ultimate's takeover of the screen with its banner and
// the hero's picture, floating skill names; then each hit on its target with
// effect, red flash, shake and a pooled damage number. Every action ends with
// "END_A_ATTACK", every hit with "END_A_HIT" and every ultimate with
// "END_A_AOYI", also when there is nothing to show for it: the playback waits
// for them.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleAction.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorSceneSettingsAsks.h"
#include "battle/GameBase/MinorFight/view/OverlayParts.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/scene/bullet/BulletTrack.h"
#include "battle/scene/effect/BgTextList.h"
#include "battle/scene/effect/NumTxt.h"
#include "battle/scene/tween/BaseTween.h"
#include "battle/scene/tween/TweenGroup.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/utils/deg2rad.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace GameBase::MinorFight::view {

using common::Display::EffectMovie;
using common::uiComponents::BitmapEx;
using controller::StepHandOut;
using engine::animation::Transitions;
using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::display::Sprite;
using event::MinorDispatcher;
using event::SceneEvent;
using model::BattleConditionMgr;
using overlay::juggler;
using overlay::share;
using scene::tween::BaseTween;
using scene::tween::TweenGroup;

namespace {

// Falls back to 640, and stageHeight() to 960, while there is no engine or stage, so the mask and
// the banner still get usable measures.
double stageWidth() {
    if (auto* engine = engine::core::Engine::current(); engine && engine->stage()) return engine->stage()->stageWidth();
    return 640;
}

double stageHeight() {
    if (auto* engine = engine::core::Engine::current(); engine && engine->stage())
        return engine->stage()->stageHeight();
    return 960;
}

// The three end signals of this view go out through here, with a type and no payload.
void signal(const char* type) { MinorDispatcher::getInstance()->simpleDispatch(type); }

}  // namespace

// What one action needs until its end. The callbacks of tweens, timers, movies and bullets hold it
// by shared_ptr, so it lives as long as the last of them, however long the staging takes.
struct MinorScene::AttackContext {
    int32_t attackerId = 0;
    int32_t skillId = 0;
    std::vector<model::HitInfo> hits;
    // 1 for an attacker among the merc items, which lunges towards smaller y, and -1 for a monster
    // item, which lunges the other way. 0 leaves the lunge without shift or tilt, so the item only
    // swells and shrinks.
    int32_t direction = 1;
    int32_t unitType = 0;
    int32_t stageClass = 15;
    int32_t stage = 0;
    int32_t savedMultiple = StepHandOut::START_MULTIPLE;
    // Weak, because the item may be gone before the action ends; users lock it and must cope with
    // null.
    std::weak_ptr<Sprite> item;
    runtime::Point attackPoint;
    double itemX = 0;
    double itemY = 0;
    std::shared_ptr<model::BattleCondition> unit;
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercInitCfgVo> heroRow;
    std::shared_ptr<Module::Copy::Monster::MonsterVo> monsterRow;
    std::shared_ptr<EffectMovie> effect;
    std::shared_ptr<SkillMgr::Model::vo::BaseSkillMainVo> skill;
    std::vector<std::shared_ptr<scene::bullet::BulletTrack>> tracks;
    // The end of an ultimate can be reached by the movie and by a timer. The first one sets this
    // and the later one returns at once.
    bool aoyiEnded = false;
    // As new, keeping the lists' room.
    void clear() {
        // The lists are moved out first because assigning a fresh context would drop their
        // buffers; clearing them afterwards empties them but leaves their capacity.
        auto keptHits = std::move(hits);
        auto keptTracks = std::move(tracks);
        *this = AttackContext{};
        keptHits.clear();
        keptTracks.clear();
        hits = std::move(keptHits);
        tracks = std::move(keptTracks);
    }
};

std::shared_ptr<MinorScene::AttackContext> MinorScene::takeAttackContext() {
    // A use count of 1 means that only this member still holds the context, so no pending callback
    // can see it being cleared. Otherwise a new one takes its place here, and the old one dies
    // with its last callback.
    if (mSpareAttack && mSpareAttack.use_count() == 1) {
        mSpareAttack->clear();
        return mSpareAttack;
    }
    mSpareAttack = std::make_shared<AttackContext>();
    return mSpareAttack;
}

// Asked anew at each call, so a changed setting takes effect from the next action. In this view
// "jn" gates the effect movies, bullets and red flash, and "ay" the movie of an ultimate.
int32_t MinorScene::setting(const char* key) const {
    return ::common::Seams::Seam<MinorSceneSettingsAsks>::ask().settingValue(key);
}

void MinorScene::attackEnd() { signal(SceneEvent::END_A_ATTACK); }

void MinorScene::beHitEnd() { signal(SceneEvent::END_A_HIT); }

void MinorScene::restoreAoyiSpeed() {
    // The optional is emptied after use, so a second call changes nothing. Both the normal end of
    // an ultimate and the end of the battle may therefore call this.
    if (!_aoyiSavedMultiple) return;
    StepHandOut::multiple = *_aoyiSavedMultiple;
    _aoyiSavedMultiple.reset();
}

void MinorScene::endBattleStaging() {
    // Comes before the context is looked at: the callbacks bound to the battle capture it, and the
    // use count below can only be 1 once they have let go.
    mBattleLife.clear();
    // What the last attack held (its movie, rows) goes with the battle.
    if (mSpareAttack && mSpareAttack.use_count() == 1) mSpareAttack->clear();
    // These movies were taken off their parents when they were put by, so no item disposes of
    // them; it has to happen here.
    for (auto* spares : {&mSpareHitMovies, &mSpareAttackMovies}) {
        for (const auto& movie : *spares) movie->dispose();
        spares->clear();
    }
    if (!mHeldHitAtlases.empty()) {
        auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
        // Gives back the one reference that prepareHits took for each path. The list holds no path
        // twice, so taking and giving balance.
        for (const std::string& path : mHeldHitAtlases) store->disposeTexture(runtime::Value(path));
        mHeldHitAtlases.clear();
    }
    mShownRoles.clear();
    mHeadsToShow.clear();
    mBarEnds.clear();
    // The callbacks of a shake hold it only weakly. After this, a shake tween that still runs
    // finds nothing to lock and neither moves the item nor reports the end of a hit.
    mShakes.clear();
    // Motions cut short leave no item raised, tilted or faded for the next battle.
    for (const auto* dic : {&_mercItemDic, &_monsterItemDic})
        for (const auto& [id, item] : *dic) {
            if (!item) continue;
            // An item can be moved by two mechanisms: the lunge and the ultimate's move run
            // through TweenGroup, the shake of a hit through the juggler. Both must be stopped
            // before the values below are set, or a running tween would overwrite them.
            TweenGroup::killTweensOf(item, true);
            if (juggler()) juggler()->removeTweens(item);
            // A lunge cut short leaves its turning point set. The pivot has to go back to 0
            // together with the position, otherwise the picture would stand away from its place.
            item->setPivotX(0);
            item->setPivotY(0);
            item->setRotation(0);
            item->setScaleX(1);
            item->setScaleY(1);
            item->setAlpha(1);
            // Without a recorded place the item stays where it was stopped.
            if (auto at = _itemPosDic.find(id); at != _itemPosDic.end()) {
                item->setX(at->second.x);
                item->setY(at->second.y);
            }
        }
    _isInSelect = false;
    OnCircleEffEnd();
    OnCircleEffEnd2();
    OnCircleEffEnd3();
    // An ultimate cut short has set the speed to 1; the earlier speed must return before the next
    // battle.
    restoreAoyiSpeed();
    playingAoyi = false;
    _playingAoyi = false;
    // Mask, picture and banner parts are taken off or hidden but not destroyed, as the next
    // ultimate uses them again.
    if (_aoyiMask) _aoyiMask->removeFromParent(false);
    if (_aoyiRolePic) _aoyiRolePic->setVisible(false);
    for (auto* part : {&_aoyiNameImg, &_aoyiNameBgLineUp, &_aoyiNameBgLineDown})
        if (*part) (*part)->setVisible(false);
}

// ---- attacks ----

void MinorScene::playAttackEffect(int32_t attackerId, int32_t skillId, const std::vector<model::HitInfo>& hits) {
    // Finds the attacker's item, then its skill and its unit row, and from there goes one of two
    // ways: an ultimate is handed to playAoyiSkillEffect after a step forward, any other attack
    // gets its effect movie, bullets and lunge here. A lookup that fails ends the attack at once.
    auto context = takeAttackContext();
    context->attackerId = attackerId;
    context->skillId = skillId;
    context->hits.assign(hits.begin(), hits.end());
    Sprite* item = nullptr;
    if (auto it = _mercItemDic.find(attackerId); it != _mercItemDic.end() && it->second) {
        item = it->second;
        // Bullets leave from the edge that faces the other side: top centre for a merc item,
        // bottom centre for a monster. With an _effectRect 80 wide and 100 high and an item at
        // (200, 500), that is (240, 500) or (240, 600).
        context->attackPoint = runtime::Point(item->x() + _effectRect.width / 2, item->y());
        _isMonsterAttack = false;
    } else if (auto other = _monsterItemDic.find(attackerId); other != _monsterItemDic.end() && other->second) {
        item = other->second;
        context->direction = -1;
        context->attackPoint = runtime::Point(item->x() + _effectRect.width / 2, item->y() + _effectRect.height);
        _isMonsterAttack = true;
    } else {
        _isMonsterAttack = false;
    }
    if (!item) {
        Log::controller::SLOG::DEBUG("why do you attack the null obj ?");
        attackEnd();
        return;
    }
    context->item = share(item);
    context->itemX = item->x();
    // Taken before any motion; aoyiAttackEnd puts the item back to this height if the way back did
    // not land on it.
    context->itemY = item->y();
    auto& battle = BattleConditionMgr::getIntance();
    context->unit = battle.getCondition(attackerId);
    context->unitType = battle.getYLType(attackerId);
    const int32_t cfgId = context->unit ? context->unit->cfgId : 0;
    // The unit type decides the table: non-zero looks in the hero rows, 0 in the monster rows. At
    // most one of the two row pointers is set, and the stage comes from that row.
    if (context->unitType != 0) {
        context->heroRow = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfgId);
        if (context->heroRow) context->stage = context->heroRow->zhuanzhi;
    } else {
        context->monsterRow = model::MSSceneManger::getInstance()->getMonster(cfgId);
        if (context->monsterRow) context->stage = context->monsterRow->zhuanzhi;
    }
    context->skill = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    if (!context->skill || (!context->heroRow && !context->monsterRow)) {
        Log::controller::SLOG::WARN("[MinorScene] action of unit " + std::to_string(attackerId) + " with skill " +
                                    std::to_string(skillId) + " has no skill or unit row; not staged");
        attackEnd();
        return;
    }
    const int32_t stage = context->stage;
    // Stages 3 and 4 give 16, stages 5 and 6 give 17, and anything else, such as 0 or 7, gives 15.
    context->stageClass = (stage == 3 || stage == 4) ? 16 : (stage == 5 || stage == 6) ? 17 : 15;
    const auto& skill = *context->skill;
    const int32_t unitType = context->unitType;
    // Stands before the split into ultimates and other attacks, so both can show their name.
    checkShowSkillName(item, &skill,
                       unitType == BattleConditionMgr::YL_OWN || unitType == BattleConditionMgr::YL_ASSIST);

    if (skill.type == SkillMgr::Model::vo::BaseSkillMainVo::TYPE_AOYI) {
        if (skill.aoyiEffect < 1) {
            attackEnd();
            return;
        }
        // Stays true until the item has walked back and END_A_AOYI goes out. _playingAoyi covers a
        // shorter span, the takeover of the screen, and decides whether pictures that load late
        // may still appear.
        playingAoyi = true;
        context->savedMultiple = StepHandOut::multiple;
        // A second ultimate begun while one is under way keeps the speed of the first.
        if (!_aoyiSavedMultiple) _aoyiSavedMultiple = StepHandOut::multiple;
        // Set before the move is built, because a tween's length is worked out from the speed when
        // it is made.
        StepHandOut::multiple = 1;
        // With no battle id the step starts from where the item stands now. The takeover begins
        // when the step is done.
        itemMoveInY(item, context->direction, std::nullopt, [this, context] { playAoyiSkillEffect(context); });
        return;
    }
    const int32_t m = StepHandOut::speed();
    // From speed 6 on, neither effect, bullets nor lunge are staged; the attack ends within this
    // call.
    if (m >= 6) {
        attackEnd();
        return;
    }
    const bool effects = setting("jn") > 0;
    if (skill.attackId >= 1 && effects) {
        mEffectPath.assign(FIGHT_EFFECT_DIR);
        // A 32-bit id takes at most 11 characters with its sign, so 16 are enough. An id of 1203
        // gives the directory followed by "1203.atf". The string is a member, so its buffer is
        // reused from attack to attack.
        char digits[16];
        mEffectPath.append(digits, std::to_chars(digits, digits + sizeof digits, skill.attackId).ptr);
        mEffectPath += ".atf";
    }
    if (skill.attackId >= 1 && effects && !effectUnreadable(mEffectPath))
        context->effect = playEffectMovie(mSpareAttackMovies, mEffectPath, item, _effectRect.x, _effectRect.y,
                                          &MinorScene::onAttackEffectEnd);
    if (context->direction == -1) {
        // A scale of -1 mirrors the movie about its own y, so it would be drawn above its place.
        // Moving it down by the height of the rectangle makes up for that: with y 10 and height
        // 100 it stands at 110 and a picture 100 high covers 110 up to 10.
        if (context->effect && skill.isTurn == 1) {
            context->effect->setScaleY(-1);
            context->effect->setY(_effectRect.y + _effectRect.height);
        }
    } else if (context->stageClass != 15) {
        // Attackers on the merc side with class 16 or 17 do not thrust forward: with direction 0
        // the lunge comes down to the swelling to 1.1 and back.
        context->direction = 0;
    }
    if (skill.bulletId >= 1 && effects) {
        // One bullet for each hit. It ends at the edge of the target that faces the attacker,
        // worked out like the attack point above.
        for (const auto& hit : context->hits) {
            DisplayObject* target = nullptr;
            runtime::Point to;
            if (auto it = _mercItemDic.find(hit.hitId); it != _mercItemDic.end() && it->second) {
                target = it->second;
                to = runtime::Point(target->x() + _effectRect.width / 2, target->y());
            } else if (auto other = _monsterItemDic.find(hit.hitId); other != _monsterItemDic.end() && other->second) {
                target = other->second;
                to = runtime::Point(target->x() + _effectRect.width / 2, target->y() + _effectRect.height);
            }
            // A target without an item gets no bullet; the others still fly.
            if (!target || to.x == context->attackPoint.x || to.y == context->attackPoint.y || hit.isFenDan) continue;
            // The tracks keep the action until the first of them arrives.
            auto track = std::make_shared<scene::bullet::BulletTrack>(
                1, skill.bulletId, 1.0 / m, 0.2 / m, context->attackPoint, to, _skin,
                runtime::Function(mBattleLife.bind([this, action = context] {
                    // An empty list means that an earlier arrival has already ended this attack,
                    // so this one must not signal again.
                    if (action->tracks.empty()) return;
                    // The first track to arrive ends the attack; the others stop.
                    auto tracks = std::move(action->tracks);
                    // The context holds the tracks and each track's callback holds the context.
                    // Emptying the list breaks that ring, and it is done before the others are
                    // stopped, so a callback that came out of stop() would find nothing to do.
                    action->tracks.clear();
                    for (const auto& other : tracks) other->stop();
                    attackEnd();
                })));
            // Listed before it starts, because the arrival callback does nothing while the list is
            // empty.
            context->tracks.push_back(track);
            track->start();
        }
        // With bullets in the air their first arrival ends the attack, so this lunge gets no end
        // callback; handing one over as well would send END_A_ATTACK twice.
        if (!context->tracks.empty()) {
            itemAttack(item, context->direction, attackerId);
            return;
        }
    }
    itemAttack(item, context->direction, attackerId, [this] { attackEnd(); });
}

void MinorScene::checkShowSkillName(Sprite* item, const SkillMgr::Model::vo::BaseSkillMainVo* skill, bool ownSideHero) {
    // Above a multiple of 4 no names are shown.
    if (!item || !skill || StepHandOut::multiple > 4) return;
    auto& list = bgTextList(item, ownSideHero);
    // 2 shows skill names for both sides, 1 only for heroes of the own side, and less than 1 for
    // nobody. The entry with the hero background further down does not depend on this value.
    const int32_t who = GameMain::Model::EntryMgr::getInstance()->getSysValue(SKILL_NAME_SYS_VALUE).toInt();
    if (who >= 1 && skill->isShowSkillName() && (who == 2 || (who == 1 && ownSideHero)))
        list.addBgText(NAME_BG_SKILL, skill->skillName, 24, 0xFFFFFF, true, !ownSideHero);
    if (skill->isShowYlName()) list.addBgText(NAME_BG_HERO, skill->skillName, 24, 0xFFFFFF, true, !ownSideHero);
}

// Three tweens make the lunge: 0.1 s forward, 0.1 s swelling and tilting, 0.3 s back to rest, each
// divided by the speed. onEnd hangs on the last one; without an item it is called at once.
void MinorScene::itemAttack(Sprite* item, int32_t direction, int32_t attackerId, std::function<void()> onEnd) {
    if (!item) {
        if (onEnd) onEnd();
        return;
    }
    auto target = share(item);
    const int32_t m = StepHandOut::speed();
    auto pos = _itemPosDic.find(attackerId);
    // The recorded place is preferred to the present one, as an earlier motion may have been
    // stopped halfway. Starting from the present position would let such offsets add up from
    // attack to attack.
    const runtime::Point home = pos != _itemPosDic.end() ? pos->second : runtime::Point(item->x(), item->y());
    item->setX(home.x);
    item->setY(home.y);
    const runtime::Rectangle rect = _effectRect;
    std::weak_ptr<Sprite> weak = target;

    auto lunge = std::make_shared<BaseTween>(target, 0.1 / m, Transitions::LINEAR);
    // With home at y 500 this goes to 470 for direction 1, to 530 for -1, and stays at 500 for 0.
    lunge->moveTo(home.x, home.y - 30 * direction);
    lunge->setOnComplete(runtime::Function([weak, home, rect] {
        auto self = weak.lock();
        if (!self) return;
        // Turning about a point near the lower right of the picture, standing at home.
        self->setPivotX(rect.x + 0.75 * rect.width);
        self->setPivotY(rect.y + 0.75 * rect.height);
        // A pivot shifts the picture back by its own amount, so the position takes the same amount
        // on top. With a rectangle at 0 and 80 wide the pivot is 60 and x becomes home.x + 60,
        // which draws the item exactly at home.
        self->setX(home.x + self->pivotX());
        self->setY(home.y + self->pivotY());
    }));
    auto tilt = std::make_shared<BaseTween>(target, 0.1 / m, Transitions::LINEAR);
    tilt->scaleTo(1.1);
    tilt->animate("rotation", engine::utils::deg2rad(direction * 10));
    auto back = std::make_shared<BaseTween>(target, 0.3 / m, Transitions::LINEAR);
    back->animate("rotation", 0);
    back->scaleTo(1.0);
    // Pivot and position go back together, since either alone would make the picture jump. onEnd
    // runs even if the item has gone meanwhile, because the playback waits for it.
    back->setOnComplete(runtime::Function(mBattleLife.bind([weak, home, onEnd] {
        if (auto self = weak.lock()) {
            self->setPivotX(0);
            self->setPivotY(0);
            self->setX(home.x);
            self->setY(home.y);
            self->setRotation(0);
        }
        if (onEnd) onEnd();
    })));
    runtime::Array tweens{runtime::Value(lunge), runtime::Value(tilt), runtime::Value(back)};
    TweenGroup::to(tweens, true);
}

void MinorScene::itemMoveInY(Sprite* item, int32_t direction, std::optional<int32_t> battleId,
                             std::function<void()> onEnd) {
    // Without an item there is nothing to wait for, and onEnd runs before this method returns.
    if (!item) {
        if (onEnd) onEnd();
        return;
    }
    // The present position is the base unless a battle id with a recorded place is given. An
    // ultimate passes none in both directions: from y 500 direction 1 leads to 400, and the later
    // call with -1 leads from 400 back to 500.
    runtime::Point base(item->x(), item->y());
    if (battleId)
        if (auto pos = _itemPosDic.find(*battleId); pos != _itemPosDic.end()) base = pos->second;
    auto move = std::make_shared<BaseTween>(share(item), 0.3 / StepHandOut::speed(), Transitions::LINEAR);
    // This wait is not divided by the speed, unlike the length of the move.
    move->setDelay(0.1);
    move->moveTo(base.x, base.y - 100 * direction);
    move->setOnComplete(runtime::Function(mBattleLife.bind([onEnd] {
        if (onEnd) onEnd();
    })));
    runtime::Array tweens{runtime::Value(move)};
    TweenGroup::to(tweens, true);
}

// ---- ultimates ----

void MinorScene::playAoyiSkillEffect(const std::shared_ptr<AttackContext>& context) {
    const int32_t skillId = context->skill ? context->skill->id : context->skillId;
    // With the movie switched off the ultimate is reduced to its name: the banner comes after 150
    // ms and the takeover ends after 1000 ms. No mask is put up.
    if (setting("ay") < 1) {
        later(1000, [this, context] { onPlayAoyiSkillEnd(context); });
        // Has to be true before the name's picture has loaded, as the load callback makes the
        // picture visible only while this holds.
        _playingAoyi = true;
        _aoyiNameImgId = skillId;
        later(150, [this] { showAoyiNameAllComponent(); });
        return;
    }
    // Without a skin nothing can be shown, so the ending runs right away and still sends the
    // signals.
    if (!_skin) return onPlayAoyiSkillEnd(context);
    if (!_aoyiMask) {
        // Made once, at the size the stage has then, and kept for later ultimates.
        _aoyiMask = AssetsMgr::ColorImageMgr::getColorImage(runtime::toInt32(stageWidth()),
                                                            runtime::toInt32(stageHeight()), 0xff000000);
        // Being touchable, the mask takes the touches that would otherwise reach the scene beneath
        // it.
        _aoyiMask->setTouchable(true);
        _aoyiMask->setAlpha(0.8);
    }
    // The mask goes in before the movie, so the movie plays above the darkened scene.
    _skin->addChild(_aoyiMask);
    if (auto picture = share(_aoyiRolePic)) _skin->addChild(picture);
    auto movie = std::make_shared<EffectMovie>("", 2);
    movie->setFrameRate(8);
    movie->setY(170);
    // The listener and context->effect are both set before the movie is started. An end that came
    // early would then still be heard, and the ending would find the movie to dispose of.
    mBattleLife += movie->addEventListener(
        EffectMovie::EVENT_COMPLETE,
        engine::events::EventListener([this, context](engine::events::Event*) { onPlayAoyiSkillEnd(context); }));
    context->effect = movie;
    movie->ResetAndPlay(AOYI_EFFECT, 0, false, 1);
    _skin->addChild(movie);
    _playingAoyi = true;
    // A movie that never arrives must not hold the battle.
    later(AOYI_LONGEST_MS, [this, context] { onPlayAoyiSkillEnd(context); });
    // Only a hero has a whole picture and a name in this branch; an ultimate with just a monster
    // row shows mask and movie alone.
    if (context->heroRow) {
        const std::string url = HERO_WHOLE_DIR + std::to_string(context->heroRow->resId) + ".png";
        loadOnceTextures({url}, mBattleLife.bind([this, url] { showHolePic(url); }));
        _aoyiNameImgId = skillId;
        later(150, [this] { showAoyiNameAllComponent(); });
    }
}

void MinorScene::showHolePic(const std::string& url) {
    // The member is declared with a more general type, so the texture can be set only if the
    // object really is a BitmapEx; otherwise no picture is shown.
    auto* picture = dynamic_cast<BitmapEx*>(_aoyiRolePic);
    if (!picture) return;
    picture->setTexture(texture(url));
    picture->setX(_aoyiPicPoint.x);
    picture->setY(_aoyiPicPoint.y);
    picture->setAlpha(0);
    if (juggler()) {
        auto target = share(_aoyiRolePic);
        // The picture fades in while it rises by 40 in 0.5 s, then sinks back to its place in 0.7
        // s. Only the rise is handed to the juggler; it brings on the second tween through
        // setNextTween.
        auto rise = std::make_shared<Tween>(target, 0.5, Transitions::EASE_OUT);
        rise->fadeTo(1);
        rise->moveTo(_aoyiPicPoint.x, _aoyiPicPoint.y - 40);
        auto settle = std::make_shared<Tween>(target, 0.7, Transitions::EASE_IN_BACK);
        settle->moveTo(_aoyiPicPoint.x, _aoyiPicPoint.y);
        rise->setNextTween(settle);
        juggler()->add(rise);
    }
    // The picture may finish loading after the ultimate has ended; it then gets its texture but
    // stays hidden.
    picture->setVisible(_playingAoyi);
}

void MinorScene::onPlayAoyiSkillEnd(const std::shared_ptr<AttackContext>& context) {
    if (context->aoyiEnded) return;
    context->aoyiEnded = true;
    if (_aoyiMask) _aoyiMask->removeFromParent(false);
    // Moved out of the context, because a timer that has not fired yet may keep the context for
    // some time and would keep the movie with it. The local pointer also holds the movie through
    // its own completion event, and the listeners go first so it cannot report again.
    if (auto movie = std::move(context->effect)) {
        movie->removeEventListeners(EffectMovie::EVENT_COMPLETE);
        movie->removeFromParent(false);
        movie->dispose();
    }
    // The way back is built at normal speed, then the earlier speed returns.
    itemMoveInY(context->item.lock().get(), -context->direction, std::nullopt,
                [this, context] { aoyiAttackEnd(context); });
    restoreAoyiSpeed();
    for (auto* part : {&_aoyiNameBgLineDown, &_aoyiNameBgLineUp, &_aoyiNameImg})
        if (*part) (*part)->setVisible(false);
    if (_aoyiRolePic) _aoyiRolePic->setVisible(false);
    _playingAoyi = false;
    // At speed 1 the way back takes 0.1 s of delay and 0.3 s of motion, so END_A_ATTACK at 250 ms
    // goes out before END_A_AOYI at about 400 ms. If the item is gone the order turns round, as
    // the move then ends at once.
    later(250, [this] { attackEnd(); });
}

void MinorScene::aoyiAttackEnd(const std::shared_ptr<AttackContext>& context) {
    // Corrects a move that stopped short, so small differences do not carry over into the next
    // action.
    if (auto item = context->item.lock(); item && item->y() != context->itemY) item->setY(context->itemY);
    playingAoyi = false;
    signal(SceneEvent::END_A_AOYI);
}

std::shared_ptr<BitmapEx> MinorScene::createAoyiNameBgLine(double x, double offset) {
    auto line = std::make_shared<BitmapEx>();
    line->setX(x);
    // The stage's width also for this height: where the banner has always stood.
    line->setY(stageWidth() + 100 + offset);
    line->autoSearchTexture(AOYI_LINE, ATLAS);
    line->setWidth(600);
    line->setHeight(15);
    if (_skin) _skin->addChild(line);
    return line;
}

std::shared_ptr<BitmapEx> MinorScene::createAoyiNameImg() {
    auto picture = std::make_shared<BitmapEx>();
    picture->setWidth(640);
    picture->setHeight(100);
    // Placed relative to the two lines, so they must be made first; a missing line counts as 0. On
    // a stage 640 wide the lines stand at y 832 and 736, which puts this picture at x 0 and y 736
    // + 48 - 44 = 740.
    const double downX = _aoyiNameBgLineDown ? _aoyiNameBgLineDown->x() : 0;
    const double downY = _aoyiNameBgLineDown ? _aoyiNameBgLineDown->y() : 0;
    const double upY = _aoyiNameBgLineUp ? _aoyiNameBgLineUp->y() : 0;
    picture->setX(downX - 20);
    picture->setY(upY + (downY - upY) * 0.5 - 44);
    if (_skin) _skin->addChild(picture);
    return picture;
}

void MinorScene::showAoyiNameAllComponent() {
    if (!_skin) return;
    // The parts outlive an ultimate, while mask and movie are added again above them each time.
    // They are therefore raised to the last index, or added if they are not children of the skin.
    auto toTop = [this](const std::shared_ptr<BitmapEx>& part) {
        if (part->parent() == _skin.get())
            _skin->setChildIndex(part.get(), _skin->numChildren() - 1);
        else
            _skin->addChild(part);
        part->setVisible(true);
    };
    // The two lines come first and the name last: its picture takes its place from theirs and must
    // lie above them.
    if (!_aoyiNameBgLineDown)
        _aoyiNameBgLineDown = createAoyiNameBgLine(20, 92);
    else
        toTop(_aoyiNameBgLineDown);
    if (!_aoyiNameBgLineUp) {
        _aoyiNameBgLineUp = createAoyiNameBgLine(55, -4);
        _aoyiNameBgLineUp->setScaleX(0.9);
        _aoyiNameBgLineUp->setScaleY(0.8);
    } else {
        toTop(_aoyiNameBgLineUp);
    }
    showAoyiNameImg(_aoyiNameImgId);
}

void MinorScene::showAoyiNameImg(int32_t skillId) {
    if (!_skin) return;
    if (_aoyiNameImg) {
        if (_aoyiNameImg->parent() == _skin.get())
            _skin->setChildIndex(_aoyiNameImg.get(), _skin->numChildren() - 1);
        else
            _skin->addChild(_aoyiNameImg);
    } else {
        _aoyiNameImg = createAoyiNameImg();
        // Hidden until its texture is there. A picture kept from an earlier ultimate was hidden
        // when that one ended, so the old name does not flash up while the new one loads.
        _aoyiNameImg->setVisible(false);
    }
    const std::string url = AOYI_NAME_DIR + std::to_string(skillId) + ".png";
    loadOnceTextures({url}, mBattleLife.bind([this, url] {
        if (!_aoyiNameImg) return;
        _aoyiNameImg->setTexture(texture(url));
        // If the ultimate ends before the name has loaded, the picture stays hidden.
        _aoyiNameImg->setVisible(_playingAoyi);
    }));
}

// ---- hits ----

void MinorScene::playHitEffect(int32_t targetId, int32_t amount, int32_t skillId, bool isFenDan) {
    // A negative amount is damage: effect, flash and shake, with END_A_HIT after the shake. Zero
    // or more shows at most the effect and ends the hit within this call.
    Sprite* item = nullptr;
    int32_t direction = 1;
    bool quiet = false;
    if (auto it = _mercItemDic.find(targetId); it != _mercItemDic.end() && it->second) {
        item = it->second;
    } else if (auto other = _monsterItemDic.find(targetId); other != _monsterItemDic.end() && other->second) {
        item = other->second;
        direction = -1;
        // True for a monster target while monsters attack and the multiple is above 4. It only
        // matters for an amount of 0, whose effect is then left out.
        quiet = _isMonsterAttack && StepHandOut::multiple > 4;
    }
    if (!item) {
        Log::controller::SLOG::DEBUG("why do you hit the null obj ?");
        beHitEnd();
        return;
    }
    // A motion still running on the target would pull against the shake, so it is stopped first;
    // itemHited then sets the item back to its recorded place.
    TweenGroup::killTweensOf(item, true);
    if (auto* head = partsOf(item)[HEAD]; head && juggler() && juggler()->containsTweens(head))
        juggler()->removeTweens(head);
    if (amount < 0) {
        showBeHitSkillEffect(skillId, _effectRect.x, _effectRect.y, item, direction);
        showUnderAttackBmEx(item);
        itemHited(item, direction, targetId, [this] { beHitEnd(); });
        return;
    }
    // A gain such as 30 shows its effect even when quiet is set, and 0 shows it only when quiet is
    // not. A hit marked isFenDan shows none in this branch.
    if (!isFenDan && (amount > 0 || !quiet))
        showBeHitSkillEffect(skillId, _effectRect.x, _effectRect.y, item, direction);
    beHitEnd();
}

void MinorScene::itemHited(Sprite* item, int32_t direction, int32_t targetId, std::function<void()> onEnd) {
    const int32_t m = StepHandOut::speed();
    // Above speed 4 there is no shake, and onEnd runs before this method returns.
    if (m > 4 || !item || !juggler()) {
        if (onEnd) onEnd();
        return;
    }
    auto pos = _itemPosDic.find(targetId);
    const runtime::Point home = pos != _itemPosDic.end() ? pos->second : runtime::Point(item->x(), item->y());
    item->setX(home.x);
    item->setY(home.y);
    auto target = share(item);
    // A shake whose hit is over, with its callbacks (made once, handed to the
    // pooled tweens); hits that overlap each have their own.
    auto idle = std::find_if(mShakes.begin(), mShakes.end(), [](const auto& s) { return !s->busy; });
    if (idle == mShakes.end()) {
        auto made = std::make_shared<Shake>();
        // The shake owns both callbacks, so they may hold it only weakly. A strong pointer would
        // make it keep itself alive, even after mShakes is cleared.
        std::weak_ptr<Shake> weak = made;
        made->jitter = std::make_shared<const runtime::Function>([weak] {
            // Jitters between home + 5, home and home - 5.
            auto shake = weak.lock();
            if (!shake) return;
            // The counter runs 1, 2, 3, which gives 0, 1 and -1 here: the item stands at home,
            // then at home - 5, then at home + 5, and so on.
            if (auto self = shake->target.lock()) self->setX(shake->home.x - 5 * ((++shake->counter % 3) - 1));
        });
        made->done = std::make_shared<const runtime::Function>([weak] {
            auto shake = weak.lock();
            if (!shake) return;  // the battle's staging ended
            if (auto self = shake->target.lock()) self->setX(shake->home.x);
            // The callback is taken out and the shake marked idle before the call, because the end
            // of this hit may start the next one, which can then pick this same shake.
            auto end = std::move(shake->onEnd);
            shake->onEnd = nullptr;
            shake->target.reset();
            shake->busy = false;
            if (end) end();
        });
        mShakes.push_back(made);
        // push_back may move the vector's storage, so the iterator found before is no longer valid
        // and a new one is taken.
        idle = mShakes.end() - 1;
    }
    Shake& shake = **idle;
    shake.busy = true;
    shake.target = target;
    shake.home = home;
    shake.counter = 0;
    shake.onEnd = std::move(onEnd);
    auto squeeze = Tween::fromPool(target, 0.1 / m);
    squeeze->scaleTo(0.95);
    // Shrinking would pull the item towards its left edge; half of the lost width puts it back to
    // the middle. For a width of 80 that is 0.05 * 80 * 0.5 = 2. The 10 in y pushes the target
    // away from the attacker's side.
    squeeze->moveTo(home.x + (1 - 0.95) * item->width() * 0.5, home.y + direction * 10);
    squeeze->fadeTo(0.5);
    squeeze->setSharedOnUpdate(shake.jitter);
    auto release = Tween::fromPool(target, 0.1 / m);
    release->scaleTo(1.0);
    release->fadeTo(1.0);
    release->moveTo(home.x, home.y);
    // Only the second tween reports the end, so onEnd comes after the item has its size, alpha and
    // place again.
    release->setSharedOnComplete(shake.done);
    squeeze->setNextTween(release);
    juggler()->addPooled(squeeze);
}

void MinorScene::showBeHitSkillEffect(int32_t skillId, double x, double y, Sprite* item, int32_t) {
    if (setting("jn") <= 0 || !item) return;
    auto skill = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    if (!skill || skill->showId <= 0) return;
    // The same buffer serves the attacks. It is filled right before use and its content must not
    // be relied on after another effect has been staged.
    std::string& path = mEffectPath;
    path.assign(FIGHT_EFFECT_DIR);
    char digits[16];
    path.append(digits, std::to_chars(digits, digits + sizeof digits, skill->showId).ptr);
    path += ".atf";
    if (effectUnreadable(path)) return;
    playEffectMovie(mSpareHitMovies, path, item, x, y, &MinorScene::onPlayBeHitSkillEffectEnd);
}

std::shared_ptr<EffectMovie> MinorScene::playEffectMovie(SpareMovies& spares, const std::string& path, Sprite* parent,
                                                         double x, double y,
                                                         void (MinorScene::*onEnd)(engine::events::Event*)) {
    // Looks for an idle movie that last played this same path, so it can run again without
    // loading. The pool and the end handler belong together: the handler passed in must put the
    // movie back into the pool passed in.
    auto spare = std::find_if(spares.begin(), spares.end(),
                              [&](const std::shared_ptr<EffectMovie>& m) { return m->path() == path; });
    if (spare != spares.end()) {
        auto movie = std::move(*spare);
        spares.erase(spare);
        // As a new one stands: a monster's attack turns its movie over.
        movie->setScaleX(1);
        movie->setScaleY(1);
        movie->setX(x);
        movie->setY(y);
        // Started before it is added: its clip joins it off the stage, so only
        // the movie's own arrival runs through the item's ancestors.
        if (movie->replay(path)) {
            parent->addChild(movie);
            return movie;
        }
        // A spare that will not play again is given up, and a new movie is made for the same path.
        movie->dispose();
    }
    auto movie = std::make_shared<EffectMovie>("", 1);
    movie->setFrameRate(10);
    // Registered once in the movie's life. A movie put by keeps its listener, so replaying it must
    // not add another, or its end would be handled twice.
    mBattleLife += movie->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener(this, onEnd));
    movie->setX(x);
    movie->setY(y);
    parent->addChild(movie);
    movie->ResetAndPlay(path, 0, false, 1);
    return movie;
}

void MinorScene::keepOrDispose(SpareMovies& spares, size_t room, engine::events::Event* event) {
    auto* movie = event ? dynamic_cast<EffectMovie*>(event->currentTarget()) : nullptr;
    if (!movie) return;
    // The parent may be the last owner, so the movie is held here before it is taken off.
    auto keep = share(movie);
    movie->removeFromParent(false);
    // A movie that never got its data is of no use as a spare, and beyond the given room none are
    // kept; both kinds are disposed of.
    if (movie->IsLoaded() && spares.size() < room) {
        spares.push_back(std::move(keep));
        return;
    }
    // The listeners go before disposal, so the end handler is not entered again for a dead movie.
    movie->removeEventListeners(EffectMovie::EVENT_COMPLETE);
    movie->dispose();
}

void MinorScene::onAttackEffectEnd(engine::events::Event* event) {
    keepOrDispose(mSpareAttackMovies, MAX_SPARE_ATTACK_MOVIES, event);
}

bool MinorScene::effectUnreadable(const std::string& path) {
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    // The movie needs both its atlas and its description, so either one being unreadable rules it
    // out. When the atlas already fails, mEffectXmlPath is left as it was.
    if (store->cannotRead(path)) return true;
    // The movie's description is the path with "xml" for its last three characters.
    mEffectXmlPath.assign(path, 0, path.size() >= 3 ? path.size() - 3 : 0);
    mEffectXmlPath += "xml";
    return store->cannotRead(mEffectXmlPath);
}

void MinorScene::onPlayBeHitSkillEffectEnd(engine::events::Event* event) {
    auto* movie = event ? dynamic_cast<EffectMovie*>(event->currentTarget()) : nullptr;
    if (!movie) return;
    // The red flash ends with the effect; found by its name, never by its place.
    if (auto* parent = movie->parent())
        if (auto* flash = parent->getChildByName(HIT_FLASH)) flash->setVisible(false);
    // Comes after the flash is hidden, because this takes the movie off its parent, and through
    // the parent the flash is found.
    keepOrDispose(mSpareHitMovies, MAX_SPARE_HIT_MOVIES, event);
}

void MinorScene::showUnderAttackBmEx(Sprite* item) {
    if (setting("jn") <= 0 || !item) return;
    // Each item has at most one flash, made at its first need and later only shown and hidden. It
    // is recognised by its name, so the name must stay unique among the item's children.
    DisplayObject* flash = item->getChildByName(HIT_FLASH);
    if (!flash) {
        auto made = std::make_shared<BitmapEx>();
        made->setAutoSize(true);
        loadSingleAndFill(made, UNDER_ATTACK);
        made->setX(_effectRect.x);
        made->setY(_effectRect.y);
        made->setName(HIT_FLASH);
        // An index beyond the number of children is not allowed, so an item with one child takes
        // the flash at 1 instead of 2.
        item->addChildAt(made, std::min(2, item->numChildren()));
        flash = made.get();
    }
    flash->setVisible(true);
}

void MinorScene::prepareHits(const std::vector<std::shared_ptr<model::BattleAction>>& actions) {
    auto skills = SkillMgr::Model::SkillMgr::GetInstance();
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    // The largest number of hits in a single action, which tells how many damage numbers may be
    // needed at once. It counts actions whose skill is unknown too.
    size_t most = 0;
    std::vector<int32_t> shown;
    for (const auto& action : actions) {
        if (!action) continue;
        most = std::max(most, action->hits.size());
        auto skill = skills->getSkillMainVo(action->skillId);
        // Each effect counts once, and no more are prepared than spare hit movies can be kept.
        if (!skill || skill->showId <= 0 || shown.size() >= MAX_SPARE_HIT_MOVIES ||
            std::find(shown.begin(), shown.end(), skill->showId) != shown.end())
            continue;
        shown.push_back(skill->showId);
    }
    if (setting("jn") > 0) {
        for (int32_t id : shown) {
            std::string path = FIGHT_EFFECT_DIR + std::to_string(id) + ".atf";
            if (effectUnreadable(path)) continue;
            // Held until the battle ends, so an atlas no hit came to use still goes back to the store.
            if (std::find(mHeldHitAtlases.begin(), mHeldHitAtlases.end(), path) == mHeldHitAtlases.end()) {
                // The reference is taken before the load and also for an atlas that is already
                // there, since endBattleStaging gives back one for each path in the list.
                store->referenceIn(path);
                mHeldHitAtlases.push_back(path);
            }
            if (store->hasTextureAltas(path)) continue;
            // The second path was filled in by the effectUnreadable call above for this same id;
            // nothing that changes it may come between.
            store->enqueue(path, mEffectXmlPath);
            store->loadQueue();
        }
        for (const auto* items : {&_mercItemDic, &_monsterItemDic})
            for (const auto& [id, item] : *items) {
                // The flash is made now and hidden at once, so the first hit need not build it. An
                // item that already has one is left alone.
                if (!item || item->getChildByName(HIT_FLASH)) continue;
                showUnderAttackBmEx(item);
                if (auto* flash = item->getChildByName(HIT_FLASH)) flash->setVisible(false);
            }
    }
    using scene::effect::NumTxt;
    // The numbers are held here until enough exist; returned one by one, the same object would be
    // handed out again and the pool would not grow. With 2 in the pool and 5 wanted, the 2 are
    // taken out, 3 are made, and 5 go back.
    std::vector<std::shared_ptr<NumTxt>> numbers;
    const size_t wanted = std::min(most, MAX_PREPARED_NUMBERS);
    while (static_cast<size_t>(common::ObjectPool::ObjectPool::getPoolSize<NumTxt>()) + numbers.size() < wanted)
        numbers.push_back(common::ObjectPool::ObjectPool::getObject<NumTxt>());
    for (auto& number : numbers) common::ObjectPool::ObjectPool::disposeObject(number);
}

void MinorScene::playBloodEffect(int32_t targetId, int32_t amount, int32_t style) {
    Sprite* item = itemOf(targetId);
    if (!item) {
        Log::controller::SLOG::DEBUG("why do you hit the null obj ?");
        return;
    }
    using scene::effect::NumTxt;
    auto number = common::ObjectPool::ObjectPool::getObject<NumTxt>();
    item->addChild(number);
    number->setBg(style);
    number->setNum(amount);
    number->setAlpha(0.5);
    const runtime::Rectangle bounds = number->getBounds(number.get());
    // Centres the number over the effect rectangle once background and digits have given it its
    // width. With a rectangle 80 wide and a number 50 wide the offset is 30 >> 1 = 15; taking off
    // bounds.x makes the visible left edge count.
    const double x = _effectRect.x - bounds.x + (runtime::toInt32(_effectRect.width - number->width()) >> 1);
    number->setX(x);
    const int32_t m = StepHandOut::speed();
    // Not tied to the battle: a number always goes back to the pool. Made once
    // per number and kept with it in the pool.
    auto& finish = number->ending();
    // The number stores this callback itself, so it captures the number weakly; a strong pointer
    // would keep the number alive for good.
    if (!finish)
        finish = std::make_shared<const runtime::Function>([weak = std::weak_ptr<NumTxt>(number)] {
            auto done = weak.lock();
            if (!done) return;
            done->reset();
            done->removeFromParent(false);
            common::ObjectPool::ObjectPool::disposeObject(done);
        });
    // With no juggler nothing would ever finish the number, so it goes straight back to the pool.
    if (!juggler()) {
        (*finish)(runtime::Array{});
        return;
    }
    // At high speed a single tween replaces the three below: the number rises from y 100 to -10
    // while it fades in. At speed 5 that takes 0.12 s.
    if (m > 4) {
        number->setY(100);
        auto rise = Tween::fromPool(number, 0.6 / m);
        rise->setTransition(Transitions::EASE_OUT_IN);
        rise->fadeTo(1);
        rise->moveTo(x, -10);
        rise->setSharedOnComplete(finish);
        juggler()->addPooled(rise);
        return;
    }
    number->setY(40);
    // Measured before any scaling, as the target places below are worked out from the unscaled
    // size.
    const double w = number->width(), h = number->height();
    auto pop = Tween::fromPool(number, 0.1 / m);
    pop->scaleTo(1.4);
    // Half of the growth is taken off so the number swells about its middle. With w 50, h 20 and
    // scale 1.4 it moves to x - 10 and 36, at 1.2 to x - 5 and 38, and it vanishes at its middle,
    // x + 25 and 50.
    pop->moveTo(x + (1.4 - 1) * w / -2, 40 + (1.4 - 1) * h / -2);
    pop->fadeTo(1);
    auto settle = Tween::fromPool(number, 0.1 / m);
    // The two waits are not divided by the speed: at speed 1 the number lasts 0.5 + 0.4 = 0.9 s,
    // at speed 2 still 0.25 + 0.4 = 0.65 s.
    settle->setDelay(0.1);
    settle->scaleTo(1.2);
    settle->moveTo(x + (1.2 - 1) * w / -2, 40 + (1.2 - 1) * h / -2);
    settle->fadeTo(1);
    auto vanish = Tween::fromPool(number, 0.3 / m);
    vanish->setDelay(0.3);
    vanish->fadeTo(0);
    vanish->scaleTo(0);
    vanish->moveTo(x + w / 2, 40 + h / 2);
    // Only the last tween returns the number to the pool; earlier in the chain it would go back
    // while still being moved.
    vanish->setSharedOnComplete(finish);
    pop->setNextTween(settle);
    settle->setNextTween(vanish);
    number->setVisible(true);
    juggler()->addPooled(pop);
}

}  // namespace GameBase::MinorFight::view
