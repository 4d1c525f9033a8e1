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

#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/GrowthPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class CloseEvent;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLShengJiView : public GrowthPage {
public:
    using Stats = std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>;

    static constexpr int32_t KEY = 10;
    static constexpr const char* LAYOUT = "yingling/yingling_sj.ui";
    // Frames per half of the preview blink.
    static constexpr int32_t BLINK_FRAMES = 50;
    static constexpr const char* STYLE_NOW = "Canvas11";
    static constexpr const char* STYLE_PREVIEW = "Canvas12";
    static constexpr uint32_t COLOR_NOW = 0xF8AD02;
    static constexpr uint32_t COLOR_PREVIEW = 0x00FF00;
    // Auto-add keeps fodder of these stars, or above SUPER_STAR.
    static constexpr int32_t SUPER_STAR = 20;

    // When the result shows (ms from the answer's arrival), and how often it is looked for.
    static constexpr double RESULT_AFTER = 1500;
    static constexpr int32_t RESULT_CHECKS = 3;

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

    // Touches, by what the player did.
    void onTouchHead();
    void clickCard();
    void _btnAddTouchHandler();
    void _btnSJTouchHandler();

    void updateList() override;
    void updateMerc() override;
    void updateInfo() override;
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
    void setMercBaseArr();
    int32_t fodderPurpose() const;
    void after(double ms, void (YLShengJiView::*step)());
    void clearTimers();
    void leave() override;
    void onResultChange();

    std::vector<Merc> _mercBaseArr;
    int32_t _counter = 0;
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
    runtime::Subscriptions mBus;
};

}  // namespace Module::YingLingNew::YLShengJi::view
