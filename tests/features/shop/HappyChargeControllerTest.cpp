// The recharge rewards' controller against the loopback peer: its three
// requests byte for byte, the progress answer with its event and tab badges,
// the pooled pages and the gift-pack contents that come back through the item
// controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/text/TextField.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/HCContentList.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicActivityAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/shop/support/RechargeEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace rechargetest {
namespace {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::happyCharge::controller::HappyChargeCtrl;
using Module::happyCharge::model::HappyChargeMgr;

// Records the change event and the tab badges in one list, so a test can check their order as well
// as their content. A badge is written as type/key and then its number, for example "badge 37/99
// 1".
class HappyChargeController : public RechargeEnv {
protected:
    void SetUp() override {
        RechargeEnv::SetUp();
        // Without a ready stage nothing is subscribed.
        if (!ready()) return;
        mBus += GameDispatcher::addNotify(HappyChargeCtrl::EVT_HAPPYCHARGE_CHANGE,
                                          runtime::Listener([this] { mEvents.push_back("change"); }));
        mBus += GameDispatcher::addNotify(
            "MAIN_TAB_MSG_CHANGE", runtime::Listener([this](::common::Events::ParamEvent* e) {
                const auto& d = e->data();
                mEvents.push_back("badge " + std::to_string(d.get("type").toInt()) + "/" +
                                  std::to_string(d.get("key").toInt()) + " " + std::to_string(d.get("msgNum").toInt()));
            }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go before the base teardown.
        mBus.clear();
        RechargeEnv::TearDown();
    }
    static HappyChargeCtrl& ctrl() { return *HappyChargeCtrl::getInstance(); }
    static HappyChargeMgr& model() { return *HappyChargeMgr::getInstance(); }
    // Returns the list and leaves it empty, so each expectation covers only what happened since
    // the previous call.
    std::vector<std::string> events() { return std::exchange(mEvents, {}); }
    // A page gets its skin some time after it is shown, so its children can be looked up only once
    // this returns true. A null page gives false at once, without waiting.
    template <class Page>
    static bool built(const std::shared_ptr<Page>& page) {
        return page && testsupport::runLoopUntil([&] { return page->skin() != nullptr; });
    }

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

// In request 4103 the type comes first, then the level as two bytes, high byte first: 260 is 1 *
// 256 + 4 and so appears as "1 4". initHappyCharge() accounts for both 4102 requests, one for each
// type.
TEST_F(HappyChargeController, RequestsGoOutByteForByte) {
    ctrl().requestAwardItem();
    ctrl().initHappyCharge();
    ctrl().requestGetAward(3, 2);
    ctrl().requestGetAward(260, 3);
    EXPECT_EQ(sent(), (std::vector<std::string>{"4104:", "4102:2", "4102:3", "4103:2 0 3", "4103:3 1 4"}));
}

// Type 2 is the recharge progress and type 3 the consumption progress. The model keeps both, so a
// message of one type also brings out the badge of the other as long as that activity runs.
TEST_F(HappyChargeController, ProgressRefreshesThePagesAndBadgesOnlyTheRunningActivities) {
    rows();
    progress(2, 90, 2, {1});
    EXPECT_EQ(model().rcLength(), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"change"})) << "no activity runs: no badge";

    activity(HappyChargeCtrl::ACTIVITY_RUNNING_CHARGE, NOW_S + 3600);
    // This message is about consumption, yet the only badge is the recharge one. Its 1 comes from
    // the earlier type 2 message, which arrived while no activity ran.
    progress(3, 40, 1, {});
    EXPECT_EQ(events(), (std::vector<std::string>{"change", "badge 37/99 1"}))
        << "the recharge badge, whatever the message's type";
    activity(HappyChargeCtrl::ACTIVITY_RUNNING_CONSUMPTION, NOW_S + 3600);
    progress(3, 40, 3, {1, 2});
    EXPECT_EQ(events(), (std::vector<std::string>{"change", "badge 37/99 1", "badge 37/100 2"}));
    // The total is the sum of the two badges, 1 + 2.
    EXPECT_EQ(
        Module::mainpage::controller::MainpageMrg::ask(Module::mainpage::controller::MainpageQuery::HappyChargeCanGet),
        3);

    // The page is opened only now, after the progress is in the model, so its label has to be
    // filled from the stored values.
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto page = ctrl().rChargeView();
    ASSERT_TRUE(built(page));
    auto* amount = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(page.get(), "_N_label_2"));
    ASSERT_TRUE(amount);
    // The label shows a tenth of the remaining amount: 90 gives 9 here, and 200 gives 20 further
    // down.
    EXPECT_EQ(amount->text(), "9T518");
    auto quiet = std::make_shared<Socket::welfareCmd::SCMD4102>();
    quiet->a_type = Socket::Int8(2);
    quiet->b_remainCharge = 200;
    quiet->c_nextlev = Socket::Int16(2);
    quiet->d_gets.clear();
    // Set on the model directly, so the page is not told. The label can change to 20 only through
    // the refresh that the following type 3 message causes.
    model().setAwardInfo(quiet);
    progress(3, 10, 3, {});
    EXPECT_EQ(amount->text(), "20T518") << "a consumption message refreshes the recharge page too";
}

// The first-recharge tab stands before the activity tabs of the recharge-reward
// page while the flag is set, through every lookup of the page's tabs.
TEST_F(HappyChargeController, TheFirstRechargeTabFollowsTheFlag) {
    using GameBase::Main::view::map::ContentPopDic;
    using GameBase::Main::view::map::ContentPopDicActivityAsks;
    // Only the recharge activity counts as begun, which is why the lists below hold key 99 and
    // never 100.
    struct Running : ContentPopDicActivityAsks {
        bool activityIsBegin(int32_t id) override { return id == HappyChargeCtrl::ACTIVITY_RUNNING_CHARGE; }
    };
    ::common::Seams::ScopedProvider<ContentPopDicActivityAsks> running(std::make_shared<Running>());
    // The table is static and the flag alters it. It is reset here to start from its plain state,
    // and again at the end so that later tests do not see the added tab.
    ContentPopDic::resetTable();
    auto keys = [] {
        std::vector<int32_t> out;
        for (const auto& tab : ContentPopDic::getTypeArr(HappyChargeCtrl::CONTENT_TYPE, -1)->tabs)
            out.push_back(tab->key);
        return out;
    };
    // Setting the field is not enough: the table follows the notification, so both are done
    // together and in this order.
    auto flag = [](bool first) {
        Module::Welfare::module::WelfareManager::getInstance()->_is_first_charge = first;
        GameDispatcher::sendNotify(Module::Welfare::controller::WelfareEvent::WELFARE_FIRST_CZ_CHANGE);
    };
    flag(false);
    EXPECT_EQ(keys(), std::vector<int32_t>{99}) << "not registered: unchanged";
    flag(true);
    // The repeated notification must not add key 98 a second time.
    flag(true);
    EXPECT_EQ(keys(), (std::vector<int32_t>{98, 99}));
    EXPECT_EQ(keys(), (std::vector<int32_t>{98, 99})) << "a second lookup keeps it";
    EXPECT_EQ(ContentPopDic::getTypeArr(HappyChargeCtrl::CONTENT_TYPE, -1)->tabs[0]->name, "T535");
    flag(false);
    EXPECT_EQ(keys(), std::vector<int32_t>{99});
    ContentPopDic::resetTable();
}

// Three rows of type 2 end up in the model without a change event or a badge; those come with the
// progress messages.
TEST_F(HappyChargeController, RowsReplaceTheModelQuietly) {
    rows();
    ASSERT_EQ(model().getChargeCfgVoByType(2).size(), 3u);
    EXPECT_TRUE(events().empty());
}

// A second showing reuses the open page but still sends its 4102 request, so the three showings
// give three requests.
TEST_F(HappyChargeController, PagesArePooledAndAskForTheirProgressEachShowing) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto first = ctrl().rChargeView();
    ASSERT_TRUE(first);
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    EXPECT_EQ(ctrl().rChargeView(), first) << "one page for two showings";
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION));
    EXPECT_EQ(sent(), (std::vector<std::string>{"4102:2", "4102:2", "4102:3"}));

    // Puts the page back into the pool, after which the controller no longer reports it. The
    // test's own pointer keeps the page alive, so the comparison below really is about the same
    // object.
    first->splitBack();
    EXPECT_FALSE(ctrl().rChargeView());
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    EXPECT_EQ(ctrl().rChargeView(), first) << "taken back from the pool";

    // The rows have to be in the model before this page is shown, since its goods are taken from
    // them.
    rows();
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE));
    ASSERT_TRUE(built(ctrl().doubleView()));
    EXPECT_EQ(ctrl().doubleView()->goods().size(), 3u) << "filled for career 1 once built";
}

// The packs hold one, two or three entries, so the number on a page tells which message filled it.
TEST_F(HappyChargeController, GiftPackContentsReachOnlyTheOpenPageOfTheirType) {
    // Builds the answer with identical entries. The list is cleared first so that it holds exactly
    // the requested number.
    auto pack = [](int32_t type, int32_t cfg, size_t entries) {
        auto msg = std::make_shared<Socket::itemCmd::SCMD1298>();
        msg->a_list.clear();
        for (size_t i = 0; i < entries; ++i) {
            auto entry = std::make_shared<Socket::itemCmd::SCMD1299Info>();
            entry->a_type = Socket::Int8(1);
            entry->b_cfg = Socket::Int16(SWORD);
            entry->c_num = 4;
            msg->a_list.push_back(entry);
        }
        msg->b_type = Socket::Int8(type);
        msg->c_cfg = Socket::Int16(cfg);
        return msg;
    };
    // A page that has received nothing may have no provider or no data yet; both count as 0.
    auto count = [](const auto& page) {
        const auto& provider = page->contents()->DataProvider();
        return provider && provider->data() ? provider->data()->size() : size_t(0);
    };
    ASSERT_TRUE(session.serverSends(1298, pack(2, PACK1, 1)));  // no page open: dropped
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto recharge = ctrl().rChargeView();
    ASSERT_TRUE(built(recharge));
    // The pack that came before the page was opened was not kept for it.
    EXPECT_EQ(count(recharge), 0u);
    ASSERT_TRUE(session.serverSends(1298, pack(2, PACK2, 2)));
    ASSERT_TRUE(session.serverSends(1298, pack(3, SACK1, 3)));  // the consumption page is closed
    // Two entries are those of PACK2. The three of the type 3 message did not replace them,
    // although it came later.
    EXPECT_EQ(count(recharge), 2u);

    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION));
    auto consume = ctrl().rConsumptionView();
    ASSERT_TRUE(built(consume));
    // The consumption page starts empty too, so the earlier type 3 message was dropped and not
    // held back. The same message sent again now fills it.
    EXPECT_EQ(count(consume), 0u);
    ASSERT_TRUE(session.serverSends(1298, pack(3, SACK1, 3)));
    EXPECT_EQ(count(consume), 3u);
}

}  // namespace
}  // namespace rechargetest
