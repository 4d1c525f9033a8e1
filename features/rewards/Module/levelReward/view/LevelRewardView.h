#pragma once
// The level reward pop-up: the rewarded level and its reward number over a
// dark mask on the tips layer, outside the window stack. With the summoning
// luck meter full it offers a summon; its one button summons or closes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::levelReward::view {

class LevelRewardView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "levelReward/newer_tips.ui";
    static constexpr uint32_t MASK_COLOR = 0xB9000000;
    static constexpr int32_t TEXT_TITLE = 1667;
    static constexpr int32_t TEXT_CLOSE = 1668;
    static constexpr int32_t TEXT_SUMMON = 1669;
    // The summon the full luck meter buys.
    static constexpr int32_t SUMMON_TYPE = 2;

    LevelRewardView();
    ~LevelRewardView() override;

    // True puts it on top of the tips layer and fills it, false takes it off; nothing before the layout is built.
    void setIsPop(bool value) override;
    bool isPop() const override;
    void setLevelRewardInfo();
    void btnClickHandler();
    // The luck meter is full. Before the meter's values arrive (maximum 0) it is not.
    static bool luckFull();

    void dispose() override;
    std::string className() const override { return "LevelRewardView"; }

protected:
    void onInitView() override;

private:
    void drawBg();
    std::shared_ptr<engine::display::Image> _img;
    bool mWanted = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::levelReward::view
