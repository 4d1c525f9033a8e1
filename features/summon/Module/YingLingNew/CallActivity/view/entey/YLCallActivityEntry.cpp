/*
 * Runs the summon event's entry: a countdown, a reward badge and a button that opens the event
 * page. Building the layout also activates the entry, which reads the end moment and the badge
 * state from the manager and starts a frame callback for the countdown. The badge is worked out at
 * activation, not on each frame. Deactivating stops the callback, and a later activation reads
 * everything afresh.
 */
#include "features/summon/Module/YingLingNew/CallActivity/view/entey/YLCallActivityEntry.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/CallPage.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::CallActivity::view::entey {

using model::YLCallActivityManager;

YLCallActivityEntry::YLCallActivityEntry()
    : m_countdown([this](const std::string& text) {
          if (m_time_txt) m_time_txt->setTxt(text);
      }) {
    // The callback must exist before the layout path is set: a layout already loaded is built
    // inside that call, and onInitView goes on to register the callback through onActive.
    mTimer = common::Time::TimerManage::Callback([this] { onTimer(); });
    _atlasName = ATLAS;
    setVisible(false);
    setUiRPath(LAYOUT);
}

YLCallActivityEntry::~YLCallActivityEntry() { mTick.cancel(); }

// True when at least one of the activities 48, 49 and 50 is running; other ids do not count.
bool YLCallActivityEntry::eventRunning() {
    const auto running = Module::Welfare::module::WelfareManager::getInstance()->activeIdList();
    return std::any_of(running.begin(), running.end(), [](int32_t id) {
        return id == YLCallActivityManager::ACTIVITY_ID_PURPLE || id == YLCallActivityManager::ACTIVITY_ID_TIMES ||
               id == YLCallActivityManager::ACTIVITY_ID_STAR_NUMS;
    });
}

void YLCallActivityEntry::onInitView() {
    m_time_txt = CallPage::labelOver(t("_N_lbl_rk_time"));
    m_label_txt = CallPage::labelOver(t("_N_lbl_rk_sysj"));
    m_rewardNum_txt = CallPage::labelOver(t("_N_lbl_rk_nb"));
    m_num_bg = q("_N_cav_rk_tishi");
    if (m_label_txt) m_label_txt->setTxt(Config::LanguageConfig::Get(TEXT_CAPTION));
    setText(BUTTON, Config::LanguageConfig::Get(TEXT_BUTTON));
    if (auto* frame = q("_N_bt9_rkframe")) frame->setVisible(true);
    // Must be set before onActive below, or showRewardNums would return without setting the badge.
    m_hasInit = true;
    if (auto* button = q(BUTTON)) mTap = engine::events::onTap(*button, [this] { onTouchHandle(); });
    // Ticks made before the labels existed may have marked the current second as shown, so the
    // mark is dropped and the new label gets its text.
    m_countdown.reset();
    onActive();
}

// May be called again while active: the end moment and the badge are refreshed, but the guard
// keeps a second frame callback from being added. With no activity running the end is -1, which
// shows as the end text.
void YLCallActivityEntry::onActive() {
    m_countdown.setEnd(YLCallActivityManager::instance()->getAcitivityEndTime());
    showRewardNums();
    if (!m_isActive) {
        m_isActive = true;
        mTick = common::Time::TimerManage::getInstance().Add(0, mTimer);
    }
    onTimer();
}

void YLCallActivityEntry::onDeactive() {
    if (!m_isActive) return;
    m_isActive = false;
    mTick.cancel();
}

void YLCallActivityEntry::onTimer() { m_countdown.tick(); }

void YLCallActivityEntry::showRewardNums() {
    if (!m_hasInit) return;
    auto& manager = *YLCallActivityManager::instance();
    const int32_t kind = YLCallActivityManager::RANK_TYPE_ORANGE_CARDE;
    // The badge shows 1 only for first place in ranking 9 with the reward not yet taken; rank 2,
    // or -1 for no own entry, gives 0.
    setRewardNums(!manager.hasGetReward(kind) && manager.getMyRankByType(kind) == 1 ? 1 : 0);
}

// Below 1 the old number stays in the label, but label and background are both hidden.
void YLCallActivityEntry::setRewardNums(int32_t n) {
    m_rewardNums = n;
    if (n >= 1 && m_rewardNum_txt) m_rewardNum_txt->setTxt(std::to_string(n));
    if (m_rewardNum_txt) m_rewardNum_txt->setVisible(n >= 1);
    if (m_num_bg) m_num_bg->setVisible(n >= 1);
}

void YLCallActivityEntry::onTouchHandle() {
    ::common::Events::GameDispatcher::sendNotify(
        std::string(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT) +
            std::to_string(controller::YLCallActivityCtrl::CONTENT_TYPE),
        runtime::Value(EVENT_PAGE));
}

// The frame callback and the tap handler both capture this, so they are cancelled before the base
// view goes.
void YLCallActivityEntry::dispose() {
    onDeactive();
    mTap.cancel();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::CallActivity::view::entey
