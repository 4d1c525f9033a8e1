#pragma once
// The level-up page (window key 10): the hero being levelled on a large card,
// its fodder in a card list, the experience it gains and the room left below its
// level cap, a blinking preview of the level and stats it would reach, and the
// level-up button with its confirmations, request, waiting clip and result
// effects. In breakthrough mode (TYPE 2) it shows the breakthrough figures and
// its button does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Module::YingLingNew::common {
class YLMercView;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLList;

class YLShengJiView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using Stats = std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>;

    static constexpr int32_t KEY = 10;
    static constexpr const char* LAYOUT = "yingling/yingling_sj.ui";
    static constexpr const char* ITEM_LAYOUT = "yingling/yingling_sj_item.ui";
    static constexpr double LIST_X = 320, LIST_Y = 33;
    static constexpr double CARD_X = 42, CARD_Y = 40;
    static constexpr int32_t EMPTY_CARDS = 4;
    // Frames per half of the preview blink.
    static constexpr int32_t BLINK_FRAMES = 50;
    static constexpr const char* STYLE_NOW = "Canvas11";
    static constexpr const char* STYLE_PREVIEW = "Canvas12";
    static constexpr uint32_t COLOR_NOW = 0xF8AD02;
    static constexpr uint32_t COLOR_PREVIEW = 0x00FF00;
    static constexpr uint32_t BUTTON_COLOR = 0xFFF5DD;
    static constexpr uint32_t BUTTON_COLOR_OFF = 0x999999;
    // Auto-add keeps fodder of these stars, or above SUPER_STAR.
    static constexpr int32_t SUPER_STAR = 20;
    // Fodder of this star asks first.
    static constexpr int32_t RISKY_STAR = 5;

    // Request and result timing (ms; the answer's effects count from its arrival).
    static constexpr double WAIT_CLIP_AFTER = 1000;
    static constexpr double REFRESH_AFTER = 700;
    static constexpr double RESULT_AFTER = 1500;
    static constexpr int32_t RESULT_CHECKS = 3;
    static constexpr const char* CARD_EFFECT = "Assets/Ui/yingling/effect/sj1.atf";
    static constexpr double CARD_EFFECT_X = 1, CARD_EFFECT_Y = 3, CARD_EFFECT_SECONDS = 0.8;
    static constexpr const char* FODDER_EFFECT = "Assets/Ui/yingling/effect/sj2.atf";
    static constexpr int32_t FODDER_EFFECT_CARDS = 4;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;

    // Texts of the table.
    static constexpr int32_t TEXT_GAIN = 32, TEXT_ROOM = 33, TEXT_BUTTON = 34;
    static constexpr int32_t TEXT_TP_CAP = 35, TEXT_TP_NEXT = 36, TEXT_TP_BUTTON = 37, TEXT_TP_MAX = 38;
    static constexpr int32_t TEXT_TP_NEXT_AFTER = 39, TEXT_TP_CAP_MID = 40, TEXT_TP_CAP_AFTER = 41;
    static constexpr int32_t TEXT_NO_HERO = 42, TEXT_NO_FODDER = 43;
    static constexpr int32_t TEXT_STAR5 = 44, TEXT_STAR5_OK = 45, TEXT_STAR5_CANCEL = 46;
    static constexpr int32_t TEXT_TOO_MUCH = 47, TEXT_TOO_MUCH_OK = 48, TEXT_TOO_MUCH_CANCEL = 49;
    static constexpr int32_t TEXT_TOO_MUCH2 = 50, TEXT_TOO_MUCH2_OK = 51, TEXT_TOO_MUCH2_CANCEL = 52;
    static constexpr int32_t TEXT_FAILED = 53, TEXT_FAILED_AFTER = 54;
    static constexpr int32_t TEXT_HINT = 1594, TEXT_NOTHING_TO_ADD = 1643;

    YLShengJiView();
    ~YLShengJiView() override;

    void dataBuilder();
    void addEvent();
    void removeEvent();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    // Touches, by what the player did.
    void onTouchHead();
    void clickCard();
    void _btnAddTouchHandler();
    void _btnSJTouchHandler();

    void updateList();
    void updateMerc();
    void updateInfo();
    void updateShengJiInfo();
    void updateTupoInfo();
    void updateAll();
    void showYL();
    // One frame of the preview blink.
    void startBlick();
    void stopYL();

    void runSJ();
    void runTP() {}
    // Close handlers of the confirmations; null goes on at once.
    void levelFunc1(::common::uiComponents::CloseEvent* answer);
    void levelFunc(::common::uiComponents::CloseEvent* answer);
    void PlayEffect();
    void OnCircleEffEnd();
    void playSjEffect();
    void ShowWindow();

    // State, for the controller and tests.
    const Merc& mainMerc() const { return _mainMerc; }
    const std::vector<Merc>& subArr() const { return _subArr; }
    YLList* list() const { return _list.get(); }
    Module::YingLingNew::common::YLMercView* mercView() const { return _mercView.get(); }
    engine::text::TextField* addExpText() const { return _addexp; }
    engine::text::TextField* totalExpText() const { return _totexp; }
    ::common::uiComponents::Scale9Button* button() const { return _btnSJ; }
    const std::shared_ptr<::common::Display::EffectMovie>& waitClip() const { return _CircleEff; }
    bool blinking() const { return mBlink.active(); }
    bool requestOut() const { return mRequestOut; }
    int32_t oldLv() const { return _oldLv; }
    int32_t newLv() const { return _newLv; }
    double oldScale() const { return _oldScale; }
    double newScale() const { return _newScale; }
    const Stats& newCmd() const { return _newCmd; }
    bool isExpTooMuch = false;

    std::string className() const override { return "YLShengJiView"; }

protected:
    void onInitView() override;

private:
    void init();
    void setMercBaseArr();
    int32_t fodderPurpose() const;
    void after(double ms, void (YLShengJiView::*step)());
    void clearTimers();
    void leave();
    void onResultChange();

    std::shared_ptr<YLList> _list;
    std::vector<Merc> _subArr;
    std::vector<Merc> _mercBaseArr;
    Merc _mainMerc;
    engine::text::TextField *_addexp = nullptr, *_totexp = nullptr, *_txt1 = nullptr, *_txt2 = nullptr;
    ::common::uiComponents::Scale9Button* _btnSJ = nullptr;
    bool _hasReceive = false;
    int32_t _counter = 0;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::shared_ptr<Module::YingLingNew::common::YLMercView> _mercView;
    int32_t _blick_counter = 1;
    bool _show_flag = false;
    int32_t _oldLv = 0, _newLv = 0;
    double _oldScale = 0, _newScale = 0;
    Stats _oldCmd, _newCmd;
    // A level-up request is out and not answered yet: the button waits.
    bool mRequestOut = false;
    // The result check found nothing yet: the details still show when they arrive.
    bool mResultLate = false;
    std::vector<uint32_t> mTimers;
    runtime::Subscription mBlink;
    runtime::Subscriptions mClip;
    runtime::Subscriptions mBus;
    // Answers of the confirmations still open; void once the page leaves.
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLShengJi::view
