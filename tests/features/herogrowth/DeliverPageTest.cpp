// The growth transfer page over fixture tables and layouts: the options a pair
// offers, the preview and the cost, the confirmation chain in its order with its
// two alerts, 1541, the effects, the tip on the stepped clock, one request at a
// time, and the controller that opens the page from the pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLDeliver::controller::YLDeliverCtrl;
using Module::YingLingNew::YLDeliver::view::YLDeliverView;
using Bytes = std::vector<uint8_t>;

namespace {

// The cost item of the fixture's cost table.
constexpr int32_t COST_ITEM = 8800;
enum : int32_t { AOYI = 1, LEAD, TALENT, ADVANCE, VOCATION, NORMAL };

class DeliverPage : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        if (!ready()) return;
        useTexts({{211, " diamonds"}, {244, "no diamonds"}, {723, "Go on"}, {757, "short"}, {1166, "Yes"},
                  {1167, "No"}, {1168, "OK"}, {1169, "Cancel"}, {1230, "sent"}, {1231, "costs nothing"},
                  {1234, "Talent"}, {1235, "pick a receiver"}, {1236, "pick a giver"}, {1237, "two heroes"},
                  {1238, " after: "}, {1239, "*"}, {1240, " level"}, {1257, "team full"}, {1258, "exp lost"}});
        Config::AccountInfo::diamond = 0;
        YLSelectManager::getInstance()->setSelectArr(YLDeliverView::MODE_TAKER, {});
        YLSelectManager::getInstance()->setSelectArr(YLDeliverView::MODE_GIVER, {});
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        GrowthEnv::TearDown();
    }
    void build() {
        page = std::make_shared<YLDeliverView>();
        ASSERT_TRUE(turnUntil([this] { return page->sureButton() != nullptr; }));
        page->OnGetFromPool();
        page->onActive();
        sent();
        TipsManager::hide();
    }
    void bag(int32_t count) {
        auto it = std::make_shared<Module::Item::Record::ItemBase>();
        it->world_id = 77;
        it->cfg_id = COST_ITEM;
        it->stack_num = count;
        Module::Item::Main::ItemManager::getInstance()->baseDic()[77] = it;
    }
    void pickPair(Socket::MercId taker, Socket::MercId giver) {
        if (taker) page->clickMer1(store().getBaseInfoByMercId(taker));
        if (giver) page->clickMer2(store().getBaseInfoByMercId(giver));
    }
    std::string press() {
        TipsManager::hide();
        tap(page->sureButton());
        return warning();
    }
    std::string offered() const {
        std::string shown;
        for (int i = 1; i <= YLDeliverView::OPTIONS; ++i) shown += page->offered(i) ? (page->ticked(i) ? "x" : "o") : "-";
        return shown;
    }
    // The cost line: item text, owned count (green or red), diamonds.
    std::string cost() const {
        return textOf(page->itemName()) + " have " + textOf(page->itemNum()) +
               (page->itemNum()->color() == YLDeliverView::GREEN ? "(green)" : "(red)") + " | " +
               textOf(page->autoBuyCost());
    }

    // The cell of the hero in a list, or null.
    static Module::emblem::wear::EmblemMer* cellOf(Module::YingLingNew::YLDeliver::view::YLDeliverList* list,
                                                   Socket::MercId id) {
        for (const auto& cell : list->getCells())
            if (auto* mer = dynamic_cast<Module::emblem::wear::EmblemMer*>(cell.get()); mer && mer->vo() && mer->vo()->mercId == id)
                return mer;
        return nullptr;
    }

    std::shared_ptr<YLDeliverView> page;
};

TEST_F(DeliverPage, OptionsPreviewAndCost) {
    own(1, AYLA, 5, 50);
    own(2, AYLA, 4);
    auto ranked1 = own(3, RANKED, 5);
    auto ranked2 = own(4, RANKED, 5);
    ranked2->advanLv = 2;
    build();
    EXPECT_EQ(textOf(page->hintText()), "pick a receiver");
    EXPECT_EQ(offered(), "------");
    EXPECT_EQ(page->takerList()->mode, YLDeliverView::MODE_TAKER);

    pickPair(1, 2);
    EXPECT_EQ(offered(), "-----o");  // no rank: the level transfer only
    EXPECT_EQ(textOf(page->hintText()), "");
    tap(page->option(NORMAL));
    EXPECT_EQ(offered(), "-----x");
    // Level 4 of star 3 is worth 90 over level 1: with its 50 Ayla rises one level.
    EXPECT_EQ(page->preview(1), "Ayla after: 3*,6/10 level");
    EXPECT_EQ(page->preview(2), "Ayla after: 3*,1/10 level");
    // One item for level 4, none owned: 10 diamonds.
    EXPECT_EQ(cost(), "x1 have 0(red) | 10 diamonds");
    bag(1);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(cost(), "x1 have 1(green) | 0 diamonds");

    // A ranked pair offers the talent; the advancement while the giver's is higher.
    pickPair(3, 4);
    EXPECT_EQ(offered(), "--oo-o");  // a pick clears every tick
    EXPECT_EQ(page->optionText(TALENT), "Talent");
    pickPair(4, 3);
    EXPECT_EQ(offered(), "--o--o");
    pickPair(4, 4);
    EXPECT_EQ(textOf(page->hintText()), "two heroes");
    EXPECT_EQ(page->hintText()->color(), 0xFF0000u);
    EXPECT_EQ(page->hasOpenCareer(), (std::vector<int32_t>{2, 5}));
}

TEST_F(DeliverPage, TheConfirmationChainInItsOrder) {
    struct Case {
        const char* name;
        std::function<void()> given;
        std::string refusal;
        size_t frames;
    };
    const std::vector<Case> cases = {
        {"nobody picked", [] {}, "WarnTip: pick a receiver", 0},
        {"only the receiver", [this] { pickPair(1, 0); }, "WarnTip: pick a giver", 0},
        {"the same hero twice", [this] { pickPair(1, 1); }, "WarnTip: two heroes", 0},
        {"nothing ticked", [this] { pickPair(1, 2); }, "WarnTip: 请先选择传递项目后再确认传递", 0},
        {"items short, auto-buy off: told before anything else",
         [this] {
             pickPair(1, 2);
             tap(page->option(NORMAL));
         },
         "WarnTip: short", 0},
        {"a giver at level 1 costs nothing",
         [this] {
             pickPair(1, 5);
             tap(page->option(NORMAL));
         },
         "WarnTip: costs nothing", 0},
        {"auto-buy on, one diamond short",
         [this] {
             Config::AccountInfo::diamond = 9;
             pickPair(1, 2);
             tap(page->option(NORMAL));
             tap(page->costTouch());
         },
         "WarnTip: no diamonds", 0},
        {"auto-buy on, the diamonds exactly",
         [this] {
             Config::AccountInfo::diamond = 10;
             pickPair(1, 2);
             tap(page->option(NORMAL));
             tap(page->costTouch());
         },
         "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().baseMercDic().clear();
        own(1, AYLA, 5, 50);
        own(2, AYLA, 4);
        own(5, AYLA, 1);
        YLSelectManager::getInstance()->setSelectArr(YLDeliverView::MODE_TAKER, {});
        YLSelectManager::getInstance()->setSelectArr(YLDeliverView::MODE_GIVER, {});
        Config::AccountInfo::diamond = 0;
        if (page) page->dispose();
        build();
        EXPECT_FALSE(page->autoBuy());  // off until the player turns it on
        c.given();
        const std::string figure = textOf(page->autoBuyCost());
        EXPECT_EQ(press(), c.refusal);
        EXPECT_EQ(textOf(page->autoBuyCost()), figure);
        EXPECT_EQ(sent().size(), c.frames);
    }
}

TEST_F(DeliverPage, AlertsThenTheRequestTheEffectsAndTheTip) {
    bag(5);
    auto taker = own(1, AYLA, 10);  // at its cap: any experience moved is lost
    taker->isChuZhan = 1;           // the team is over its capacity (no cost rows: 0)
    taker->pos = 1;
    own(0x0102, AYLA, 4);
    build();
    // The lists lay their cells out over frames.
    for (int frame = 0; frame < 30; ++frame) {
        step(100);
        engine::core::Engine::juggler()->advanceTime(1.0 / 30);
    }
    pickPair(1, 0x0102);
    // Each list marks its own pick.
    auto* taking = cellOf(page->takerList(), 1);
    auto* giving = cellOf(page->giverList(), 0x0102);
    ASSERT_TRUE(taking && giving);
    EXPECT_TRUE(taking->marked());
    EXPECT_FALSE(cellOf(page->giverList(), 1)->marked());
    EXPECT_TRUE(giving->marked());
    tap(page->option(NORMAL));
    ASSERT_TRUE(page->plan().isCostMax);
    ASSERT_TRUE(page->plan().isExpMax);

    // Declining the team alert sends nothing and skips the experience alert.
    EXPECT_EQ(press(), "");
    EXPECT_EQ(answerAlert("CANCEL"), "team full [Go on] [Cancel]");
    EXPECT_EQ(sent().size(), 0u);

    EXPECT_EQ(press(), "");
    answerAlert("YES");
    EXPECT_EQ(answerAlert("YES"), "exp lost [Go on] [Cancel]");
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1541);
    // Receiving 1, giving 0x0102; ultimate, leader, talent, advance, awakening, level, auto-buy.
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 1, 0}));
    // The receiving cell plays its clip at its place, the giving one its own.
    ASSERT_TRUE(taking->effect() && giving->effect());
    EXPECT_EQ(taking->effect()->x(), Module::emblem::wear::EmblemMer::EFFECT_DONE_X);
    EXPECT_EQ(giving->effect()->x(), Module::emblem::wear::EmblemMer::EFFECT_GIVEN_X);
    EXPECT_TRUE(YLSelectManager::getInstance()->getSelections(YLDeliverView::MODE_TAKER).empty());
    EXPECT_TRUE(YLSelectManager::getInstance()->getSelections(YLDeliverView::MODE_GIVER).empty());

    // One request at a time: until the heroes change, the button does nothing.
    EXPECT_EQ(press(), "");
    step(799);
    EXPECT_EQ(warning(), "");
    step(1);
    EXPECT_EQ(warning(), "WarnTip: sent");
    EXPECT_EQ(page->tipsShown(), 1);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_FALSE(page->requestOut());
    EXPECT_EQ(page->transferred(), 1);
    EXPECT_EQ(press(), "WarnTip: pick a receiver");

    // Leaving before 800 ms: no tip.
    pickPair(1, 0x0102);
    tap(page->option(NORMAL));
    press();
    answerAlert("YES");
    answerAlert("YES");
    TipsManager::hide();
    page->onDeactive();
    page->OnPutIntoPool();
    step(1000);
    EXPECT_EQ(warning(), "");
}

TEST_F(DeliverPage, TheControllerOpensThePageFromThePool) {
    auto ctrl = YLDeliverCtrl::getInstance();
    GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_DELIVER);
    auto first = ctrl->view();
    ASSERT_NE(first, nullptr);
    ctrl->OnViewClosed();  // not gone back yet: kept
    EXPECT_EQ(ctrl->view(), first);
    ctrl->disposeStatic();
}

}  // namespace
