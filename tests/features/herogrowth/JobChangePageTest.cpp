// The job change page over fixture tables and layouts: the main-role hero and
// its job family, the first marker, the checks of the confirm in their order,
// the confirmation and 1564, the change's animation on the stepped clock, and
// the controller that opens the page and takes the answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/view/YLZhuanZhiView.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLZhuanZhi::controller::YLZhuanZhiCtrl;
using Module::YingLingNew::YLZhuanZhi::view::YLZhuanZhiView;
using Bytes = std::vector<uint8_t>;

namespace {

class JobChangePage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        useTexts({{244, "no diamonds"}, {1874, "no main hero"}, {1875, "in the team"}, {1876, "already so"},
                  {1877, "in the second team"}, {1878, "change for {0}?"}, {1879, "changed"},
                  {1166, "Yes"}, {1167, "No"}, {1168, "OK"}, {1169, "Cancel"}});
        Config::AccountInfo::diamond = JOB_PRICE;
        own(1, AYLA, 10);
        main = own(5, HERO_ONE, 20);
        ctrl = YLZhuanZhiCtrl::getInstance();
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        ctrl.reset();
        GrowthEnv::TearDown();
    }
    void build() {
        page = std::make_shared<YLZhuanZhiView>();
        ASSERT_TRUE(turnUntil([this] { return page->leftCard() && page->leftCard()->skin(); }));
        page->OnGetFromPool();
        page->onActive();
        sent();
    }
    std::string markers() const {
        std::string shown;
        for (int i = 1; i <= YLZhuanZhiView::ITEMS; ++i) shown += page->markerShown(i) ? "x" : ".";
        return shown;
    }
    std::string cards() const {
        auto id = [](const Module::YingLingNew::common::YLMercView* card) {
            return card && card->vo() ? std::to_string(card->vo()->mercId) : "-";
        };
        return id(page->leftCard()) + "|" + id(page->rightCard());
    }

    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> main;
    std::shared_ptr<YLZhuanZhiCtrl> ctrl;
    std::shared_ptr<YLZhuanZhiView> page;
};

TEST_F(JobChangePage, TheMainRoleHeroAndTheFirstMarker) {
    build();
    EXPECT_EQ(page->hero(), main);
    EXPECT_EQ(page->orderOfHero(), 0);
    EXPECT_EQ(markers(), ".x...");  // on the first vocation: the second is offered
    EXPECT_EQ(cards(), "5|-");
    EXPECT_EQ(textOf(page->priceText()), "100");
    page->dispose();

    main->mercCfgId = HERO_TWO;  // on any other vocation the first is offered
    build();
    EXPECT_EQ(page->orderOfHero(), 1);
    EXPECT_EQ(markers(), "x....");
    // Tapping the current vocation refuses and leaves the markers; another moves the marker.
    page->touchStuff(2);
    EXPECT_EQ(warning(), "WarnTip: already so");
    EXPECT_EQ(markers(), "x....");
    page->touchStuff(3);
    EXPECT_EQ(markers(), "..x..");
    // Refilled from the pool, the markers stay as they were.
    page->showZhuanZhi();
    EXPECT_EQ(markers(), "..x..");
}

TEST_F(JobChangePage, ChecksInTheirOrderThenTheConfirmation) {
    struct Case {
        const char* name;
        int32_t team;
        int64_t diamonds;
        int item;            // tapped before the confirm, 0 for none
        std::string answer;  // the alert's button, "" when none shows
        std::string warning;
        Bytes frame;
    };
    // 1564: the hero id (i32), the target config (i16): 902 is 0x0386.
    const Case cases[] = {
        {"first team", 1, 0, 0, "", "WarnTip: in the team", {}},
        {"second team", 2, 0, 0, "", "WarnTip: in the second team", {}},
        {"one diamond short", 0, JOB_PRICE - 1, 0, "", "WarnTip: no diamonds", {}},
        {"the current vocation marked", 0, JOB_PRICE, 1, "", "WarnTip: already so", {}},
        {"cancelled", 0, JOB_PRICE, 2, "CANCEL", "", {}},
        {"confirmed", 0, JOB_PRICE, 2, "YES", "", {0, 0, 0, 5, 0x03, 0x86}},
    };
    build();
    for (const Case& c : cases) {
        TipsManager::hide();
        main->isChuZhan = c.team;
        Config::AccountInfo::diamond = c.diamonds;
        if (c.item == 1) {  // the marker put on the hero's own item, as after a change
            page->touchStuff(3);
            main->mercCfgId = 903;
            page->touchStuff(1);
            main->mercCfgId = HERO_ONE;
        } else if (c.item) {
            page->touchStuff(c.item);
        }
        tap(page->confirmButton());
        if (!c.answer.empty()) { EXPECT_EQ(answerAlert(c.answer), "change for 100? [Yes] [Cancel]") << c.name; }
        EXPECT_EQ(warning(), c.warning) << c.name;
        auto frames = sent();
        if (c.frame.empty()) {
            EXPECT_TRUE(frames.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].id, 1564) << c.name;
        EXPECT_EQ(frames[0].body, c.frame) << c.name;
        EXPECT_EQ(page->targetId(), HERO_TWO) << c.name;
    }
    store().baseMercDic().erase(5);  // no main-role hero at all
    page->dispose();
    build();
    tap(page->confirmButton());
    EXPECT_EQ(warning(), "WarnTip: no main hero");
}

TEST_F(JobChangePage, TheChangeMovesTheHeroRightAndBack) {
    build();
    main->mercCfgId = HERO_TWO;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT);
    EXPECT_NE(page->leftCard()->oneShotEffect(), nullptr);
    step(999);
    EXPECT_EQ(cards(), "5|-");
    step(1);
    EXPECT_EQ(cards(), "-|5");
    EXPECT_EQ(page->rightCard()->cfg() ? page->rightCard()->cfg()->id : 0, HERO_TWO);
    EXPECT_NE(page->rightCard()->oneShotEffect(), nullptr);
    step(1599);
    EXPECT_EQ(warning(), "");
    step(1);
    EXPECT_EQ(warning(), "WarnTip: changed");
    EXPECT_EQ(cards(), "5|-");

    // Pooled halfway: the rest does not come.
    TipsManager::hide();
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT);
    step(500);
    page->OnPutIntoPool();
    step(5000);
    EXPECT_EQ(cards(), "5|-");
    EXPECT_EQ(warning(), "");
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT);  // not heard while pooled
    step(5000);
    EXPECT_EQ(warning(), "");
}

TEST_F(JobChangePage, TheControllerOpensThePageAndTakesTheAnswer) {
    GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_ZHUANZHI);
    ASSERT_NE(ctrl->view(), nullptr);
    auto answer = std::make_shared<Socket::yinglingCmd::SCMD1564>();
    answer->a_worldId = Socket::Int32(5);
    answer->b_mercCfgId = Socket::Int16(HERO_TWO);
    int effects = 0;
    runtime::Subscriptions subs;
    subs += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT, runtime::Listener([&] { ++effects; }));
    session.peer().send(1564, answer);
    ASSERT_TRUE(turnUntil([&] { return effects > 0; }));
    EXPECT_EQ(main->mercCfgId, HERO_TWO);
    EXPECT_EQ(Config::AccountInfo::creat_cfg, HERO_TWO);
    ctrl->disposeStatic();  // a controller made again hears the answer once
    ctrl = YLZhuanZhiCtrl::getInstance();
    session.peer().send(1564, answer);
    ASSERT_TRUE(turnUntil([&] { return effects > 1; }));
    step(10);
    EXPECT_EQ(effects, 2);
}

}  // namespace
