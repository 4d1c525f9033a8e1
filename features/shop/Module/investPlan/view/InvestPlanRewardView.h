#pragma once
// The investment rewards page (key 322): the rewards of the plan selected on the
// plans page as up to six bags by level, the player's level on a bar towards the
// highest, the selected reward's details and the claim button.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace Module::investPlan::vo {
class InvestRewardVo;
}

namespace Module::investPlan::view {

class InvestPlanRewardView : public GameBase::Main::view::ContentView {
public:
    using Reward = std::shared_ptr<vo::InvestRewardVo>;
    static constexpr int32_t KEY = 322;
    static constexpr const char* LAYOUT = "investPlan/tzjh02.ui";
    static constexpr int32_t BACKGROUND = 12;
    static constexpr size_t CELLS = 6;
    static constexpr std::array<int32_t, CELLS> rewardIds = {64, 64, 65, 65, 66, 66};
    static constexpr const char* WARN_TIP = "WarnTip";
    static constexpr int32_t TEXT_NOT_REACHED = 1246, TEXT_CLAIMED = 1252, TEXT_LEVEL_LOW = 1254;
    static constexpr int32_t TEXT_LEVEL = 1471, TEXT_CLAIM = 1472;

    InvestPlanRewardView();
    ~InvestPlanRewardView() override;
    std::string className() const override { return "InvestPlanRewardView"; }

    void updateUI();
    void clearAllSelected();
    // The reward shown in the cell of this name, or null.
    Reward getBagInfoByName(const std::string& name) const;
    void onRwardItemClickHandler(int32_t cell);
    void investPlanRewardBtnTouchHalder();
    void dispose() override;

    const Reward& selected() const { return _selecteInfo; }
    bool claimEnabled() const;
    // The bar fill's width now and at full.
    double barWidth() const;
    int32_t fullBarWidth() const { return _chargeBarWidth; }

protected:
    void onInitView() override;

private:
    void setRewardBagInfos(engine::display::DisplayObjectContainer* cell, const Reward& reward);
    void updateSelectedInfo(engine::display::DisplayObjectContainer* cell, const Reward& reward);
    engine::display::DisplayObjectContainer* cell(size_t index) const;
    std::vector<Reward> shown() const;

    int32_t _currentMaxGrade = -1;
    engine::display::DisplayObject* _progressContent = nullptr;
    ::common::uiComponents::Scale9Button* _getReardBtn = nullptr;
    Reward _selecteInfo;
    int32_t _chargeBarWidth = 0;
    std::vector<Reward> mShown;
    runtime::Subscriptions mTaps;
};

}  // namespace Module::investPlan::view
