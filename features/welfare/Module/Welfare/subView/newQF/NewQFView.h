#pragma once
// The welfare hall's lucky draw page (window key 39): 16 prize cells, one run,
// ten runs and the market. A run goes to the server at once; a light runs over
// the grid, counted in rendered frames, until the server's result is in, then
// lands on it (one run) or stops (ten runs), the won cells blink and show their
// counts, and 300 ms later the award is taken (4017) and listed. A result that
// comes after the light gave up is still shown and taken when it comes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}
namespace Socket::welfareCmd {
class SCMD4015;
class SCMD4016;
}  // namespace Socket::welfareCmd
namespace Module::Welfare::vo {
struct QFCfg;
}

namespace Module::Welfare::subView::newQF {

class NewQFItem;

class NewQFView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 39;
    static constexpr const char* LAYOUT = "welfare/welfare_qf.ui";
    static constexpr int32_t KIND = 1;
    static constexpr int32_t CELLS = 16;
    static constexpr int32_t BACKGROUND = 6;
    static constexpr int32_t TICKET_VALUE = 90;
    static constexpr int32_t RunResultCount = 20;
    static constexpr int32_t TEN_RESULT_COUNT = RunResultCount + 15;
    static constexpr int32_t MaxCount = 200;
    static constexpr int32_t MaxBlickCounter = 5;
    static constexpr int32_t BlickTimes = 3;
    static constexpr double TAKE_DELAY_MS = 300;
    static constexpr double QFING_DELAY_MS = 1000;
    static constexpr uint32_t IDLE_COLOR = 0xFFFFFF, BUSY_COLOR = 0x999999;
    static constexpr int32_t TEXT_RUN1 = 1571, TEXT_RUN10 = 1572, TEXT_MARKET = 1573;
    static constexpr int32_t TEXT_ONE_PRICE = 237, TEXT_ONE_UNIT = 238, TEXT_TEN_PRICE = 239, TEXT_TEN_UNIT = 240;
    static constexpr int32_t TEXT_FREE = 241, TEXT_FREE_UNIT = 242, TEXT_TICKET = 243, TEXT_TEN_TICKETS = 1196;
    static constexpr int32_t TEXT_NO_DIAMONDS = 244, TEXT_NO_DIAMONDS_TEN = 245, TEXT_TICKET_INFO = 246;
    static constexpr int32_t TEXT_AWARD = 247;
    // Award line kinds.
    static constexpr int32_t AWARD_ITEM = 1, AWARD_HERO = 2, AWARD_DIAMOND = 3, AWARD_CRYSTAL = 4, AWARD_GOLD = 5,
                             AWARD_EXP = 7;
    static constexpr int32_t MARKET_KEY = 46;

    using Award = std::shared_ptr<Socket::itemCmd::SCMD1299Info>;
    using Prizes = std::vector<std::shared_ptr<vo::QFCfg>>;

    NewQFView();
    ~NewQFView() override;
    std::string className() const override { return "NewQFView"; }

    // The diamond price of ten runs with `tickets` in the bag.
    static int32_t tenPrice(const Socket::welfareCmd::SCMD4015& info, int32_t tickets);
    // The award lines of a result: its amounts, then its won prizes the tables know.
    static std::vector<Award> awardLines(const Socket::welfareCmd::SCMD4016& result, const Prizes& prizes);

    void UpdateData();
    void setInfo();
    void setItems();
    int32_t getTenTimeMoney(const Socket::welfareCmd::SCMD4015& info);
    void run();
    void run10();
    void jumpMarket();
    void showItemInfo();
    void showSelects();
    void clearAllSelect();
    void addShowConter();
    void takeAward();
    void setQFing();
    bool IsRunning() const { return _isRunning; }
    void setIsRunning(bool value);

    void addEvent();
    void removeEvent();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void onActive() override;
    void dispose() override;

    // What tests read.
    NewQFItem* cell(int32_t position) const;
    int32_t runCounter() const { return _runCounter; }
    int32_t showCounter() const { return _showCounter; }
    std::string line1() const;
    std::string line2() const;
    bool waitsForLateResult() const { return mLate.active(); }

protected:
    void onInitView() override;

private:
    enum class Frame { None, Run1, Run10, Blink };
    void start(int32_t times, Frame mode);
    void onFrame();
    void cycleRun();
    void cycleRun10();
    void doshowSelect();
    void giveUp();
    void lateResult();
    void light(int32_t position, bool on);
    void setFrame(Frame mode);
    std::shared_ptr<Socket::welfareCmd::SCMD4016> result() const;

    int32_t _runCounter = 0;
    int32_t _showCounter = 1;
    int32_t BlickCounter = 0;
    int32_t _itemNum = 0;
    bool _isRunning = false;
    // Taken from the pool and not yet back nor deactivated: frames come.
    bool mShown = false;
    std::array<std::shared_ptr<NewQFItem>, CELLS + 1> _itemArr{};
    Frame mFrameMode = Frame::None;
    uint32_t mTakeTimer = 0, mQFingTimer = 0;
    runtime::Subscriptions mSubs, mLoad, mTouch;
    runtime::Subscription mFrame, mLate;
};

}  // namespace Module::Welfare::subView::newQF
