#pragma once
// The VIP window: the player's VIP level, the recharge bar towards the next
// level, the privileges of one level at a time (paged from the player's own
// level up to the top), the strip of gift packs still to buy with the selected
// pack's goods and prices, and buying with a confirmation. Everything shown
// comes from VipManager; the window keeps only the page and the selected pack.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Socket::vipCmd {
class SCMDVIPAWARD;
class SCMDVIPPrivilege;
class SCMD501PageGoods;
}  // namespace Socket::vipCmd
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace common::uiComponents {
class Alert;
class CloseEvent;
}
namespace GameBase::vip::model {
class VipManager;
class VipLevelVo;
}  // namespace GameBase::vip::model

namespace GameBase::vip::view {

class VipLiBaoList;

class VIPView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "vip/VIP.ui";
    static constexpr const char* ATLAS_PNG = "main/main.png";
    static constexpr const char* ATLAS_XML = "main/main.xml";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* EMBLEM_TEXTURE = "vip_icon_VIP";
    static constexpr int32_t STYLE = 2;
    static constexpr int32_t TOP_LEVEL = 12;
    static constexpr int32_t SLOTS = 4;
    static constexpr int32_t CMD_BUY = 502;
    // The recharge page of the welfare content.
    static constexpr const char* SHOW_RECHARGE = "evt_show_content_19";
    static constexpr int32_t RECHARGE_TAB = 46;
    static constexpr const char* ITEM_COMPARE = "only_show_ui_equip_compare";
    static constexpr const char* AWARD_ICON = "_N_iconl_itemPic_";
    // Texts.
    static constexpr int32_t TEXT_CAPTION_1 = 835, TEXT_CAPTION_2 = 1474, TEXT_CAPTION_3 = 1476;
    static constexpr int32_t TEXT_BUY = 1475, TEXT_CLOSE = 1410, TEXT_RECHARGE = 1478;
    static constexpr int32_t TEXT_TOP_REACHED = 845, TEXT_NEXT_LEVEL = 1477, TEXT_NOTHING_CHARGED = 1356;
    static constexpr int32_t TEXT_TIMES = 841, TEXT_PACK = 1354, TEXT_NO_PACK = 1473;
    static constexpr int32_t TEXT_CONFIRM_1 = 839, TEXT_CONFIRM_2 = 840, TEXT_NOT_BUYABLE = 1359;

    VIPView();
    ~VIPView() override;
    std::string className() const override { return "VIPView"; }
    void dispose() override;

    void onRefill();
    void leftHandler();
    void rightHandler();
    void setPage();
    void buyGoods();
    void resultHandler(common::uiComponents::CloseEvent* result);
    void altasLoadCompleted();
    void updateView();
    void updateNextAward();
    void clearLibao();
    void onLibaoSelected(engine::events::Event* event);
    void updateActive();
    void setprivilege(const std::vector<std::shared_ptr<Socket::vipCmd::SCMDVIPPrivilege>>& records);

    int32_t curVipLevel() const { return _curVipLevel; }
    const std::shared_ptr<model::VipLevelVo>& selectedRow() const { return _curVipLevelvo; }
    VipLiBaoList* libaoList() const { return _libaoList.get(); }
    // Whether a buy confirmation is out.
    bool confirming() const;
    // The current price of a pack: its sale price times the welfare discount,
    // in the shortest decimal form.
    static std::string priceText(int32_t price);

protected:
    void onInitView() override;
    const WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void N_iconl_itemPic_TouchHandler_(engine::events::TouchEvent* event);
    void onTouchTap(engine::events::TouchEvent* event);
    void cacheCellAddToStage();
    void selectFirst();
    void updateCharge();
    void updateAwardItem(engine::display::DisplayObjectContainer* slot,
                         const std::shared_ptr<Socket::vipCmd::SCMD501PageGoods>& goods);
    void setField(const std::string& name, const std::string& text);
    void closeHandler();
    void chargeHandler();

    int32_t _curVipLevel = 1;
    int32_t progressWidth = 0;
    std::shared_ptr<model::VipManager> _manager;
    std::shared_ptr<VipLiBaoList> _libaoList;
    std::shared_ptr<model::VipLevelVo> _curVipLevelvo;
    std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD> _vipAwardVo;
    engine::display::DisplayObject* _leftBtn = nullptr;
    engine::display::DisplayObject* _rightBtn = nullptr;
    std::weak_ptr<common::uiComponents::Alert> _confirm;
    runtime::Subscription mCacheComplete;
    runtime::Subscriptions mSlotTouches;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::vip::view
