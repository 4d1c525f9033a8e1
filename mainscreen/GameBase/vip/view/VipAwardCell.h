#pragma once
// One gift pack of the award list pop-up: the pack item's name and text, its
// full and current price, its VIP level in digit images, up to five goods
// and a buy button, greyed while the pack is above the player's level or
// bought. Buying goes through the same single confirmation and 502 as the
// VIP window.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace Socket::vipCmd {
class SCMDVIPAWARD;
}
namespace engine::events {
class TouchEvent;
}
namespace common::uiComponents {
class Alert;
class CloseEvent;
}  // namespace common::uiComponents

namespace GameBase::vip::view {

class VipAwardCell : public common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "vip/viplibaoitem.ui";
    static constexpr int32_t SLOTS = 5;
    static constexpr const char* ICON = "_N_itemPiic";
    static constexpr int32_t TEXT_FULL_PRICE = 835, TEXT_PRICE = 836;
    static constexpr int32_t TEXT_CANNOT_BUY = 837, TEXT_BUY = 838;

    VipAwardCell();
    ~VipAwardCell() override;
    std::string className() const override { return "VipAwardCell"; }

    void updateView(const std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD>& award);
    void buyGoods();
    void resultHandler(common::uiComponents::CloseEvent* result);
    void viewYLDetail(engine::events::TouchEvent* event);
    void dispose() override;

    const std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD>& award() const { return _data; }
    // The canvas style of a digit image; empty for anything but 0 to 9.
    static std::string digitStyle(int32_t digit);

protected:
    void onInitView() override;

private:
    void showLevel(int32_t level);
    void setSlotShown(int32_t k, bool shown);

    std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD> _data;
    std::weak_ptr<common::uiComponents::Alert> _confirm;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::vip::view
