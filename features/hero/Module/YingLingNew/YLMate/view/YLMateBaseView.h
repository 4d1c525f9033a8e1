#pragma once
// What the bonds window and another player's line-up share: ten hero slots
// (line-up 1 above, the small mates below), the list of active bonds and the
// highlight cycle that shows one bond after the other on the window's frames.
// The cycle runs only while the window is active: deactivation, leaving the
// stage and the pool stop it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercComboVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::YLMate::view {

class YLMateBtnList;
class YLMateItem;

class YLMateBaseView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using Combo = std::shared_ptr<Start::model::vo::MercComboVo>;
    using ComboList = std::vector<Combo>;

    static constexpr const char* LAYOUT = "yingling/yingling_mate.ui";
    static constexpr const char* BTN_LAYOUT = "yingling/yingling_mate_btn.ui";
    static constexpr int32_t SLOTS = 10;
    static constexpr int32_t TEAM_SLOTS = 5;
    static constexpr int32_t _MaxFate = 20;
    // Frames a bond is held at full strength, and after a tap on its button.
    static constexpr int32_t HOLD = 50;
    static constexpr int32_t HOLD_CHOSEN = 120;
    static constexpr double LIST_X = 433, LIST_Y = 90;

    ~YLMateBaseView() override;

    // Fills slots 1 to 5 with team 1 and 6 to 10 with team 2, each by place.
    void fillSlots(std::vector<Merc> team1, std::vector<Merc> team2);
    void resetAll();
    void setCurBtn(const Combo& combo);
    void startBlick(int32_t index, int32_t hold);
    void blick();
    void endBlick();
    void addFateCounter();
    void addCurrentBtn();
    void clickBtn(const runtime::Value& data);

    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // Slot 1 to 10 (null before the layout is built).
    YLMateItem* slot(int32_t i) const;
    const ComboList& combos() const { return _combos; }
    const std::vector<int32_t>& blickArr() const { return _blickArr; }
    YLMateBtnList* btnList() const { return _btnList.get(); }
    bool cycling() const { return mFrame.active(); }
    int32_t currentBtn() const { return _currentBtn; }
    int32_t seeCounter() const { return _seeCounter; }
    int32_t fateCounter() const { return _fateCounter; }
    engine::text::TextField* title() const { return _title; }
    engine::text::TextField* cost() const { return _cost; }
    ::common::Consts::ColorTxt* des() const { return _des.get(); }

protected:
    YLMateBaseView();
    // Called last by the window's own constructor: a cached layout builds at once.
    void loadLayouts();
    // The window's active bonds, not yet sorted.
    virtual ComboList currentCombos() const = 0;
    // A slot was touched.
    virtual void touchMerc(YLMateItem& item, engine::events::Event* event) = 0;
    // Stops what runs while the window is shown: the cycle, and whatever the window adds.
    virtual void stopRunning();
    // The shared parts of the layout: texts, bond list, slots.
    void initShared();
    // The active bonds, highest star first, then lowest id.
    ComboList sortedCombos() const;
    void showCombos();
    // Lists the active bonds again and starts the cycle at the first; with none,
    // the cycle of the bonds before stops too, so no slot keeps blinking.
    void restartCycle();
    // Bond name in its star's colour and its effect.
    void showBond(const Combo& combo);
    void showTexts(const std::string& title, uint32_t color, const std::string& effect);
    void resetHighlights();
    // A hero shown in a slot: one without a table row or stats record shows as
    // an empty slot, with a log line.
    Merc shown(const Merc& merc, bool hasStats) const;
    static void sortByPos(std::vector<Merc>& team);

    std::array<std::shared_ptr<YLMateItem>, SLOTS + 1> _mercArr{};
    ComboList _combos;
    std::vector<int32_t> _blickArr;
    std::shared_ptr<YLMateBtnList> _btnList;
    engine::text::TextField* _title = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    engine::text::TextField* _cost = nullptr;
    engine::text::TextField* _fightPoint = nullptr;
    YLMateItem* _touchItem = nullptr;
    int32_t _currentBtn = 0;
    int32_t _seeCounter = 0;
    int32_t _fateCounter = 0;
    bool _turnflag = false;
    std::string mShownEffect;
    runtime::Subscription mFrame;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mViewSubs;
};

}  // namespace Module::YingLingNew::YLMate::view
