// The hand battle's skill choice: the skill bar with five slots per hero, one
// choice per living hero and turn by a short tap or by the automatic mode, the
// skill's description on a hold, and the battle layout the scene takes while a
// battle plays.
#include <algorithm>

#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorSceneControllerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneTalentAsks.h"
#include "battle/GameBase/MinorFight/view/OverlayParts.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace GameBase::MinorFight::view {

using common::Display::EffectMovie;
using common::uiComponents::utils::FilterUtils;
using engine::display::DisplayObject;
using engine::display::Sprite;
using model::BattleConditionMgr;
using overlay::juggler;
using overlay::share;

namespace {

// Skin parts may be null here, so a missing part is skipped instead of stopping the layout.
void moveY(DisplayObject* object, double y) {
    if (object) object->setY(y);
}

}  // namespace

// The timer id is not kept, so a step scheduled here cannot be cancelled on its own. Callers in
// the skill choice therefore capture _offerSerial and compare it when the callback runs.
void MinorScene::later(double ms, std::function<void()> fn) {
    runtime::setTimeout(mBattleLife.bind(std::move(fn)), ms);
}

// The controller's answer wins; _ownAutoHand counts only while the controller gives no value.
// changeAuto follows the same split when it writes.
bool MinorScene::isAutoHand() const {
    return ::common::Seams::Seam<MinorSceneControllerAsks>::ask().autoHand().value_or(_ownAutoHand);
}

// The state is read from the skin: full means that the glow part exists and is visible. Without
// that part the answer is false.
bool MinorScene::angerFull() const {
    auto* glow = q("_N_bitmapex_max");
    return glow && glow->visible();
}

// With cd below 1 a slot is open, except BIG_SLOT once a hero of this round has taken it. With cd
// 1 or more just AOYI_SLOT can open, and then needs full anger and no earlier choice of it. So cd
// 2 closes slot BIG_SLOT or any ordinary slot.
bool MinorScene::slotAvailable(int32_t slot, int32_t cd) const {
    if (cd < 1) return !(slot == BIG_SLOT && _hasSelectBig);
    return slot == AOYI_SLOT && angerFull() && !_hasSelectAoyi;
}

// The order matters: _mercYOffect must be set before enterFight, which adds it to the heroes'
// positions, and the heroes must stand in place before select_cmd, whose arrow is placed from the
// hero item's x and y.
void MinorScene::showSkillItem() {
    _mercYOffect = HAND_OFFSET;
    enterFight();
    for (int i = 1; i <= 5; ++i) moveY(_skillItemArray[i], _handPos);
    moveY(_jnBtn, _handPos + 5);
    moveY(_ayBtn, _handPos + 5);
    moveY(_autoBtn, _handPos);
    moveY(_skillBg, _handPos - 9);
    PlayEffect3();
    select_cmd();
}

// Opens a new round of choices. The two flags span all heroes of the round, so they are reset here
// and not per hero. _isInSelect must be true before startSelect, which otherwise ends without
// sending when no living hero is found.
void MinorScene::select_cmd() {
    _isInSelect = true;
    _hasSelectAoyi = false;
    _hasSelectBig = false;
    _myArr = BattleConditionMgr::getIntance().getMyYLConditions();
    _curSeq = 0;
    _cmdArr.clear();
    if (_skillInfoTab) _skillInfoTab->setVisible(false);
    startSelect();
}

// Offers the hero at _curSeq or, past the last one, sends the collected choices. It skips null and
// dead entries but does not step past the hero it offers; touchSkill and autoSelect do that.
// Calling it again before a choice thus offers the same hero. With hp 0, 120, 50 it stops at index
// 1, then 2, then sends at 3.
void MinorScene::startSelect() {
    // A new offer: whatever an earlier one scheduled no longer counts.
    ++_offerSerial;
    _offerChosen = false;
    while (_curSeq < _myArr.size() && (!_myArr[_curSeq] || _myArr[_curSeq]->hp < 1)) ++_curSeq;
    if (_curSeq < _myArr.size()) {
        const auto& hero = _myArr[_curSeq];
        // A hero without an item on the scene gets no arrow but is still offered its skills.
        if (auto it = _mercItemDic.find(hero->battleId); it != _mercItemDic.end()) PlayEffect2(it->second);
        setSkillArr(hero);
        return;
    }
    // Clearing the flag before sending lets a round hand over its commands once; a further call
    // past the end returns here.
    if (!_isInSelect) return;
    _isInSelect = false;
    OnCircleEffEnd2();
    moveY(_jt, HIDDEN_Y);
    ::common::Seams::Seam<MinorSceneControllerAsks>::ask().setCmd(_cmdArr);
}

// Fills the bar for one hero and, in automatic mode, schedules its choice. Slots count from 1
// while _curSkills counts from 0, hence the slot - 1. A null skill list is treated as empty, which
// blanks all five slots.
void MinorScene::setSkillArr(const std::shared_ptr<model::BattleCondition>& hero) {
    _curMercId = hero->battleId;
    _curSkills = hero->skills ? *hero->skills : std::vector<int32_t>{};
    std::vector<int32_t> available;
    auto& skills = *SkillMgr::Model::SkillMgr::GetInstance();
    auto& battle = BattleConditionMgr::getIntance();
    for (int32_t slot = 1; slot <= 5; ++slot) {
        auto* item = _skillItemArray[slot];
        auto* cd = item ? t("_cd", item) : nullptr;
        auto* icon = item ? q("_icon", item) : nullptr;
        // A hero with three skills leaves slots 4 and 5 blank, so nothing of the previous hero
        // stays visible there.
        if (slot > static_cast<int32_t>(_curSkills.size())) {
            if (cd) cd->setText("");
            if (icon) icon->setVisible(false);
            continue;
        }
        if (cd) cd->setColor(0xFF0000);
        auto row = skills.getSkillMainVo(_curSkills[slot - 1]);
        if (!row) {
            if (icon) {
                icon->setVisible(false);
                FilterUtils::clearFilter(icon);
            }
            if (cd) cd->setText("");
            continue;
        }
        if (icon) {
            icon->setVisible(true);
            loadSingleAndFill(share(icon), SKILL_ICON_DIR + std::to_string(row->icon) + ".png");
        }
        const int32_t turns = battle.getSkillCD(hero->battleId, slot);
        if (slotAvailable(slot, turns)) {
            available.push_back(_curSkills[slot - 1]);
            // Overwritten at each open slot, so after the loop it names the same slot as
            // available.back(), and autoSelect plays its effect on the skill it chose.
            _effectPos = slot;
            if (cd) cd->setText("");
            if (icon) FilterUtils::clearFilter(icon);
        } else {
            // A closed slot with turns below 1 can only be BIG_SLOT already taken this round, so
            // it gets the mark. A cooling AOYI_SLOT stays without a number, and others show the
            // turns left, such as "2".
            if (cd) cd->setText(turns < 1 ? NO_BIG_MARK : slot == AOYI_SLOT ? "" : std::to_string(turns));
            if (icon) FilterUtils::setGray(icon, false);
        }
    }
    if (!isAutoHand()) return;
    // The highest open slot wins: with slots 1, 2 and 4 open, the skill in slot 4 is taken. With
    // none open the id is 0, and autoSelect still records an entry for the hero.
    _autoSkillID = available.empty() ? 0 : available.back();
    // The serial is copied at scheduling time. If the hero is offered again or the mode is
    // switched off before the delay ends, this callback does nothing.
    later(AUTO_CHOOSE_MS, [this, serial = _offerSerial] {
        if (serial == _offerSerial && isAutoHand()) autoSelect();
    });
}

// A press starts the hold counter and loads the description; the release decides whether it was a
// tap that chooses or a hold that only read. In automatic mode, or outside a selection, touches
// are ignored.
void MinorScene::touchSkill(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* slot = event ? dynamic_cast<Sprite*>(event->currentTarget()) : nullptr;
    if (!touchEvent || !slot || !_isInSelect || isAutoHand()) return;
    engine::events::Touch* touch = touchEvent->getTouch(this);
    // The slot number is the seventh character of the name, so shorter names are refused before
    // index 6 is read. The character '3' gives 3; results outside 1 to 5 are dropped.
    if (!touch || slot->name().size() < 7) return;
    const int32_t number = slot->name()[6] - '0';
    if (number < 1 || number > 5) return;
    const bool hasSkill = number <= static_cast<int32_t>(_curSkills.size());
    const int32_t skillId = hasSkill ? _curSkills[number - 1] : 0;
    if (touch->phase() == engine::events::TouchPhase::BEGAN) {
        PlayEffect(slot);
        // Must be reset before addTouchCounter, which already counts once during the press itself.
        _touchCounter = 0;
        _touchSlot = number;
        if (hasSkill) {
            updateSkillInfo(skillId);
            _isTouch = true;
            addTouchCounter();
        }
    } else if (touch->phase() == engine::events::TouchPhase::ENDED) {
        _isTouch = false;
        // Stops the pending tick, so the description cannot open after the finger has left.
        runtime::clearTimeout(timeID);
        if (_skillInfoTab) _skillInfoTab->setVisible(false);
        // A counter at MaxTouch means the hold was long enough to open the description, so this
        // release chooses nothing.
        if (_touchCounter >= MaxTouch || !hasSkill || _offerChosen) return;
        // The cooldown and the round's flags are checked again here, because a greyed slot still
        // receives touches.
        const int32_t turns = BattleConditionMgr::getIntance().getSkillCD(_curMercId, number);
        if (!slotAvailable(number, turns)) return;
        auto choice = std::make_shared<Choice>();
        choice->a_role_id = _curMercId;
        choice->b_skill = skillId;
        _cmdArr.push_back(choice);
        // These flags close the slot for the heroes that follow in the same round.
        if (number == BIG_SLOT) _hasSelectBig = true;
        if (number == AOYI_SLOT) _hasSelectAoyi = true;
        // A second tap before the next hero is offered chooses nothing.
        _offerChosen = true;
        // Step past this hero now, so that any startSelect from here on, whether from this timer
        // or from setAuto, offers the next one. If setAuto comes first, the raised serial voids
        // the timer.
        ++_curSeq;
        later(TAP_NEXT_MS, [this, serial = _offerSerial] {
            if (serial == _offerSerial) startSelect();
        });
    }
}

// Counts calls while the finger is down and schedules itself again. The press makes the first call
// at once, so the description opens after MaxTouch - 1 further ticks. Clearing the old timer first
// keeps one tick chain running.
void MinorScene::addTouchCounter() {
    runtime::clearTimeout(timeID);
    timeID = 0;
    ++_touchCounter;
    if (!_isTouch) return;
    if (_touchCounter == MaxTouch && _skillInfoTab) _skillInfoTab->setVisible(true);
    timeID = runtime::setTimeout(mBattleLife.bind([this] { addTouchCounter(); }), HOLD_TICK_MS);
}

// Combines the skill's own row with the current hero's skill level and talent. It relies on
// _curMercId from setSkillArr, and leaves the panel as it was if the row or the panel is missing.
void MinorScene::updateSkillInfo(int32_t skillId) {
    auto row = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(skillId);
    auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(_skillInfoTab);
    if (!row || !panel) return;
    if (auto* icon = q("_icon", panel))
        loadSingleAndFill(share(icon), SKILL_ICON_DIR + std::to_string(row->icon) + ".png");
    if (auto* name = t("_N_label_name", panel)) {
        name->setText(row->skillName);
        name->setColor(common::Consts::Color::StarColor(row->quality));
    }
    // Stays 0 when the hero has no stats or the skill is not among them; the talent is then asked
    // for with level 0.
    int32_t level = 0;
    if (auto stats = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(
            static_cast<Module::YingLingNew::Start::model::YLStartManager::MercId>(_curMercId))) {
        for (const auto& entry : stats->p_skills_level)
            if (entry && model::wireInt(entry->a_skillId) == skillId) {
                level = model::wireInt(entry->b_level);
                break;
            }
    }
    const auto talent = ::common::Seams::Seam<MinorSceneTalentAsks>::ask().talentRow(skillId, level);
    // The talent's turns count only from 1 up, while its text replaces the row's whenever a talent
    // exists. With talent turn 0 and row turn 3 the panel shows 3 beside the talent's text.
    const int32_t turns = talent && talent->turn >= 1 ? talent->turn : row->turn;
    if (auto* label = t("_N_label_huihe", panel))
        label->setText(Config::LanguageConfig::Get(TURNS_TEXT) + std::to_string(turns));
    if (auto* label = t("_N_label_miaoshu", panel)) label->setText(talent ? talent->turn_des : row->turn_des);
}

// Runs from the timer set in setSkillArr and does the same bookkeeping as a tap. The guard keeps a
// hero from getting a second entry.
void MinorScene::autoSelect() {
    if (_offerChosen || !_isInSelect) return;
    auto choice = std::make_shared<Choice>();
    choice->a_role_id = _curMercId;
    choice->b_skill = _autoSkillID;
    _cmdArr.push_back(choice);
    // The id is turned back into a slot through its first place in the hero's list; index BIG_SLOT
    // - 1 is BIG_SLOT. An id not in the list leaves the flag alone.
    auto first = std::find(_curSkills.begin(), _curSkills.end(), _autoSkillID);
    if (first != _curSkills.end() && first - _curSkills.begin() == BIG_SLOT - 1) _hasSelectBig = true;
    _offerChosen = true;
    ++_curSeq;
    if (_effectPos >= 1 && _effectPos <= 5) PlayEffect(_skillItemArray[_effectPos]);
    later(AUTO_NEXT_MS, [this, serial = _offerSerial] {
        if (serial == _offerSerial) startSelect();
    });
}

// Applies the mode that is now in force. Offering again raises the serial, so older timers lapse;
// a hero already chosen for is not repeated, since _curSeq has moved on.
void MinorScene::setAuto() {
    const bool on = isAutoHand();
    if (auto* button = dynamic_cast<common::uiComponents::BitmapEx*>(_autoBtn))
        button->autoSearchTexture(on ? "bn_sd" : "bn_zd", ATLAS);
    // The hero on offer is offered again, so that the automatic mode chooses for it.
    if (on && _isInSelect) startSelect();
}

// Flips whichever source isAutoHand reads, so that setAuto sees the new value at once.
void MinorScene::changeAuto() {
    auto& controller = ::common::Seams::Seam<MinorSceneControllerAsks>::ask();
    if (const auto on = controller.autoHand())
        controller.setAutoHand(!*on);
    else
        _ownAutoHand = !_ownAutoHand;
    setAuto();
}

// ---- battle layout ----

void MinorScene::enterFight() {
    // Tells exitFight that there are recorded positions to go back to.
    _hasItemPos = true;
    for (const auto& [id, item] : _mercItemDic) {
        if (!item || !item->visible()) continue;
        // Y starts from the fixed row X1 or X2, not from the item's current y, so entering again
        // does not add the offset twice.
        const double y = (item->name() == "_N_mc_mercItem6" ? X2 : X1) + _mercYOffect;
        _itemPosDic[id] = runtime::Point(item->x(), y);
    }
    moveY(_myAuraBg, 694 + _mercYOffect);
    moveY(_myAuraText, 717 + _mercYOffect);
    for (int i = 1; i <= MAX_AURAS; ++i) moveY(_myAuraArr[i], 698 + _mercYOffect);
    // Monsters are recorded where they stand and get no offset.
    for (const auto& [id, item] : _monsterItemDic)
        if (item && item->visible()) _itemPosDic[id] = runtime::Point(item->x(), item->y());
    for (const auto& [id, item] : _mercItemDic) {
        if (!item || !item->visible()) continue;
        const auto& at = _itemPosDic[id];
        item->setX(at.x);
        item->setY(at.y);
    }
}

// Items displaced during the fight first return to their recorded places; hideSkillItem then takes
// the offset off the heroes. Without recorded positions just the frame effect and the shown levels
// are cleared.
void MinorScene::exitFight() {
    OnCircleEffEnd3();
    mShownLevels.clear();
    if (!_hasItemPos) return;
    for (const auto* dic : {&_mercItemDic, &_monsterItemDic})
        for (const auto& [id, item] : *dic) {
            auto at = _itemPosDic.find(id);
            if (!item || !item->visible() || at == _itemPosDic.end()) continue;
            item->setX(at->second.x);
            item->setY(at->second.y);
        }
    hideSkillItem();
}

// Recorded hero positions include the offset, so it is subtracted here: a hero recorded at X1 +
// _mercYOffect returns to X1.
void MinorScene::hideSkillItem() {
    for (const auto& [id, item] : _mercItemDic) {
        auto at = _itemPosDic.find(id);
        if (!item || !item->visible() || at == _itemPosDic.end()) continue;
        item->setX(at->second.x);
        item->setY(at->second.y - _mercYOffect);
    }
    // Must follow the loop above, which still needs the old offset.
    _mercYOffect = 0;
    for (int i = 1; i <= 5; ++i) moveY(_skillItemArray[i], HIDDEN_Y);
    for (auto* part : {_jnBtn, _ayBtn, _skillBg}) moveY(part, HIDDEN_Y);
    moveY(_autoBtn, HIDDEN_Y);
}

// ---- guiding effects ----

namespace {

// Only prepares the effect; the caller sets its place, adds it to a parent and starts it. It is
// not touchable, so it does not take touches meant for what lies beneath.
std::shared_ptr<EffectMovie> guideEffect(int32_t fps, double scale, bool centred) {
    auto effect = std::make_shared<EffectMovie>("", scale);
    effect->setFrameRate(fps);
    effect->setTouchable(false);
    effect->IsCenterPivot = centred;
    return effect;
}

// The field is emptied first, so a nested call finds nothing left to dispose of. The effect is
// detached only if it still hangs on the expected parent, and is disposed of in either case.
void dropEffect(std::shared_ptr<EffectMovie>& effect, const DisplayObject* parent) {
    auto old = std::move(effect);
    if (!old) return;
    old->removeEventListeners(EffectMovie::EVENT_COMPLETE);
    if (parent && old->parent() == parent) old->removeFromParent(false);
    old->dispose();
}

}  // namespace

// A new press replaces the effect of the last one, so at most one is held. With a slot at 200, 600
// it is placed at 181, 581.
void MinorScene::PlayEffect(DisplayObject* target) {
    OnCircleEffEnd();
    auto layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (!target || !layer) return;
    _CircleEff = guideEffect(21, 1, true);
    mBattleLife += _CircleEff->addEventListener(EffectMovie::EVENT_COMPLETE,
                                                engine::events::EventListener(this, &MinorScene::OnCircleEffEnd));
    _CircleEff->setX(target->x() - 19);
    _CircleEff->setY(target->y() - 19);
    layer->addChild(_CircleEff);
    _CircleEff->ResetAndPlay(CLICK_EFFECT, 0, false, 1);
}

// Marks the hero on offer. The previous arrow is dropped even when there is no new target. An item
// at 100, 300 puts it at 110, 220.
void MinorScene::PlayEffect2(DisplayObject* target) {
    OnCircleEffEnd2();
    auto layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (!target || !layer) return;
    _CircleEff2 = guideEffect(21, 1, true);
    mBattleLife += _CircleEff2->addEventListener(EffectMovie::EVENT_COMPLETE,
                                                 engine::events::EventListener(this, &MinorScene::OnCircleEffEnd2));
    _CircleEff2->setX(target->x() + 10);
    _CircleEff2->setY(target->y() - 80);
    layer->addChild(_CircleEff2);
    _CircleEff2->ResetAndPlay(ARROW_EFFECT, 0, true, 1);
}

// _IsPlaying lets the frame run on when showSkillItem is called again, instead of restarting it.
void MinorScene::PlayEffect3() {
    if (_IsPlaying || !_skin) return;
    dropEffect(_CircleEff3, _skin.get());
    auto* bg = q("_N_canvas_skill_bg");
    _CircleEff3 = guideEffect(10, 2, false);
    mBattleLife += _CircleEff3->addEventListener(EffectMovie::EVENT_COMPLETE,
                                                 engine::events::EventListener(this, &MinorScene::OnCircleEffEnd3));
    // Index + 1 puts the frame directly above the background and below the parts that already lay
    // over it. Without that background it goes on top of the skin.
    if (bg && bg->parent() == _skin.get()) {
        _skin->addChildAt(_CircleEff3, _skin->getChildIndex(bg) + 1);
        _CircleEff3->setX(bg->x());
        _CircleEff3->setY(bg->y() - 29);
    } else {
        _skin->addChild(_CircleEff3);
    }
    _IsPlaying = true;
    _CircleEff3->ResetAndPlay(FRAME_EFFECT, 0, true, 1);
}

void MinorScene::OnCircleEffEnd(engine::events::Event*) {
    dropEffect(_CircleEff, GameBase::LayerMgr::LayerMgr::TipsLayer.get());
}

void MinorScene::OnCircleEffEnd2(engine::events::Event*) {
    dropEffect(_CircleEff2, GameBase::LayerMgr::LayerMgr::TipsLayer.get());
}

// The flag must be cleared along with the effect, or PlayEffect3 would return early the next time
// the bar is shown.
void MinorScene::OnCircleEffEnd3(engine::events::Event*) {
    _IsPlaying = false;
    dropEffect(_CircleEff3, _skin.get());
}

// The loop holds the addresses of the fields, so moving out of them empties the members
// themselves, and a second call finds nothing to remove.
void MinorScene::removeAoyiName() {
    for (auto* part : {&_aoyiNameImg, &_aoyiNameBgLineUp, &_aoyiNameBgLineDown}) {
        auto old = std::move(*part);
        if (!old) continue;
        old->removeFromParent(false);
        old->destory();
    }
}

}  // namespace GameBase::MinorFight::view
