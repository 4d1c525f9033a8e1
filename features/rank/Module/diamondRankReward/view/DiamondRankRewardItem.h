#pragma once
// One band of a diamond reward page: the gift's icon, frame and name, the
// band's text and the button that opens the activity's ranking.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::diamondRankReward::vo {
struct DiamondRankRewardVo;
}

namespace Module::diamondRankReward::view {

class DiamondRankRewardItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Band = std::shared_ptr<vo::DiamondRankRewardVo>;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/huodong_item.ui";
    static constexpr const char* ATLAS = "main";
    // The ranking button's caption, as on the summon event's rows.
    static constexpr int32_t TEXT_LOOK = 1485;

    explicit DiamondRankRewardItem(Band info);
    ~DiamondRankRewardItem() override;
    std::string className() const override { return "DiamondRankRewardItem"; }

    void updateInfo(Band info);
    void showGoodsHandler();
    // Raises the ranking content event of the chosen activity with its ranking key.
    static void lookRankHandler();
    const Band& data() const { return _info; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    Band _info;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::diamondRankReward::view
