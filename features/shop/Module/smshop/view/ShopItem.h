#pragma once
// One good of the mystery shop: icon in its quality frame, name, description,
// the time left (counted down every frame; at the end the list is asked for
// again), the price beside the struck-through old price, buy and refresh.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace common::uiComponents {
class BitmapEx;
class CloseEvent;
}  // namespace common::uiComponents
namespace Module::smshop::vo {
class SmShopVO;
}

namespace Module::smshop::view {

class ShopItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Good = std::shared_ptr<vo::SmShopVO>;
    static constexpr const char* LAYOUT = "smshop/item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* WARN_TIP = "WarnTip";
    static constexpr const char* BUY_BEFORE = "确认花费";
    static constexpr const char* BUY_MIDDLE = "钻石购买";
    static constexpr int32_t REFRESH_COST_VALUE = 164;
    static constexpr int32_t TEXT_BUY = 268;
    static constexpr int32_t TEXT_OLD_PRICE = 391;
    static constexpr int32_t TEXT_OK = 395, TEXT_CANCEL = 396;
    static constexpr int32_t TEXT_REFRESH_OK = 723, TEXT_REFRESH_CANCEL = 724;
    static constexpr int32_t TEXT_TOO_FEW_DIAMONDS = 811;
    static constexpr int32_t TEXT_TIME_LEFT = 823;
    static constexpr int32_t TEXT_REFRESH = 1712;
    static constexpr int32_t ASK_WIDTH = 400, ASK_HEIGHT = 250;
    static constexpr double STRIKE_GAP = 22, STRIKE_DROP = 9;

    ShopItem();
    ~ShopItem() override;
    std::string className() const override { return "ShopItem"; }

    void setInfo(Good vo);
    const Good& vo() const { return _vo; }
    void buyTouch();
    void do_buy(::common::uiComponents::CloseEvent* event);
    void refresh();
    void dosell(::common::uiComponents::CloseEvent* event);
    void onTouchHandler(engine::events::TouchEvent* event);
    // The countdown's step (the frame timer runs it).
    void onTimer();
    void stopCountdown();
    bool counting() const { return mCountdown.active(); }
    engine::display::Image* strike() const { return _img.get(); }

    void dispose() override;

protected:
    void onInitView() override;

private:
    void drawBg();
    void draw();
    void updateCD();
    void onTimerComplete();
    void lastHandle();

    Good _vo;
    ::common::uiComponents::BitmapEx* _itemPic = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    int64_t mShownSecond = 0;
    runtime::Subscription mCountdown;
    runtime::Subscriptions mSubs;  // last
};

}  // namespace Module::smshop::view
