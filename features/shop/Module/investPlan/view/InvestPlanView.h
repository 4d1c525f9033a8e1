#pragma once
// The investment plans page (key 321): the three plans side by side with price,
// name and return rate, the selected plan's summary, the countdown of the
// investment activity and the invest button. A bought plan locks the page on it.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class TouchEvent;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace Module::investPlan::vo {
class InvestPlanVo;
}

namespace Module::investPlan::view {

class InvestPlanView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 321;
    static constexpr const char* LAYOUT = "investPlan/tzjh.ui";
    static constexpr int32_t BACKGROUND = 11;
    static constexpr int32_t ACT_ID = 47;
    static constexpr int32_t DEFAULT_PLAN = 3;
    static constexpr int32_t VIP_VALUE = 139;
    static constexpr const char* WARN_TIP = "WarnTip";
    static constexpr int32_t TEXT_VIP = 1244, TEXT_DIAMONDS = 1245, TEXT_LOCKED = 1253;
    static constexpr int32_t TEXT_GIVES_DIAMONDS = 1247, TEXT_GIVES_GOLD = 1248, TEXT_DIAMOND_UNIT = 1251;
    static constexpr int32_t TEXT_INVEST = 1470;
    static constexpr double COUNTDOWN_MS = 500;

    InvestPlanView();
    ~InvestPlanView() override;
    std::string className() const override { return "InvestPlanView"; }

    void updateUI();
    void updateSelectedInfo(const std::shared_ptr<vo::InvestPlanVo>& plan);
    void clearAllSelected();
    // A tap on the picture of plan 1, 2 or 3.
    void onTochHandler(int32_t planId);
    void investPlanBtnTouchHalder();
    void updateTimeDes();

    void onActive() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const std::shared_ptr<vo::InvestPlanVo>& selected() const { return _selecteInfo; }
    bool locked() const;
    bool counting() const { return _timeID != 0; }

protected:
    void onInitView() override;

private:
    void cancelTimer();

    ::common::uiComponents::Scale9Button* _btn = nullptr;
    std::shared_ptr<vo::InvestPlanVo> _selecteInfo;
    uint32_t _timeID = 0;
    runtime::Subscriptions mTaps;
};

}  // namespace Module::investPlan::view
