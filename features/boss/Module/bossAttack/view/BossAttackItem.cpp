/*
 * Fills one list cell from a boss record and keeps its countdown current. The constructor stores
 * the record and names the layout; onInitView does the first fill and starts the tick, and
 * UpdateData swaps the record and fills the cell again. updateViewInfo settles the state behind
 * the button's label and touchability, while advanceTime changes nothing but the timer text, so
 * the state holds until the next fill.
 */
#include "features/boss/Module/bossAttack/view/BossAttackItem.h"

#include <cmath>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::bossAttack::view {

using Config::LanguageConfig;
using GameBase::TimeMgr::TimeUtil;
using model::BossAttackManager;

BossAttackItem::BossAttackItem(std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node> vo)
    : _vo(std::move(vo)), mTick([this](double s) { advanceTime(s); }) {
    _canSplit = false;
    setUiRPath(LAYOUT);
}

BossAttackItem::~BossAttackItem() = default;

void BossAttackItem::onInitView() {
    for (const char* name : {"_L_label_faxianzhe", "_L_label_zdhhs"})
        if (auto* field = t(name)) field->setFontName("Verdana");
    setText("_L_label_zhandouli", LanguageConfig::Get(TEXT_POWER));
    bindTouchEvent(FIGHT_BUTTON, [this] { _L_btn_zdbtnTouchHandler(); });
    updateViewInfo();
    mTick.start();
}

void BossAttackItem::UpdateData(std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node> record) {
    _vo = std::move(record);
    updateViewInfo();
}

// Power is tested first, so a boss at 0 power counts as Beaten even after its leave time. With the
// clock still NaN, before() is false and a boss with power left is Fight.
BossAttackItem::State BossAttackItem::stateOf(const Socket::bossAttackCmd::SCMD2207Node& vo, double now) {
    if (vo.c_power <= 0) return State::Beaten;
    return BossAttackManager::before(vo.e_time, now) ? State::Gone : State::Fight;
}

void BossAttackItem::updateViewInfo() {
    // A record can be set before the skin exists; onInitView then does the fill that is skipped
    // here.
    if (!skin() || !_vo) return;
    const auto& vo = *_vo;
    setText("_L_label_zongxuezhi", std::to_string(vo.c_power) + "/" + std::to_string(vo.d_totalPower));
    const std::string beaten = vo.i_ksName.value_or("");
    setText("_L_label_zdhhs",
            LanguageConfig::Get(TEXT_BEATEN_BY) + (beaten.empty() ? LanguageConfig::Get(TEXT_NOBODY) : beaten));
    setText("_L_label_faxianzhe", LanguageConfig::Get(TEXT_FOUND_BY) + vo.g_discoverName.value_or(""));
    setText(TIMER, TimeUtil::getTimeStr(vo.e_time, 1, 0) + LanguageConfig::Get(TEXT_LEAVES));
    // The tick counts 0 for a boss that is gone and 1 or more for one still here, so -1 matches
    // neither and the next frame writes the timer afresh.
    mShownLeft = -1;
    if (auto group = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonsterGroup(vo.b_mgId)) {
        setText("_L_label_bossname", group->name);
        setText("_L_label_bosslv", "Lv." + std::to_string(group->lev));
        loadSingleAndFill("_L_icon_bossicon", HEAD_FOLDER + std::to_string(group->resId) + ".png");
    }
    const bool special = GameBase::MinorFight::model::wireInt(vo.j_bosstype) == SPECIAL_BOSS;
    if (auto* mark = find<::common::uiComponents::BitmapEx>("_N_teshuboss2")) {
        if (special) mark->autoSearchTexture(SPECIAL_MARK, SPECIAL_ATLAS);
        mark->setVisible(special);
    }
    _state = stateOf(vo, BossAttackManager::now());
    setVisible({TIMER}, _state == State::Fight);
    // State starts at 1, so index 0 is only a filler: Beaten, which is 2, picks TEXT_BEATEN. A new
    // state needs its entry here at the same index.
    static constexpr int32_t LABELS[] = {0, TEXT_FIGHT, TEXT_BEATEN, TEXT_GONE};
    setText(FIGHT_BUTTON, LanguageConfig::Get(LABELS[static_cast<int>(_state)]));
    if (auto* button = getChildDeeply(FIGHT_BUTTON)) button->setTouchable(_state == State::Fight);
}

// With e_time 100 and the clock at 98500 ms, 1.5 seconds remain and the count is 2; at exactly
// 100000 ms it is 1, and just after that the boss is gone.
void BossAttackItem::advanceTime(double) {
    if (!skin() || !_vo) return;
    const double now = BossAttackManager::now();
    if (BossAttackManager::before(_vo->e_time, now)) {
        // The timer is blanked once; later frames see the 0 and return.
        if (mShownLeft == 0) return;
        mShownLeft = 0;
        setText(TIMER, "");
        return;
    }
    // Whole seconds left, plus one so that a countdown at 0 still differs from "gone".
    const auto left = static_cast<int64_t>(std::floor(static_cast<double>(_vo->e_time) - now / 1000.0)) + 1;
    if (left == mShownLeft) return;
    mShownLeft = left;
    setText(TIMER, TimeUtil::getTimeStr(_vo->e_time, 1, 0) + LanguageConfig::Get(TEXT_LEAVES_TICK));
}

void BossAttackItem::_L_btn_zdbtnTouchHandler() {
    // The state is the one found at the last fill, not a new look at the clock.
    if (!_vo || _state != State::Fight) return;
    control::BossAttackController::getInstance()->sendFightRequest(_vo->a_bossId);
}

void BossAttackItem::dispose() {
    // The step captures this view, so it is stopped before the base class takes the view apart.
    mTick.stop();
    ModuleBaseView::dispose();
}

}  // namespace Module::bossAttack::view
