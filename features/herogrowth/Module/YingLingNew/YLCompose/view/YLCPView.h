#pragma once
// The star-up compose page (window key 32): the picked hero on the left card,
// what it becomes on the right, the level it needs and up to five materials
// with owned and needed counts; the compose button runs its checks, sends 1520
// and, once a successful answer is in, plays the compose sequence that ends
// with the new hero on the right card.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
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
class MerCpStuffVo;
}
namespace Module::YingLingNew::common {
class YLMercView;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace Module::YingLingNew::YLCompose::view {

class YLCPView : public GameBase::Main::view::ContentView {
public:
    using Stuff = std::shared_ptr<Start::model::vo::MerCpStuffVo>;

    static constexpr int32_t KEY = 32;
    static constexpr const char* LAYOUT = "yingling/yingling_compose.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* BUTTON_SKIN = "YL_icon_bn_hc";
    static constexpr const char* BUTTON_CAPTION = "YL_icon_hcwz";
    static constexpr int32_t SLOTS = 5;
    static constexpr double LEFT_X = 29, RIGHT_X = 376, CARD_Y = 50;
    static constexpr int32_t TEXT_CLICK = 1589, TEXT_SHORT = 757, TEXT_NEED = 74;
    static constexpr int32_t TEXT_NO_HERO = 75, TEXT_LOW_LEVEL = 76, TEXT_NO_STUFF = 77;
    static constexpr int32_t TEXT_COST = 78, TEXT_COST_OK = 79, TEXT_COST_CANCEL = 80, TEXT_DONE = 81;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
    static constexpr uint32_t COLOR_LOW = 0xFF0000, COLOR_ENOUGH = 0x00FF00;
    static constexpr const char* LEFT_EFFECT = "Assets/Ui/yingling/effect/hc1.atf";
    static constexpr const char* RIGHT_EFFECT = "Assets/Ui/yingling/effect/hc2.atf";
    static constexpr const char* SLOT_EFFECT = "Assets/Ui/yingling/effect/hc3.atf";
    static constexpr int32_t EFFECT_X = 1, EFFECT_Y = 3;
    static constexpr double LEFT_EFFECT_SECONDS = 0.6, RIGHT_EFFECT_SECONDS = 1.2, SLOT_EFFECT_SECONDS = 0.4;
    // Delays (ms): the waiting clip after sending; the sequence's steps after the answer.
    static constexpr double WAIT_AFTER = 800;
    static constexpr double EMPTY_AFTER = 200, RIGHT_AFTER = 1000, RESULT_AFTER = 1700, DONE_AFTER = 2600;

    YLCPView();
    ~YLCPView() override;

    void updateMer();
    void set_stuff(const std::vector<Stuff>& rows);
    void touchStuff(int32_t slot);
    void onSelectHandler();
    void look2();
    void _btnCpTouchHandler();
    // The battle team would go over its capacity with the hero composed.
    bool check_cost(Socket::MercId id);

    void onActive() override;
    void onDeactive() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLCPView"; }

    // State, for tests and tours.
    Socket::MercId merId() const { return MER_ID; }
    int32_t resultCfg() const { return _cfgId2; }
    int32_t resultLv() const { return _cfgId2Lv; }
    bool isEnough() const { return _isEnough; }
    bool isLvEnough() const { return _isLvEnough; }
    bool requestOut() const { return mRequestOut; }
    // Compose sequences played to their end on this page.
    int32_t composed() const { return mComposed; }
    const Stuff& slotRow(int32_t slot) const { return _itemInfoArr.at(slot); }
    engine::text::TextField* needText() const { return _txtNeed; }
    engine::text::TextField* slotNum(int32_t slot) const { return _slots.at(slot).num; }
    engine::text::TextField* slotTips(int32_t slot) const { return _slots.at(slot).tips; }
    ::common::uiComponents::BitmapEx* slotHead(int32_t slot) const { return _slots.at(slot).head; }
    engine::display::Sprite* slot(int32_t slot) const { return _slots.at(slot).sprite; }
    common::YLMercView* leftCard() const { return _mercView1.get(); }
    common::YLMercView* rightCard() const { return _mercView2.get(); }
    const std::shared_ptr<::common::Display::EffectMovie>& waitingClip() const { return _CircleEff; }
    engine::display::DisplayObject* composeButton() const { return _btnCp; }

protected:
    void onInitView() override;

private:
    struct Slot {
        engine::display::Sprite* sprite = nullptr;
        ::common::uiComponents::BitmapEx* head = nullptr;
        engine::text::TextField* num = nullptr;
        engine::text::TextField* tips = nullptr;
    };
    void addEvent();
    void removeEvent();
    void addEffEvent();
    void removeEffEvent();
    void emptyCards();
    void levelFunc(::common::uiComponents::CloseEvent* answer);
    void PlayEffect();
    void playCpEffect();
    void playCpEffect1();
    void playCpEffect2();
    void playCpEffect3();
    void ShowWindow();
    void OnCircleEffEnd();
    void leave();
    void after(double ms, void (YLCPView::*step)());

    Socket::MercId MER_ID = 0;
    Socket::MercId _currentId = 0;
    int32_t _cfgId2 = 0;
    int32_t _cfgId2Lv = 0;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> _cmd2;
    bool _hasReceive = true;
    bool _isEnough = false;
    bool _isLvEnough = false;
    // A compose is out: the button does nothing until its answer or the page leaves.
    bool mRequestOut = false;
    int32_t mComposed = 0;
    std::array<Slot, SLOTS + 1> _slots{};
    std::array<Stuff, SLOTS + 1> _itemInfoArr{};
    engine::text::TextField* _txtNeed = nullptr;
    engine::display::DisplayObject* _btnCp = nullptr;
    std::shared_ptr<common::YLMercView> _mercView1, _mercView2;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::vector<std::shared_ptr<::common::Display::EffectMovie>> mSlotEffects;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mEffBus;
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mClip;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLCompose::view
