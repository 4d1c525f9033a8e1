#pragma once
// One good of the market: picture, name, two description lines, the price at
// the sale rate beside the struck-out old price, the count left, an optional
// badge, and the buy button with its confirmation.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::itemCmd {
class SCMD1243Info;
}
namespace engine::display {
class Image;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::market::view {

class MarketItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Good = std::shared_ptr<Socket::itemCmd::SCMD1243Info>;
    static constexpr const char* LAYOUT = "welfare/welfare_market_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* ICON_DIR = "Assets/GoodsIcon/";
    static constexpr const char* BADGE_DIR = "Assets/GoodsIcon/welfare/";
    static constexpr int32_t TEXT_BUY = 268;
    static constexpr int32_t TEXT_OLD_PRICE = 391;
    static constexpr int32_t TEXT_LEFT = 392;
    static constexpr int32_t TEXT_ASK = 393;
    static constexpr int32_t TEXT_ASK_FOR = 394;
    static constexpr int32_t TEXT_OK = 395;
    static constexpr int32_t TEXT_CANCEL = 396;
    static constexpr const char* ASK_END = "”?";
    static constexpr uint32_t STRIKE_COLOR = 0xFFFF0000;

    explicit MarketItem(Good vo);
    ~MarketItem() override;
    std::string className() const override { return "MarketItem"; }

    void setInfo(Good vo);
    // The confirmation's text for the price shown.
    std::string askText() const;
    void buyTouch();
    // The confirmation's answer for a good: OK buys one.
    static void do_buy(const Good& good, ::common::uiComponents::CloseEvent* event);
    const Good& vo() const { return _vo; }
    engine::display::Image* strike() const { return _img.get(); }

protected:
    void onInitView() override;

private:
    void drawBg();
    void onTouchHandler(engine::events::Event* event);

    Good _vo;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mTouch;
};

}  // namespace Module::market::view
