#pragma once
// The job change page (window key 129): the main-role hero on the left card, the
// five vocations of its job family with a marker on the chosen one, the price,
// and the confirm button with its checks, confirmation and request; after a
// change the hero moves to the right card and back, then a tip.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Module::YingLingNew::YLZhuanZhi::model {
class MercZhuanzhiVo;
}
namespace Module::YingLingNew::common {
class YLMercView;
}

namespace Module::YingLingNew::YLZhuanZhi::view {

class YLZhuanZhiView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 129;
    static constexpr const char* LAYOUT = "yingling/zhuanzhi.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t ITEMS = 5;
    static constexpr double LEFT_X = 29, RIGHT_X = 376, CARD_Y = 50;
    // The price in diamonds.
    static constexpr int32_t SYS_PRICE = 203;
    static constexpr int32_t TEXT_NO_HERO = 1874, TEXT_IN_TEAM = 1875, TEXT_SAME = 1876, TEXT_IN_TEAM2 = 1877;
    static constexpr int32_t TEXT_CONFIRM = 1878, TEXT_DONE = 1879, TEXT_NO_DIAMONDS = 244;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    static constexpr const char* LEFT_EFFECT = "Assets/Ui/yingling/effect/hc1.atf";
    static constexpr const char* RIGHT_EFFECT = "Assets/Ui/yingling/effect/hc2.atf";
    static constexpr int32_t EFFECT_X = 1, EFFECT_Y = 3;
    static constexpr double LEFT_EFFECT_SECONDS = 0.6, RIGHT_EFFECT_SECONDS = 1.2;
    // Delays of the success animation (ms): to the right card, then back with the tip.
    static constexpr double MOVE_AFTER = 1000, BACK_AFTER = 1600;

    YLZhuanZhiView();
    ~YLZhuanZhiView() override;

    // Finds the main-role hero and fills the page.
    void showZhuanZhi();
    void touchStuff(int32_t index);
    void _btnCpTouchHandler();

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLZhuanZhiView"; }

    // State, for tests.
    const std::shared_ptr<Start::model::vo::MercBaseInfo>& hero() const { return mercMain; }
    int32_t targetId() const { return targId; }
    int32_t orderOfHero() const { return order; }
    bool markerShown(int32_t index) const;
    engine::text::TextField* priceText() const { return _price; }
    engine::display::DisplayObject* confirmButton() const { return _btnCp; }
    common::YLMercView* leftCard() const { return _mercView1.get(); }
    common::YLMercView* rightCard() const { return _mercView2.get(); }

protected:
    void onInitView() override;

private:
    struct Item {
        engine::display::Sprite* sprite = nullptr;
        ::common::uiComponents::Canvas* car = nullptr;
        ::common::uiComponents::Canvas* choose = nullptr;
        ::common::uiComponents::BitmapEx* head = nullptr;
    };
    void fill();
    void findTarget();
    void showHeroOn(common::YLMercView* card);
    void onZhuanZhiEffect();
    void moveRight();
    void moveBack();
    void listen();
    void stopListening();
    void after(double ms, void (YLZhuanZhiView::*step)());

    std::shared_ptr<Start::model::vo::MercBaseInfo> mercMain;
    std::shared_ptr<model::MercZhuanzhiVo> targMain;
    int32_t order = 0;
    int32_t targId = 0;
    bool isFirst = true;
    std::array<Item, ITEMS + 1> _itemArr{};
    engine::text::TextField* _price = nullptr;
    engine::display::DisplayObject* _btnCp = nullptr;
    std::shared_ptr<common::YLMercView> _mercView1, _mercView2;
    runtime::Subscriptions mBus;
    // The animation's delayed steps: void once cleared.
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLZhuanZhi::view
