#pragma once
// The mystery-shop offer in the corner of the dungeon result: the one good the
// server pushed after the fight, with its picture, name, description, time left,
// price and struck-through old price; buy, refresh and close. It leaves the
// result when bought, closed or run out; its countdown ends with it.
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

namespace GameBase::MinorFight::view::ui {

class SmShopPopView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "smshop/tanchuang.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* ATLAS_IMAGE = "main/main.png";
    static constexpr const char* ATLAS_XML = "main/main.xml";
    static constexpr const char* BACKGROUND = "specialshop_bg_01";
    static constexpr const char* WARN_TIP = "WarnTip";
    static constexpr const char* BUY_BEFORE = "确认花费";
    static constexpr const char* BUY_MIDDLE = "钻石购买";
    static constexpr double STAGE_HEIGHT = 960;
    static constexpr double LEFT = 20;
    static constexpr int32_t REFRESH_COST_VALUE = 164;
    static constexpr int32_t TEXT_OLD_PRICE = 391;
    static constexpr int32_t TEXT_OK = 723;
    static constexpr int32_t TEXT_CANCEL = 724;
    static constexpr int32_t TEXT_TOO_FEW_DIAMONDS = 811;
    static constexpr int32_t TEXT_TIME_LEFT = 823;
    static constexpr int32_t TEXT_BUY = 838;
    static constexpr int32_t TEXT_CAPTION = 1448;
    static constexpr int32_t TEXT_CLOSE = 1449;
    static constexpr int32_t TEXT_REFRESH = 1712;

    SmShopPopView();
    ~SmShopPopView() override;

    const std::shared_ptr<Module::smshop::vo::SmShopVO>& vo() const { return _vo; }
    // Draws the good once the layout exists; before, it is drawn when the layout arrives.
    void setVo(const std::shared_ptr<Module::smshop::vo::SmShopVO>& value);
    void updateView();
    // Leaves the result pop-up (only from there), asks for the shop list and clears the pushed good.
    void returnHandle();

    void _N_btn_gmTouchHandler();
    void _N_btn_mkTouchHandler();
    void refresh();
    void OnRealBuy(common::uiComponents::CloseEvent* event);
    void dosell(common::uiComponents::CloseEvent* event);
    void onTouchHandler(engine::events::TouchEvent* event);
    // The countdown's step (the frame timer runs it).
    void onTimer();

    bool counting() const { return mCountdown.active(); }
    engine::display::Image* strikeLine() const { return _img.get(); }

    void dispose() override;
    std::string className() const override { return "SmShopPopView"; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void draw();
    void drawBg();
    void updateCD();
    void onTimerComplete();
    std::string timeText() const;

    std::shared_ptr<Module::smshop::vo::SmShopVO> _vo;
    common::uiComponents::BitmapEx* _itemPic = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    bool isRender = false;
    runtime::Subscription mCountdown;
    runtime::Subscriptions mSubs;  // last
};

}  // namespace GameBase::MinorFight::view::ui
