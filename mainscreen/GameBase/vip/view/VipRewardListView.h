#pragma once
// The award list pop-up (window key 71, a child window of the VIP window): the
// gift packs not bought yet, one cell each, over a dark mask. It refreshes on
// every opening and whenever the welfare activities change the discount.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace GameBase::vip::view {

class VipAwardList;

class VipRewardListView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "vip/viplibaoview.ui";
    static constexpr int32_t STYLE = 2;
    static constexpr uint32_t MASK_COLOR = 0xd9000000;
    static constexpr const char* WELFARE_GG_CHANGE = "welfare_gg_change";

    VipRewardListView();
    ~VipRewardListView() override;
    std::string className() const override { return "VipRewardListView"; }

    void updateView();
    void setIsPop(bool flag) override;
    void returnHandler();
    void dispose() override;

    VipAwardList* list() const { return _list.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<VipAwardList> _list;
    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::vip::view
