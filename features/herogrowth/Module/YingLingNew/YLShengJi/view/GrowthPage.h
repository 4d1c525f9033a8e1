#pragma once
// What the level-up and breakthrough pages share: the hero on a large card and
// its fodder in a card list at the same places, the captions and the button,
// the waiting clip of a request, the success effects on the card and the
// fodder cards, and the leaving from the pool, a hidden page or a disposal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace engine::events {
class Event;
}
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

class GrowthPage : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr const char* ITEM_LAYOUT = "yingling/yingling_sj_item.ui";
    static constexpr double LIST_X = 320, LIST_Y = 33;
    static constexpr double CARD_X = 42, CARD_Y = 40;
    static constexpr int32_t EMPTY_CARDS = 4;
    static constexpr uint32_t BUTTON_COLOR = 0xFFF5DD;
    static constexpr uint32_t BUTTON_COLOR_OFF = 0x999999;
    // Fodder of this star asks first.
    static constexpr int32_t RISKY_STAR = 5;
    // Request and success timing (ms).
    static constexpr double WAIT_CLIP_AFTER = 1000;
    static constexpr double REFRESH_AFTER = 700;
    static constexpr const char* CARD_EFFECT = "Assets/Ui/yingling/effect/sj1.atf";
    static constexpr int32_t CARD_EFFECT_X = 1, CARD_EFFECT_Y = 3;
    static constexpr double CARD_EFFECT_SECONDS = 0.8;
    static constexpr const char* FODDER_EFFECT = "Assets/Ui/yingling/effect/sj2.atf";
    static constexpr int32_t FODDER_EFFECT_CARDS = 4;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;

    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    // The fodder, the hero and the figures shown anew.
    virtual void updateList() = 0;
    virtual void updateMerc() = 0;
    virtual void updateInfo() = 0;

    const Merc& mainMerc() const { return _mainMerc; }
    const std::vector<Merc>& subArr() const { return _subArr; }
    YLList* list() const { return _list.get(); }
    Module::YingLingNew::common::YLMercView* mercView() const { return _mercView.get(); }
    engine::text::TextField* addExpText() const { return _addexp; }
    engine::text::TextField* totalExpText() const { return _totexp; }
    ::common::uiComponents::Scale9Button* button() const { return _btnSJ; }
    const std::shared_ptr<::common::Display::EffectMovie>& waitClip() const { return _CircleEff; }

protected:
    explicit GrowthPage(int32_t key);

    // Asks for the cards' layout, then the page's own (so the list builds its
    // cards from the cache); called last in a page's constructor.
    void loadLayouts(const char* layout);
    // Finds the captions and the button, builds the list and the card; `cardBuilt`
    // runs when the card is built, after the page.
    void buildCardAndList(std::function<void(engine::events::Event*)> listTouched, std::function<void()> cardBuilt);
    // The list, the card (its tips on) and the figures anew.
    void refreshShown();
    // A changed hero redraws the list, the card and the figures, in that order.
    void listenHeroChanges(runtime::Subscriptions& bus);
    // The purpose's first pick on the card.
    void showMain(int32_t purpose);
    // The purpose's picks, those still the role's, in the list.
    void showFodder(int32_t purpose);
    // Both captions and the button's caption, the button usable.
    void showCaptions(int32_t first, int32_t second, int32_t button);
    void setButtonOn(bool on);
    // The waiting clip, unless the answer is in.
    void startWaitClip();
    void stopWaitClip();
    // The success effects on the card and the visible fodder cards.
    void playSuccess();
    // Stops the listening, the open confirmations and the request's steps and clip.
    virtual void leave() = 0;

    Merc _mainMerc;
    std::vector<Merc> _subArr;
    std::shared_ptr<YLList> _list;
    std::shared_ptr<Module::YingLingNew::common::YLMercView> _mercView;
    engine::text::TextField *_addexp = nullptr, *_totexp = nullptr, *_txt1 = nullptr, *_txt2 = nullptr;
    ::common::uiComponents::Scale9Button* _btnSJ = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    bool _hasReceive = false;
    runtime::Subscriptions mClip;
    // Answers of the confirmations still open; void once the page leaves.
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLShengJi::view
