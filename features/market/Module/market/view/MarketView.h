#pragma once
// The discount market page (key 63): the sale banner over the goods list. The
// banner names the sale and, during the sale activity, counts down its time
// left every 500 ms while the page is active.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}

namespace Module::market::view {

class MarketList;

class MarketView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 63;
    static constexpr const char* LAYOUT = "welfare/welfare_market_main.ui";
    static constexpr int32_t SALE_ACTIVITY = 39;
    static constexpr double BANNER_MS = 500;
    static constexpr const char* WORD_ALL = "全部物品已打";
    static constexpr const char* WORD_OFF = "折";
    static constexpr const char* WORD_LEFT = "活动剩余时间";
    static constexpr int32_t LIST_X = 35, LIST_Y = 13;

    MarketView();
    ~MarketView() override;
    std::string className() const override { return "MarketView"; }

    void dataBuilder();
    void updateList();
    void updateDes();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    const std::shared_ptr<MarketList>& list() const { return _scroll; }
    // The banner's text as laid out; "" without one.
    std::string bannerText() const;
    bool bannerTicking() const { return _timeID != 0; }

protected:
    void onInitView() override;

private:
    void cancelTimer();

    std::shared_ptr<MarketList> _scroll;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    std::string mBanner;
    bool _isShowTime = false;
    uint32_t _timeID = 0;
    runtime::Subscriptions mBus;
};

}  // namespace Module::market::view
