#pragma once
// Another player's card (pop-up 302 over the main view, layout
// "friend/lianxiren_item2.ui"): name, whole figure, rank, dungeon, leading
// hero, guild, the date of the card's time in the device's time zone, level
// and the experience bar. Only its close button acts.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace Socket::friendCmd {
class SCMDFriendInfo;
}

namespace Module::friend_::view {

class FriendInfoView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 302;
    static constexpr const char* LAYOUT = "friend/lianxiren_item2.ui";
    static constexpr const char* WHOLE_PATH = "Assets/ModelPic/Player/Whole/";
    static constexpr const char* FONT = "Verdana";
    static constexpr const char* CLOSE_BUTTON = "_guanbibtn";
    static constexpr const char* ROB_BUTTON = "_N_btn_lueduobtn";
    static constexpr const char* EXP_BAR = "_N_canvas_jyt";
    static constexpr double EXP_BAR_WIDTH = 283;
    static constexpr uint32_t MASK_COLOR = 0x88000000;
    static constexpr int32_t TEXT_RANK = 1384, TEXT_DUNGEON = 1385, TEXT_LAST_LOGIN = 1386, TEXT_ROB = 1387,
                             TEXT_CLOSE = 1388;

    FriendInfoView();
    ~FriendInfoView() override;
    std::string className() const override { return "FriendInfoView"; }

    // Fills the card; nothing while its layout is not built.
    void setData(const std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>& info);
    const std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>& info() const { return _info; }
    void updateView();
    void addEvent();
    void delEvent();
    void dispose() override;

    // "year/month/day" without leading zeros, in the device's time zone.
    static std::string dateText(int64_t seconds);
    // The bar's width for that experience: empty for a total of 0, never past its full width.
    static double barWidth(int32_t current, int32_t total);

protected:
    void onInitView() override;

private:
    std::shared_ptr<Socket::friendCmd::SCMDFriendInfo> _info;
    std::shared_ptr<engine::display::Image> mask;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::friend_::view
