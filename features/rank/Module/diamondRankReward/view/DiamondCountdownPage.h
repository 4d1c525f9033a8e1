#pragma once
// What the diamond reward and ranking pages share: the countdown to the end of
// the activity shown, written into the page's time label on frame ticks while
// the page is active, and stopped when it leaves, is pooled or is disposed.
#include <cstdint>
#include <memory>

#include "features/rank/Module/diamondRankReward/view/DiamondCountdown.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Time/TimerManage.h"

namespace common::Consts {
class ColorTxt;
}

namespace Module::diamondRankReward::view {

class DiamondCountdownPage : public GameBase::Main::view::ContentView {
public:
    DiamondCountdownPage();
    ~DiamondCountdownPage() override;

    void removeTimeEvent();
    void showTime() { m_countdown.tick(); }
    void onDeactive() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const DiamondCountdown& countdown() const { return m_countdown; }

protected:
    // Takes the end of `activity`'s notice (when there is one) and starts the frame timer again.
    void startCountdown(int32_t activity);

    std::shared_ptr<common::Consts::ColorTxt> m_time_txt;
    DiamondCountdown m_countdown;

private:
    common::Time::TimerManage::Callback mTimer;
    runtime::Subscription mTimerSub;
};

}  // namespace Module::diamondRankReward::view
