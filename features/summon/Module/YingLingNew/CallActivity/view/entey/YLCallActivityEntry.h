#pragma once
// The summon event's entry on the summon page, shown while an activity of the
// event runs: the countdown to the event's end, a badge while the player ranked
// first in ranking 9 has not claimed, and the button to the event's area.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/CallCountdown.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}

namespace Module::YingLingNew::CallActivity::view::entey {

class YLCallActivityEntry : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/zhaohuan/rukou.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* BUTTON = "_N_btn_rkbtn";
    static constexpr int32_t TEXT_CAPTION = 1298;
    static constexpr int32_t TEXT_BUTTON = 1495;
    // The event area opened on the event page.
    static constexpr int32_t EVENT_PAGE = 350;

    YLCallActivityEntry();
    ~YLCallActivityEntry() override;
    std::string className() const override { return "YLCallActivityEntry"; }

    // Whether any activity of the event runs.
    static bool eventRunning();

    void onActive();
    void onDeactive();
    void showRewardNums();
    void setRewardNums(int32_t n);
    void dispose() override;

    bool isActive() const { return m_isActive; }
    int32_t rewardNums() const { return m_rewardNums; }
    const CallCountdown& countdown() const { return m_countdown; }

protected:
    void onInitView() override;

private:
    void onTimer();
    void onTouchHandle();

    std::shared_ptr<common::Consts::ColorTxt> m_time_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_label_txt;
    std::shared_ptr<common::Consts::ColorTxt> m_rewardNum_txt;
    engine::display::DisplayObject* m_num_bg = nullptr;
    CallCountdown m_countdown;
    int32_t m_rewardNums = 0;
    bool m_isActive = false;
    bool m_hasInit = false;
    common::Time::TimerManage::Callback mTimer;
    runtime::Subscription mTick;
    runtime::Subscription mTap;
};

}  // namespace Module::YingLingNew::CallActivity::view::entey
