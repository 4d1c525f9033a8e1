#pragma once
// The bonds window (key 106): the player's line-up and small mates, the cost
// against the limit, the combat power and the active bonds. A short touch on a
// hero opens its details; a touch held for three 100 ms ticks becomes a drag
// whose drop on another hero swaps the two (shown at once; the server's next
// hero list decides).
#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBaseView.h"

namespace Module::YingLingNew::YLMate::view {

class YLMateView : public YLMateBaseView {
public:
    static constexpr int32_t KEY = 106;
    static constexpr int32_t MaxTouch = 3;
    static constexpr double TICK_MS = 100;
    // The copy's drop square: from (x, y) + DROP_NEAR to (x, y) + DROP_FAR.
    static constexpr double DROP_NEAR = 8, DROP_FAR = 96;
    static constexpr double COPY_OFFSET = 10;
    static constexpr int32_t TEXT_INFO = 1554;
    static constexpr int32_t TEXT_ZL = 1555;
    static constexpr int32_t TEXT_SELECT = 135;

    YLMateView();
    ~YLMateView() override;

    void onActive() override;
    void updateInfo();
    void updateMercs();
    void updatePoint();
    void openSelect();
    void addTouchCounter();
    void checkTouchOther();

    YLMateItem* copyItem() const { return _copyItem.get(); }
    int32_t touchCounter() const { return _touchCounter; }
    bool tickPending() const { return timeID != 0; }
    std::string className() const override { return "YLMateView"; }

protected:
    void onInitView() override;
    ComboList currentCombos() const override;
    void touchMerc(YLMateItem& item, engine::events::Event* event) override;
    void stopRunning() override;

private:
    void addEvent();
    void cancelTick();

    std::shared_ptr<YLMateItem> _copyItem;
    int32_t _touchCounter = 0;
    bool _isTouch = false;
    uint32_t timeID = 0;
    runtime::Subscriptions mTick;
};

}  // namespace Module::YingLingNew::YLMate::view
