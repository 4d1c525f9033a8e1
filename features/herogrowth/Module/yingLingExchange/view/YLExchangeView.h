#pragma once
// The hero exchange page (window key 356): the hero on offer with its stars,
// the three heroes to give (picked in the hero picker, purpose 23), the free
// refreshes left or the diamond price of one, and the refresh and exchange
// buttons with their alerts. The exchange effect's 500 ms delay and every clip
// end when the page is pooled or disposed.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeScreen.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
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

namespace Module::yingLingExchange::view {

class YLExchangeView : public GameBase::Main::view::ContentView, public controller::YLExchangeScreen {
public:
    using Merc = std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo>;
    using Clip = std::shared_ptr<::common::Display::EffectMovie>;

    static constexpr int32_t KEY = 356;
    static constexpr int32_t BACKGROUND = 17;
    static constexpr const char* LAYOUT = "yinglingexchange/yinglingchange_main.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* WHOLE_DIR = "Assets/ModelPic/Player/Whole/";
    static constexpr int32_t SLOTS = 3, STARS = 5, GIVEN_STAR = 4;
    static constexpr int32_t SYS_PRICE = 163;
    static constexpr int32_t TEXT_LEFT = 1837, TEXT_PAID = 1710, TEXT_SURE = 1719, TEXT_FEW = 1709;
    static constexpr int32_t TEXT_NO_DIAMONDS = 1138, TEXT_CHARGE = 1139, TEXT_NOT_NOW = 1140;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    // The recharge page's content event and window.
    static constexpr int32_t CHARGE_CONTENT = 5, CHARGE_PAGE = 46;
    static constexpr double BIG_EFFECT_AFTER = 500;
    static constexpr const char* SMALL_EFFECT = "Assets/Ui/yingling/effect/hc3.atf";
    static constexpr const char* EXCHANGE_EFFECT = "Assets/Ui/yingling/effect/hc1.atf";
    static constexpr const char* FRESH_EFFECT = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double SMALL_SECONDS = 0.4, BIG_SECONDS = 0.5;
    static constexpr double EXCHANGE_SCALE_X = 1.5, EXCHANGE_SCALE_Y = 2;
    static constexpr double FRESH_SCALE_X = 3, FRESH_SCALE_Y = 3.8, FRESH_DX = 105, FRESH_DY = 130;

    YLExchangeView();
    ~YLExchangeView() override;

    void updateViewInfo(bool exchanged, bool refreshed) override;
    // The picks of purpose 23 that may still be given (unlocked, not in the
    // line-up, four stars); the selection keeps only those.
    std::vector<Merc> getShowArr();
    void refreshHandler();
    void exchangeHandler();
    void toShowMerHandler();
    void onSelectHandler();
    // Free refreshes left (the VIP allowance less the server's count).
    int32_t freeFreshLeft() const;

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLExchangeView"; }

    // For tests and tours.
    engine::display::Sprite* slot(int32_t i) const { return i >= 1 && i <= SLOTS ? mercArr[i].sprite : nullptr; }
    bool slotFilled(int32_t i) const;
    std::string slotLevel(int32_t i) const;
    engine::display::DisplayObject* bigHead() const;
    engine::display::DisplayObject* refreshButton() const { return _btnFresh; }
    engine::display::DisplayObject* exchangeButton() const { return _btnExchange; }
    engine::text::TextField* leftTimeText() const { return _leftTimeTf; }
    engine::text::TextField* diamondText() const { return _diamondNumTf; }
    ::common::uiComponents::Canvas* diamondIcon() const { return _diamondCanvas; }
    // Stars: '*' lit, '.' dark, '-' hidden, one character per star.
    std::string stars() const;
    // The config id the offered picture shows, 0 when hidden.
    int32_t bigHeadShown() const { return mBigHeadId; }
    int32_t effectsPlaying() const;
    bool bigEffectPending() const { return mBigPending; }

protected:
    void onInitView() override;

private:
    struct Slot {
        engine::display::Sprite* sprite = nullptr;
        ::common::uiComponents::BitmapEx* head = nullptr;
        engine::text::TextField* lv = nullptr;
        engine::display::DisplayObject* add = nullptr;
        ::common::uiComponents::Canvas* jy = nullptr;
        ::common::uiComponents::Canvas* tab = nullptr;
        ::common::uiComponents::Canvas* carbg = nullptr;
        ::common::uiComponents::Canvas* car = nullptr;
    };
    void updateInfo();
    void updateBigHeadInfo(int32_t cfgId);
    void showStar(bool shown, int32_t star);
    void showFreeFreshOrNot();
    void fresh(::common::uiComponents::CloseEvent* answer);
    void GoCharge(::common::uiComponents::CloseEvent* answer);
    void sendExchange(::common::uiComponents::CloseEvent* answer);
    void playSmallEffect();
    void playBigHeadEffect();
    void playEffect();
    Clip startClip(engine::display::DisplayObjectContainer& on, const std::string& path, double x, double y,
                   int32_t frameRate, double seconds, double scaleX, double scaleY, std::function<void()> done);
    void endClip(Clip& clip);
    void onBigEffectEnd();
    void onFreshEffectEnd();
    void stopAll();
    static void closeForController();

    std::array<Slot, SLOTS + 1> mercArr{};
    engine::text::TextField* _leftTimeTf = nullptr;
    ::common::uiComponents::Canvas* _diamondCanvas = nullptr;
    engine::text::TextField* _diamondNumTf = nullptr;
    engine::display::DisplayObject* _btnFresh = nullptr;
    engine::display::DisplayObject* _btnExchange = nullptr;
    ::common::uiComponents::BitmapEx* _ylhead = nullptr;
    std::vector<engine::display::DisplayObject*> _bigParts;
    std::array<::common::uiComponents::Canvas*, STARS + 1> _stars{};
    Clip _freshEff, _exchangeEff;
    std::vector<Clip> mSmallEffects;
    int32_t mBigHeadId = 0;
    bool mBigPending = false;
    bool mStarsShown = false;
    int32_t mStarCount = 0;
    runtime::Subscriptions mTimer;
    runtime::Subscriptions mClips;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::yingLingExchange::view
