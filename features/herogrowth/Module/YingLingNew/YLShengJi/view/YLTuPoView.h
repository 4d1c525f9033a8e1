#pragma once
// The breakthrough page (window key 15): the hero on a large card, one fodder
// hero in the card list, the hero's level cap now and after the next
// breakthrough, and the confirm button with its checks, request (1517), waiting
// clip and success effects. Opened in level-up mode it feeds the fodder instead
// (1511). The mode is the one the page was opened in: a later change of the
// shared mode does not turn a breakthrough into a level-up.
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
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Module::YingLingNew::common {
class YLMercView;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLList;

class YLTuPoView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr int32_t KEY = 15;
    static constexpr const char* LAYOUT = "yingling/yingling_tp.ui";
    static constexpr const char* ITEM_LAYOUT = "yingling/yingling_sj_item.ui";
    static constexpr double LIST_X = 320, LIST_Y = 33;
    static constexpr double CARD_X = 42, CARD_Y = 40;
    static constexpr uint32_t BUTTON_COLOR = 0xFFF5DD;
    static constexpr uint32_t BUTTON_COLOR_OFF = 0x999999;
    // Fodder of this star asks first in level-up mode.
    static constexpr int32_t RISKY_STAR = 5;
    // Request and success timing (ms).
    static constexpr double WAIT_CLIP_AFTER = 1000;
    static constexpr double REFRESH_AFTER = 700;
    static constexpr double TIP_AFTER = 1500;
    static constexpr const char* CARD_EFFECT = "Assets/Ui/yingling/effect/sj1.atf";
    static constexpr int32_t CARD_EFFECT_X = 1, CARD_EFFECT_Y = 3;
    static constexpr double CARD_EFFECT_SECONDS = 0.8;
    static constexpr const char* FODDER_EFFECT = "Assets/Ui/yingling/effect/sj2.atf";
    static constexpr int32_t FODDER_EFFECT_CARDS = 4;
    static constexpr int32_t EMPTY_CARDS = 4;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;

    // Texts of the table, level-up mode then breakthrough mode.
    static constexpr int32_t TEXT_SJ_1 = 55, TEXT_SJ_2 = 56, TEXT_SJ_BUTTON = 57;
    static constexpr int32_t TEXT_TP_1 = 58, TEXT_TP_2 = 59, TEXT_TP_BUTTON = 60, TEXT_TP_MAX = 61;
    static constexpr int32_t TEXT_NEXT_AFTER = 62, TEXT_CAP_MID = 63, TEXT_CAP_AFTER = 64;
    static constexpr int32_t TEXT_STAR5 = 65, TEXT_STAR5_OK = 66, TEXT_STAR5_CANCEL = 67;
    static constexpr int32_t TEXT_NO_FODDER = 68, TEXT_NO_HERO = 69;
    static constexpr int32_t TEXT_HIGHER = 70, TEXT_HIGHER_OK = 71, TEXT_HIGHER_CANCEL = 72, TEXT_DONE = 73;

    YLTuPoView();
    ~YLTuPoView() override;

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLTuPoView"; }

    // Touches, by what the player did.
    void onTouchHead();
    void clickCard(const Merc& record);
    void _btnSJTouchHandler();

    void updateMerc();
    void updateList();
    void updateInfo();

    // The mode the page was opened in: YLShengJiMrg::TYPE_TUPO or TYPE_SHENGJI.
    int32_t mode() const { return mMode; }
    const Merc& mainMerc() const { return _mainMerc; }
    const std::vector<Merc>& subArr() const { return _subArr; }
    YLList* list() const { return _list.get(); }
    Module::YingLingNew::common::YLMercView* mercView() const { return _mercView.get(); }
    engine::text::TextField* addExpText() const { return _addexp; }
    engine::text::TextField* totalExpText() const { return _totexp; }
    engine::text::TextField* caption1() const { return _txt1; }
    engine::text::TextField* caption2() const { return _txt2; }
    ::common::uiComponents::Scale9Button* button() const { return _btnSJ; }
    const std::shared_ptr<::common::Display::EffectMovie>& waitClip() const { return _CircleEff; }

protected:
    void onInitView() override;

private:
    void init();
    void listenInfo();
    void refreshAll();
    void runTP();
    void runSJ();
    void sendTP();
    void sendSJ();
    void PlayEffect();
    void OnCircleEffEnd();
    void onTpEffect();
    void showDone();
    void after(double ms, void (YLTuPoView::*step)());
    void leave();
    int32_t mainPurpose() const;
    int32_t subPurpose() const;

    int32_t mMode;
    Merc _mainMerc;
    std::vector<Merc> _subArr;
    std::shared_ptr<YLList> _list;
    std::shared_ptr<Module::YingLingNew::common::YLMercView> _mercView;
    engine::text::TextField *_addexp = nullptr, *_totexp = nullptr, *_txt1 = nullptr, *_txt2 = nullptr;
    ::common::uiComponents::Scale9Button* _btnSJ = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    bool _hasReceive = false;
    runtime::Subscriptions mInfoBus;
    runtime::Subscriptions mEffectBus;
    // The delayed steps of a request: void once the page leaves.
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mClip;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLShengJi::view
