// The hero exchange page against the test peer: the counter and the free or
// paid refresh with its alerts, the heroes to give pruned from the picks, the
// exchange after its alert (1550 byte for byte) and the clips of its answer,
// and a page pooled mid-effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "features/herogrowth/Module/yingLingExchange/view/YLExchangeView.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using GameBase::vip::model::VipManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::yingLingExchange::controller::YLExchangeConroller;
using Module::yingLingExchange::view::YLExchangeView;
using Bytes = std::vector<uint8_t>;
namespace xchg = Socket::ylexchange;

namespace {

constexpr int32_t PICK = YLExchangeConroller::PICK_GIVEN;

class ExchangePage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        useTexts({{1837, "free "}, {1710, "Pay {0}?"}, {1719, "Trade?"}, {1709, "pick three"},
                  {1138, "no diamonds"}, {1139, "Top up"}, {1140, "Later"}, {1166, "Yes"}, {1167, "No"},
                  {1168, "OK"}, {1169, "Cancel"}});
        // Level n allows n free refreshes.
        std::string vip = "<root>";
        for (int n = 0; n <= 12; ++n)
            vip += R"(<item id=")" + std::to_string(n) + R"(" vipTitle="V" yinglingExNum=")" + std::to_string(n) + R"("/>)";
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + VipManager::TABLE, vip + "</root>");
        auto state = std::make_shared<Socket::vipCmd::SCMD500>();
        state->a_vipLev = Socket::Int8(3);
        VipManager::getInstance()->vipInfoChange(state);
        Config::AccountInfo::diamond = 0;
        ctrl = YLExchangeConroller::getInstance();
        subs += GameDispatcher::addNotify("evt_show_content_5",
                                          runtime::Listener([this](common::Events::ParamEvent* e) { charges.push_back(e->param.toInt()); }));
    }
    void TearDown() override {
        subs.clear();
        if (page) page->dispose();
        page.reset();
        ctrl.reset();
        GrowthEnv::TearDown();
    }
    void build() {
        page = std::make_shared<YLExchangeView>();
        page->OnGetFromPool();
        ASSERT_TRUE(turnUntil([this] { return page->exchangeButton() != nullptr; }));
        sent();
    }
    void offer(int32_t cfgId, int32_t count) {
        auto m = std::make_shared<xchg::SCMD1549>();
        m->a_type = Socket::Int8(1);
        m->b_merId = Socket::Int32(cfgId);
        m->c_freeTime = Socket::Int8(count);
        session.peer().send(1549, m);
        ASSERT_TRUE(turnUntil([&] { return ctrl->_currentFreshId == cfgId && ctrl->leftFreeTime == count; }));
    }
    // A four-star hero of the player, free to give unless changed.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> giver(Socket::MercId id, int32_t pos,
                                                                               int32_t cfg = DESSA) {
        auto hero = own(id, cfg, 10 + static_cast<int32_t>(id));
        hero->pos = pos;
        return hero;
    }
    // Counter as "free N" or "<price> diamonds"; the offer's stars.
    std::string counter() const {
        if (page->leftTimeText()->visible()) return page->leftTimeText()->text();
        return page->diamondIcon()->visible() && page->diamondText()->visible() ? page->diamondText()->text() + " diamonds"
                                                                                : "nothing";
    }
    std::string slots() const {
        std::string s;
        for (int i = 1; i <= YLExchangeView::SLOTS; ++i) s += (i > 1 ? " " : "") + (page->slotFilled(i) ? page->slotLevel(i) : "+");
        return s;
    }

    std::shared_ptr<YLExchangeConroller> ctrl;
    std::shared_ptr<YLExchangeView> page;
    runtime::Subscriptions subs;
    std::vector<int32_t> charges;
};

TEST_F(ExchangePage, FreeAndPaidRefreshes) {
    build();
    offer(DESSA, 1);
    EXPECT_EQ(counter(), "free 2");
    EXPECT_EQ(page->bigHeadShown(), DESSA);
    EXPECT_EQ(page->stars(), "****.");

    // Free: sent at once; the answer plays the refresh clip and the allowance is used up.
    tap(page->refreshButton());
    EXPECT_TRUE(common::uiComponents::Alert::openAlerts().empty());
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1549);
    EXPECT_EQ(frames[0].body, Bytes{2});
    offer(AYLA, 3);
    EXPECT_EQ(page->effectsPlaying(), 1);
    EXPECT_EQ(counter(), "20 diamonds");
    EXPECT_EQ(page->stars(), "***..");

    // Paid without diamonds: the price alert, then the recharge alert; nothing goes out.
    tap(page->refreshButton());
    EXPECT_EQ(answerAlert("YES"), "Pay 20? [Yes] [No]");
    EXPECT_EQ(answerAlert("OK"), "no diamonds [Top up] [Later]");
    EXPECT_EQ(charges, std::vector<int32_t>{46});
    tap(page->refreshButton());
    EXPECT_EQ(answerAlert("NO"), "Pay 20? [Yes] [No]");
    EXPECT_TRUE(sent().empty());

    // With the diamonds the paid refresh goes.
    Config::AccountInfo::diamond = 20;
    tap(page->refreshButton());
    answerAlert("YES");
    frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, Bytes{2});
    // An offer without a definition hides the picture and the stars.
    offer(0, 3);
    EXPECT_EQ(page->bigHeadShown(), 0);
    EXPECT_EQ(page->stars(), "-----");
}

TEST_F(ExchangePage, OnlyHeroesStillFreeToGiveAreSent) {
    giver(21, 3);
    giver(22, 1);
    auto locked = giver(23, 2);
    giver(24, 0, PRICEY);  // five stars
    auto later = giver(25, 4);
    YLSelectManager::getInstance()->setSelectArr(PICK, {21, 22, 23, 24});
    locked->isLock = 1;
    build();
    offer(DESSA, 0);
    // Pruned on showing, slots in line-up position order.
    EXPECT_EQ(YLSelectManager::getInstance()->getSelections(PICK), (std::vector<Socket::MercId>{21, 22}));
    EXPECT_EQ(slots(), "LV.32 LV.31 +");
    TipsManager::hide();
    tap(page->exchangeButton());
    EXPECT_EQ(warning(), "WarnTip: pick three");
    EXPECT_TRUE(common::uiComponents::Alert::openAlerts().empty());

    // Three picks; one goes into the line-up while the alert is up: nothing is sent.
    YLSelectManager::getInstance()->setSelectArr(PICK, {21, 22, 25});
    tap(page->exchangeButton());
    later->isChuZhan = 1;
    TipsManager::hide();
    EXPECT_EQ(answerAlert("OK"), "Trade? [OK] [Cancel]");
    EXPECT_EQ(warning(), "WarnTip: pick three");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(slots(), "LV.32 LV.31 +");

    // Cancel sends nothing; OK sends the offer and the three heroes.
    later->isChuZhan = 0;
    YLSelectManager::getInstance()->setSelectArr(PICK, {21, 22, 25});
    tap(page->exchangeButton());
    answerAlert("CANCEL");
    EXPECT_TRUE(sent().empty());
    tap(page->exchangeButton());
    answerAlert("OK");
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1550);
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 1, 145, 0, 3, 0, 0, 0, 21, 0, 0, 0, 22, 0, 0, 0, 25}));
}

TEST_F(ExchangePage, TheTradeAnswerPlaysItsClipsUnlessThePageIsPooled) {
    for (int32_t pool : {0, 1}) {
        SCOPED_TRACE(pool ? "pooled before the delay" : "shown");
        giver(31, 1);
        giver(32, 2);
        giver(33, 3);
        own(40, AYLA);
        YLSelectManager::getInstance()->setSelectArr(PICK, {31, 32, 33});
        build();
        offer(DESSA, 0);
        ASSERT_EQ(slots(), "LV.41 LV.42 LV.43");
        auto m = std::make_shared<xchg::SCMD1550>();
        m->a_type = Socket::Int8(1);
        m->b_merId = Socket::Int32(40);
        session.peer().send(1550, m);
        ASSERT_TRUE(turnUntil([&] { return ctrl->_getMerId == AYLA; }));
        // One clip on each hero given, the slots empty, the former offer still up.
        EXPECT_EQ(page->effectsPlaying(), 3);
        EXPECT_EQ(slots(), "+ + +");
        EXPECT_EQ(page->bigHeadShown(), DESSA);
        EXPECT_TRUE(page->bigEffectPending());
        if (pool) {
            page->OnPutIntoPool();
            EXPECT_EQ(page->effectsPlaying(), 0);
            EXPECT_FALSE(page->bigEffectPending());
            step(600);
            EXPECT_EQ(page->effectsPlaying(), 0);
            // A pooled page hears no more answers.
            offer(AYLA, 0);
            EXPECT_EQ(page->bigHeadShown(), DESSA);
        } else {
            step(600);
            EXPECT_FALSE(page->bigEffectPending());
            EXPECT_EQ(page->effectsPlaying(), 4);
        }
        page->dispose();
        EXPECT_EQ(page->effectsPlaying(), 0);
        page.reset();
        ctrl->_getMerId = 0;
    }
}

}  // namespace
