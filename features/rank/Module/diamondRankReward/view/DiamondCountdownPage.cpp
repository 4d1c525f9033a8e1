/*
 * Ties the countdown to a frame timer: startCountdown sets the end and subscribes, each tick forms
 * the text if needed, and the leaving, pooling and disposing hooks cancel the subscription.
 */
#include "features/rank/Module/diamondRankReward/view/DiamondCountdownPage.h"

#include "core/common/Consts/ColorTxt.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"

namespace Module::diamondRankReward::view {

// The label is looked up at each call, because m_time_txt stays null until the derived page has
// built its layout.
DiamondCountdownPage::DiamondCountdownPage()
    : m_countdown([this](const std::string& text) {
          if (m_time_txt) m_time_txt->setTxt(text);
      }) {
    mTimer = common::Time::TimerManage::Callback([this] { showTime(); });
}

// The timer callback holds this, so it must not outlive the page.
DiamondCountdownPage::~DiamondCountdownPage() { mTimerSub.cancel(); }

void DiamondCountdownPage::startCountdown(int32_t activity) {
    // Cancelled first, so that reopening a page leaves one running subscription.
    removeTimeEvent();
    if (auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(activity))
        m_countdown.setEnd(static_cast<double>(notice->endTime));
    mTimerSub = common::Time::TimerManage::getInstance().Add(0, mTimer);
    // Shows the time at once instead of waiting for the first tick.
    showTime();
}

void DiamondCountdownPage::removeTimeEvent() { mTimerSub.cancel(); }

void DiamondCountdownPage::onDeactive() {
    ContentView::onDeactive();
    removeTimeEvent();
}

void DiamondCountdownPage::OnPutIntoPool() {
    removeTimeEvent();
    ContentView::OnPutIntoPool();
}

void DiamondCountdownPage::dispose() {
    removeTimeEvent();
    ContentView::dispose();
}

}  // namespace Module::diamondRankReward::view
