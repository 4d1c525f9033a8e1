#pragma once
// The cumulative recharge and consumption pages' one design: how much is
// missing to the next tier with its bar, the activity's time left, the strip
// of the open tiers' gift packs, the selected pack's contents, a claim button
// and a purchase button to the recharge tab. Each page gives its Texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}
namespace engine::text {
class TextField;
}
namespace Module::happyCharge::model {
class ChargeCfgVo;
class HappyChargeMgr;
}  // namespace Module::happyCharge::model

namespace Module::happyCharge::view {

class HCContentList;
class HCLiBaoList;

class RunningTierView : public GameBase::Main::view::ContentView {
public:
    using Contents = std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>;
    using Row = std::shared_ptr<model::ChargeCfgVo>;

    static constexpr const char* LAYOUT = "purchase/purchase_sum.ui";
    static constexpr const char* SHOW_CONTENT_5 = "evt_show_content_5";
    static constexpr double TIME_REFRESH_MS = 500;
    static constexpr int32_t TEXT_SLIDE = 1419, TEXT_RECEIVE = 1420, TEXT_PURCHASE = 1418;
    // The shortfall alert: texts 524, amount, 525, level, 526; YES labelled 527.
    static constexpr int32_t TEXT_SHORT_1 = 524, TEXT_SHORT_2 = 525, TEXT_SHORT_3 = 526, TEXT_SHORT_YES = 527;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;

    // What tells the two pages apart.
    struct Texts {
        int32_t type;
        int32_t activity;
        int32_t missing;     // "_N_label_1"
        int32_t unit;        // after the amount in "_N_label_2"
        int32_t nextBefore;  // "_N_label_3": before and after the next level
        int32_t nextAfter;
        int32_t allReached;   // "_N_label_3" once every tier is reached
        int32_t timePrefix;   // "_N_label_time"
        int32_t levelSuffix;  // "_N_label_4"
        bool money;           // the amount shown as money (channel forms), and the shortfall alert
    };

    RunningTierView(int32_t key, const Texts& texts);
    ~RunningTierView() override;

    void updateView();
    void updateContentList(const Contents& list);
    void onLibaoSelected(const runtime::Value& payload);
    void getLibao();
    void goToPurchase();
    void updateTime();

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The missing amount as "_N_label_2" shows it.
    std::string amountText(int32_t remain) const;

    const Row& selected() const { return _curLibaoCfg; }
    HCLiBaoList* strip() const { return _libaoList.get(); }
    HCContentList* contents() const { return _contentList.get(); }
    bool timeShown() const { return _isShowTime; }
    bool timerPending() const { return _timeID != 0; }
    const Texts& texts() const { return mTexts; }

protected:
    void onInitView() override;

private:
    void showClaimState();
    void cancelTimer();

    Texts mTexts;
    std::shared_ptr<model::HappyChargeMgr> _datamgr;
    int32_t _chargeBarWidth = 0;
    std::shared_ptr<HCLiBaoList> _libaoList;
    std::shared_ptr<HCContentList> _contentList;
    Row _curLibaoCfg;
    bool _isShowTime = false;
    uint32_t _timeID = 0;
    runtime::Subscriptions mTouches;
    runtime::Subscription mFirstCells;
};

}  // namespace Module::happyCharge::view
