#pragma once
// A diamond reward page (keys 124 to 128, one class): the bands of the chosen
// activity by their last place, each with its gift, and the countdown to the
// activity's end, redrawn on frame ticks from each opening until the page
// goes inactive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/rank/Module/diamondRankReward/view/DiamondCountdownPage.h"

namespace common::Consts {
class ColorTxt;
}
namespace Module::diamondRankReward::vo {
struct DiamondRankRewardVo;
}

namespace Module::diamondRankReward::view {

class DiamondRankRewardList;

class DiamondRankRewardView : public DiamondCountdownPage {
public:
    using Band = std::shared_ptr<vo::DiamondRankRewardVo>;
    static constexpr int32_t KEY = 124;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/huodong.ui";
    static constexpr double LIST_X = 28, LIST_Y = 105;

    DiamondRankRewardView();
    ~DiamondRankRewardView() override;
    std::string className() const override { return "DiamondRankRewardView"; }

    void updateShowInfo(std::vector<Band> bands, int32_t activityId);
    void resetTimeEvent();

    DiamondRankRewardList* list() const { return _diamondRankList.get(); }
    const std::vector<Band>& shown() const { return _showArr; }
    int32_t activityId() const { return _activityId; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<DiamondRankRewardList> _diamondRankList;
    std::vector<Band> _showArr;
    int32_t _activityId = 0;
};

}  // namespace Module::diamondRankReward::view
