/*
 * Presents one SCMD2201 record and counts down two server moments in a single per-frame step: the
 * boss's leaving and the end of the cool-down. The record and the skin may come in either order,
 * because setInfo stores the record and fills only when there is a skin, and onInitView passes the
 * stored record through it again. The constructor starts the atlas load, and its outcome sets the
 * layout. Cool-down notifications arrive from onInitView until dispose.
 */
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"

#include <algorithm>
#include <cmath>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Event.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/event/BossAttackEvent.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bossAttack/view/BossAttackItem.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::bossAttack::view {

using Config::LanguageConfig;
using GameBase::TimeMgr::TimeUtil;
using model::BossAttackManager;

namespace {

// Whole seconds to a server moment, 0 once it has passed; a frame compares it
// with the shown one and builds a text only on a change.
int64_t secondsLeft(int32_t end, double now) {
    // Written as a negated "greater than" so that a NaN clock also returns 0 and never reaches the
    // integer cast. With end 50, a clock at 48200 ms gives floor(1.8) + 1 = 2, and one at 50000 ms
    // gives 0.
    if (!(static_cast<double>(end) * 1000.0 > now)) return 0;
    return static_cast<int64_t>(std::floor(static_cast<double>(end) - now / 1000.0)) + 1;
}

}  // namespace

BossTriggerView::BossTriggerView() : mTick([this](double s) { advanceTime(s); }) { loadAtlas(); }

// Without its atlas the view still opens, with its pictures missing.
void BossTriggerView::loadAtlas() {
    // Listens before the load is started. The uiRPath() checks here and in the success callback
    // let the first outcome set the layout and make the other do nothing.
    mAtlas += addEventListener(
        TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
            if (skin() || uiRPath()) return;
            GameBase::Log::controller::SLOG::WARN("[BossTriggerView] atlas not loaded: " + e->data().toString());
            setUiRPath(LAYOUT);
        }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mAtlas.bind([this] {
        if (!uiRPath()) setUiRPath(LAYOUT);
    }));
}

BossTriggerView::~BossTriggerView() = default;

void BossTriggerView::onInitView() {
    _bg = getChildDeeply("_N_canvas_bottom_32");
    // Assigns the member to itself, which changes nothing, but now that the skin exists it fills
    // in a record set earlier. A null record skips the fill.
    setInfo(_info);
    mBus += ::common::Events::GameDispatcher::addNotify(event::BossAttackEvent::BOSS_ATTACK_CD_CHANGE,
                                                        runtime::Listener([this] { handleCdChange(); }));
    bindTouchEvent(
        "_L_btn_btn1", [this] { _L_btn_btn1TouchHandler(); }, "_L_btn_fqtx", [this] { _L_btn_fqtxTouchHandler(); },
        "_L_btn_rtym", [this] { _L_btn_rtymTouchHandler(); });
    setText("_N_label_boss_1", LanguageConfig::Get(TEXT_CAPTION));
    setText("_L_btn_fqtx", LanguageConfig::Get(TEXT_FIGHT));
    setText("_L_btn_rtym", LanguageConfig::Get(TEXT_BACK));
    // The notification tells only of later changes, so the present cool-down is applied once by
    // hand.
    handleCdChange();
    mTick.start();
}

// A null record leaves the labels as they were, but the next frame counts 0 seconds for the boss
// and blanks its timer.
void BossTriggerView::setInfo(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& value) {
    _info = value;
    if (skin() && _info) fill();
}

// A total of 0 or less returns before the division. The clamp holds odd values inside the bar: 150
// of 100 gives 1, and a negative power gives 0.
double BossTriggerView::powerShare(int32_t power, int32_t total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<double>(power) / static_cast<double>(total), 0.0, 1.0);
}

// Needs both the skin and a record; setInfo checks them before calling.
void BossTriggerView::fill() {
    const auto& info = *_info;
    if (_bg) loadSingleAndFill("_N_canvas_bottom_32", BACKGROUND);
    setText("_L_label_bosszl",
            LanguageConfig::Get(TEXT_POWER) + std::to_string(info.d_power) + "/" + std::to_string(info.e_totalPower));
    if (auto* bar = getChildDeeply(POWER_BAR)) {
        const double share = powerShare(info.d_power, info.e_totalPower);
        // An empty bar is hidden: a picture scaled to nothing would answer touches anywhere.
        bar->setVisible(share > 0);
        // The width is set from the full width each time, not from the current one, so repeated
        // fills don't shrink the bar: a power of 90 out of 120 gives 0.75 x 270 = 202.5.
        if (share > 0) bar->setWidth(share * POWER_BAR_WIDTH);
    }
    if (auto group =
            GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonsterGroup(info.b_monsterGroupId)) {
        setText("_L_label_bossname", group->name);
        setText("_L_label_lv", "Level." + std::to_string(group->lev));
        loadSingleAndFill("_L_icon_bossicon", BossAttackItem::HEAD_FOLDER + std::to_string(group->resId) + ".png");
    }
    const bool special = GameBase::MinorFight::model::wireInt(info.f_bosstype) == BossAttackItem::SPECIAL_BOSS;
    if (auto* mark = find<::common::uiComponents::BitmapEx>("_N_teshuboss")) {
        if (special) mark->autoSearchTexture(BossAttackItem::SPECIAL_MARK, BossAttackItem::SPECIAL_ATLAS);
        mark->setVisible(special);
    }
    // secondsLeft never returns a negative number, so the next frame rewrites the boss timer for
    // the new record, even if its count equals the old one.
    mShownBoss = -1;
}

void BossTriggerView::advanceTime(double) {
    if (!skin()) return;
    const double now = BossAttackManager::now();
    // Without a record the count is 0, so the text below reads _info only when it is set.
    const int64_t boss = _info ? secondsLeft(_info->c_time, now) : 0;
    if (boss != mShownBoss) {
        mShownBoss = boss;
        setText(BOSS_TIMER,
                boss > 0 ? TimeUtil::getTimeStr(_info->c_time, 0, 0) + LanguageConfig::Get(TEXT_LEAVES) : "");
    }
    const int32_t cd = BossAttackManager::getInstance()->cd();
    const int64_t cdLeft = secondsLeft(cd, now);
    // Compared apart from the boss timer, since the two moments need not change their second in
    // the same frame.
    if (cdLeft != mShownCd) {
        mShownCd = cdLeft;
        setText(CD_TIMER, cdLeft > 0 ? TimeUtil::getTimeStr(cd, 0, 0) : CD_OVER);
    }
}

void BossTriggerView::handleCdChange() {
    if (!skin()) return;
    // Out of the cool-down the caption would stand alone over nothing.
    setVisible({"_L_btn_btn1", "_L_canvas_dk1", CD_CAPTION, CD_TIMER}, BossAttackManager::getInstance()->inCd());
    // Forces the next frame to write the cool-down text after the end moment has changed.
    mShownCd = -1;
}

void BossTriggerView::_L_btn_btn1TouchHandler() { control::BossAttackController::getInstance()->clearCD(); }

void BossTriggerView::_L_btn_fqtxTouchHandler() {
    // The host leaves its boss mode before the battle starts.
    const auto info = _info;
    // The host may dispose this view while handling RETURN, so the record is held in a local and
    // no member is read after the dispatch.
    dispatchEventWith(RETURN);
    if (info) control::BossAttackController::getInstance()->sendFightRequest(info->a_bossId);
}

void BossTriggerView::_L_btn_rtymTouchHandler() { dispatchEventWith(RETURN); }

void BossTriggerView::dispose() {
    // Ends everything that could call back into this view before the base class is disposed.
    mTick.stop();
    mAtlas.clear();
    mBus.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::bossAttack::view
