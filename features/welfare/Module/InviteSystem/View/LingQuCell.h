/*
 * A row view that can be given a new entry at any time through setData, which is how the list
 * reuses it while its touch subscription stays in place.
 */
#pragma once
// One invited player's waiting diamonds in the reward pop-up, with its claim (109, kind 11).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::loginCmd {
class SCMDAwardVo;
}

namespace Module::InviteSystem::View {

class LingQuCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "invite/LingQuCell.ui";
    static constexpr const char* DIAMOND_ICON = "Assets/GoodsIcon/45.png";
    // Sent as the first argument of lingQuReq, with the invited player's id as the second.
    static constexpr int32_t CLAIM_INVITED = 11;

    LingQuCell();
    ~LingQuCell() override;
    std::string className() const override { return "LingQuCell"; }

    const std::shared_ptr<Socket::loginCmd::SCMDAwardVo>& data() const { return _data; }
    void setData(const std::shared_ptr<Socket::loginCmd::SCMDAwardVo>& value);
    void resetView();
    void updateView();
    void onTouchHandle();

protected:
    void onInitView() override;

private:
    // Shared with the caller of setData; null until the first call, and a touch then sends
    // nothing.
    std::shared_ptr<Socket::loginCmd::SCMDAwardVo> _data;
    // Armed once by updateView and kept across changes of data; the destructor cancels it.
    runtime::Subscription mClaim;
};

}  // namespace Module::InviteSystem::View
