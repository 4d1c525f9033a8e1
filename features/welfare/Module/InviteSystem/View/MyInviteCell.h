#pragma once
// The share page (key 66): the own code, the invited players, the tier-1 gift
// with its claim, the rewards waiting with the way to the reward pop-up, and the
// web and SMS invitations. Only the request object opens it.
#include <cstdint>
#include <string>

#include "features/welfare/Module/InviteSystem/View/InvitePage.h"

namespace Module::InviteSystem::View {

class MyInviteCell : public InvitePage {
public:
    static constexpr const char* LAYOUT = "invite/MyInviteView.ui";
    static constexpr const char* FLAG = "invite_icon_fl";
    static constexpr int32_t TEXT_SHARE = 1269, TEXT_SHARE_FACEBOOK = 1446;
    static constexpr int32_t TEXT_NONE_WAITING = 495, TEXT_CLAIM = 496, TEXT_CLAIM_NONE = 497;
    static constexpr int32_t CLAIM_TIER = 12, ROW_SHARE = 11, ROW_TIER = 12;

    MyInviteCell();
    std::string className() const override { return "MyInviteCell"; }

    void resetView();
    void onUpdateVew() override;
    void onTouchHandle(const std::string& name) override;

protected:
    void onInitView() override;
    void refresh() override;
};

}  // namespace Module::InviteSystem::View
