#pragma once
// The diamond draw page (window key 38; no button opens it): the player pays
// the price shown and wins back what the server decides. During a draw a
// circle plays, 40 diamonds fall and a counter runs, frame by frame, up to the
// server's award; the price is taken off the shown diamonds at once and the
// currency display is held until the show ends (at most 15 s). Without an
// answer the show ends without a win; a refusal gives the price back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}

namespace Module::Welfare::components {
class DropEffect;
}

namespace Module::Welfare::subView {

class MJView : public GameBase::Main::view::ContentView {
public:
    // The page's own setName (a made-up winner line) is an overload.
    using ContentView::setName;
    static constexpr int32_t KEY = 38;
    static constexpr const char* LAYOUT = "welfare/welfare_mj.ui";
    static constexpr int32_t BACKGROUND = 2;
    static constexpr int32_t DROPS = 40;
    static constexpr double TICKER_MS = 2500;
    static constexpr double RELEASE_MS = 15000;
    static constexpr int32_t MIN_STEP = 3;
    static constexpr const char* DROP_STYLE = "Canvas35";
    static constexpr int32_t DROP_WIDTH = 46, DROP_HEIGHT = 42;
    static constexpr const char* CIRCLE = "Assets/Ui/welfare/effect/mj-g.atf";
    static constexpr int32_t CIRCLE_RATE = 21, CIRCLE_SECONDS = 30;
    static constexpr double CIRCLE_X = 160, CIRCLE_Y = 110;
    static constexpr int32_t TEXT_TITLE = 1569, TEXT_BUTTON = 1570, TEXT_NEED = 206, TEXT_GOT = 207;
    static constexpr int32_t TEXT_PRICE = 208, TEXT_WINNER = 209, TEXT_AMOUNT = 210, TEXT_AMOUNT_UNIT = 211;
    static constexpr int32_t TEXT_AWARD = 212, TEXT_COUNT = 213, TEXT_COUNTING = 214, TEXT_WON = 215;

    MJView();
    ~MJView() override;
    std::string className() const override { return "MJView"; }

    // The counter's next value on its way to `target`.
    static int32_t nextCount(int32_t current, int32_t target);

    void setInfo();
    void setAwardInfo();
    void setName();
    void run();
    void updateEconomy();
    void diamondRun();
    void PlayEffect();
    void OnCircleEffEnd();
    void StartDrop();
    void Drop();
    void StopDrop();
    void removeAll();
    bool IsAllDrop() const;
    void setTipVisible(bool visible);
    void onDeactive() override;
    void dispose() override;

    bool running() const { return _running; }
    int32_t counter() const { return _currentDiamond; }
    const std::vector<std::unique_ptr<components::DropEffect>>& drops() const { return _diamondArr; }
    std::string text(const std::string& name) const;

protected:
    void onInitView() override;

private:
    void dataBuilder();
    void refused();
    void stopShow();
    // The show is over: the diamonds gone, the price line back, the display released.
    void endShow();

    int32_t _currentDiamond = 0;
    int32_t _currentUse = 0;
    bool _showName = true;
    bool _running = false;
    // The draw's award has come (4007) since the draw was sent.
    bool mAwardIn = false;
    // The diamonds were told to stop: the show ends once the last has gone.
    bool mStopping = false;
    // The diamonds the account showed before the draw, and after its deduction.
    int64_t mBefore = 0, mDeducted = 0;
    std::vector<std::unique_ptr<components::DropEffect>> _diamondArr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    uint32_t mTicker = 0, mRelease = 0;
    runtime::Subscriptions mSubs, mEffect;
    runtime::Subscription mFrame;
};

}  // namespace Module::Welfare::subView
