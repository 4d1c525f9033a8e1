// The recharge reward pages on their sample layouts: the missing amount in its
// channel's form, the bar, the strip and its selection, the claim and the
// shortfall alert, the time label's clock, the contents cells with their detail
// taps, and the first-recharge grids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/HCContentCell.h"
#include "features/shop/Module/happyCharge/view/HCDetailAsks.h"
#include "features/shop/Module/happyCharge/view/HCLiBaoList.h"
#include "features/shop/Module/happyCharge/view/HCLibaoCell.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/shop/support/RechargeEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace rechargetest {
namespace {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using GameBase::WindowMgr::model::PopKey;
using Module::happyCharge::controller::HappyChargeCtrl;
using Module::happyCharge::model::HappyChargeMgr;
using Module::happyCharge::view::DoubleChargeView;
using Module::happyCharge::view::HCContentCell;
using Module::happyCharge::view::HCLiBaoList;
using Module::happyCharge::view::RunningTierView;

std::string textOf(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}
// Reads the object's own visible flag and not its parents'. A missing object counts as not shown,
// so an EXPECT_FALSE on this also passes when the name does not exist.
bool shownIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* object = testsupport::namedIn(root, name);
    return object && object->visible();
}

// Stands in for the provider that a content cell asks when an equipment detail opens, and keeps
// the item ids in the order they were asked.
struct DetailAnswers : Module::happyCharge::view::HCDetailAsks {
    std::vector<int32_t> targets;
    void compareTarget(int32_t itemId) override { targets.push_back(itemId); }
};

// Opens the pages through their show events, logs three outgoing UI events in mEvents, and puts
// back the platform channel that a test may have changed. Tests that compare logs depend on
// events() and sent() having been emptied just before the step they check.
class RechargePages : public RechargeEnv {
protected:
    void SetUp() override {
        RechargeEnv::SetUp();
        if (!ready()) return;
        mChannel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
        for (const char* type : {"only_show_ui_equip_compare", "evt_show_ui_3", "evt_show_content_5"}) {
            const std::string name = type;
            // The log holds the event's name, followed by a space and the value when the data is
            // numeric. "evt_show_content_5 46" therefore carries 46, while a bare name means that
            // the event came without a number.
            mBus += GameDispatcher::addNotify(
                name, runtime::Listener([this, name](::common::Events::ParamEvent* e) {
                    mEvents.push_back(name + (e->data().isNumeric() ? " " + e->data().toString() : std::string()));
                }));
        }
    }
    void TearDown() override {
        // PLATFORM_NAME is static and outlives the fixture, so a channel left at 17 would change
        // the amounts that later tests expect. The listeners capture this, hence mBus is cleared
        // while the fixture still exists.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = mChannel;
        mBus.clear();
        RechargeEnv::TearDown();
    }
    static HappyChargeMgr& model() { return *HappyChargeMgr::getInstance(); }
    // Runs the loop until the page has its skin, because the named labels are looked up in it. The
    // check is an EXPECT since gtest's fatal ASSERT cannot be used in a function that returns a
    // value.
    template <class Page>
    static Page& built(const std::shared_ptr<Page>& page) {
        EXPECT_TRUE(page && testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
        return *page;
    }
    RunningTierView& rechargePage() {
        GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
        return built(HappyChargeCtrl::getInstance()->rChargeView());
    }
    RunningTierView& consumptionPage() {
        GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION));
        return built(HappyChargeCtrl::getInstance()->rConsumptionView());
    }
    // Dispatches the strip's own SELECT event with the tier's record, looked up by level and by
    // the page's type. The page reacts as it does to a selection in the strip, without the cells
    // having to be laid out first.
    static void select(RunningTierView& page, int32_t lev) {
        page.strip()->dispatchEventWith(HCLiBaoList::SELECT, false,
                                        runtime::Value(model().getCfgVoByLev(lev, page.texts().type)));
    }
    // Hands over the log and leaves it empty, so an expectation covers just what was raised since
    // the previous call.
    std::vector<std::string> events() { return std::exchange(mEvents, {}); }

private:
    int32_t mChannel = 0;
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

TEST_F(RechargePages, TheRechargePageShowsTheMissingAmountTheBarAndTheOpenTiers) {
    rows();
    // The arguments are the type, the amount still missing, the next tier and the tiers waiting to
    // be claimed. Here 95 are missing to tier 2 and tier 1 waits.
    progress(2, 95, 2, {1});
    auto& page = rechargePage();
    EXPECT_EQ(textOf(&page, "_N_label_huadong"), "T1419");
    EXPECT_EQ(textOf(&page, "_N_label_1"), "T517");
    EXPECT_EQ(textOf(&page, "_N_label_2"), "9T518") << "95 in tenths";
    EXPECT_EQ(textOf(&page, "_N_label_3"), "T5192T520");
    auto* bar = testsupport::namedIn(&page, "_N_bitmap_jyt");
    ASSERT_TRUE(bar);
    // The step up to tier 2 is 240 wide and 95 are missing, so 240 - 95 = 145 of it is filled. The
    // full bar is 556, which gives about 335.9.
    EXPECT_NEAR(bar->width(), 556 * (145.0 / 240), 0.5);
    ASSERT_TRUE(page.strip()->data());
    EXPECT_EQ(page.strip()->data()->length(), 3u) << "tier 1 waits, tiers 2 and 3 are ahead";
    ASSERT_TRUE(page.selected());
    EXPECT_EQ(page.selected()->goodsId, PACK1) << "the first row is selected";
    EXPECT_EQ(textOf(&page, "_N_label_4"), "T537T523");
    EXPECT_EQ(sent(), (std::vector<std::string>{"4102:2", "1298:121 25 2"}));

    // With 95 missing, channels 17 and 43 show 47, half of it with the fraction dropped, behind
    // "NT$". Channel 7 keeps the tenths, where 9.5 is cut to 9.
    const std::pair<int32_t, std::string> channels[] = {{17, "NT$47"}, {43, "NT$47"}, {7, "9T518"}};
    for (const auto& [channel, amount] : channels) {
        GameBase::platform::PlatformSDK::PLATFORM_NAME = channel;
        // Writing the static channel notifies nobody, so the page has to be told to redraw before
        // its label is read.
        page.updateView();
        EXPECT_EQ(textOf(&page, "_N_label_2"), amount) << channel;
    }

    // Next tier 4 lies past the last of the three, so nothing is missing: both amount labels empty
    // and the bar is full. The strip keeps waiting tiers 2 and 3. Tier 1 is neither waiting nor
    // ahead, so the selected PACK1 disappears and the selection falls to PACK2.
    progress(2, 0, 4, {2, 3});
    EXPECT_EQ(textOf(&page, "_N_label_1"), "");
    EXPECT_EQ(textOf(&page, "_N_label_2"), "");
    EXPECT_EQ(textOf(&page, "_N_label_3"), "T521");
    EXPECT_NEAR(bar->width(), 556, 0.5);
    EXPECT_EQ(page.strip()->data()->length(), 2u) << "tier 1 was claimed";
    EXPECT_EQ(page.selected()->goodsId, PACK2) << "a row no longer there gives way to the first";
}

TEST_F(RechargePages, TheFirstPackIsAskedForOnceAndItsCellShowsTheSelectionWhenTheStripIsFilled) {
    rows();
    progress(2, 95, 2, {1});
    auto& page = rechargePage();
    auto* strip = page.strip();
    // The strip creates its cells over several frames, so the condition itself advances the
    // engine. It holds once no data is queued and the third cell, index 2, exists. Reading the
    // cells sooner could find them missing.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(1.0 / 30);
        return strip->cacheDatas().empty() && strip->getCellAt(2);
    }));
    // The same two frames as right after opening: filling the strip with cells must not ask for
    // the selected pack again.
    EXPECT_EQ(sent(), (std::vector<std::string>{"4102:2", "1298:121 25 2"}));
    std::vector<bool> chosen;
    for (int32_t i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<Module::happyCharge::view::HCLibaoCell*>(strip->getCellAt(i).get());
        ASSERT_TRUE(cell);
        chosen.push_back(cell->selected());
    }
    EXPECT_EQ(chosen, (std::vector<bool>{true, false, false}));
}

TEST_F(RechargePages, TheClaimSendsAWaitingTierAndAnUnreachedOneShowsTheShortfall) {
    rows();
    progress(2, 90, 2, {1});
    auto& page = rechargePage();
    // Throws away the requests made by opening the page, so that the next check sees the claim
    // alone.
    sent();
    page.getLibao();
    // The body is the type, 2, then the tier as two bytes with the high one first: 0 1 is tier 1.
    EXPECT_EQ(sent(), (std::vector<std::string>{"4103:2 0 1"}));

    select(page, 3);
    // Selecting a tier requests its pack. That frame is dropped here, otherwise the check that an
    // unreached tier sends no claim would fail.
    sent();
    const size_t before = Alert::openAlerts().size();
    page.getLibao();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    ASSERT_EQ(Alert::openAlerts().size(), before + 1);
    // Tier 3 stands at 980 and tier 2 at 300. The 680 between them plus the 90 still missing to
    // tier 2 make 770, shown between T524 and T525, and the 3 after it is the tier.
    EXPECT_EQ(Alert::openAlerts().back()->text(), "T524770T5253T526") << "980 - 300 + 90, not in tenths";
    EXPECT_EQ(textOf(&page, "_N_label_4"), "T539T523");

    // Tier 3 is now next and nothing waits, which makes tier 2 reached and already claimed.
    // Claiming it must do nothing at all: no frame goes out and the number of open alerts stays as
    // it was.
    progress(2, 90, 3, {});
    select(page, 2);  // claimed
    EXPECT_EQ(sent(), std::vector<std::string>{"1298:121 26 2"}) << "a selection asks for its pack";
    page.getLibao();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Alert::openAlerts().size(), before + 1);
}

TEST_F(RechargePages, TheConsumptionPageShowsTheAmountItselfAndNeverTheAlert) {
    rows();
    // On channel 17 the recharge page would show a converted "NT$" amount. This page must ignore
    // the channel and print 260 unchanged.
    GameBase::platform::PlatformSDK::PLATFORM_NAME = 17;
    progress(3, 260, 2, {});
    auto& page = consumptionPage();
    EXPECT_EQ(textOf(&page, "_N_label_1"), "T528");
    EXPECT_EQ(textOf(&page, "_N_label_2"), "260T529");
    EXPECT_EQ(textOf(&page, "_N_label_3"), "T5302T531");
    EXPECT_EQ(page.strip()->data()->length(), 2u);
    const size_t before = Alert::openAlerts().size();
    select(page, 3);
    // Tier 3 is not reached, the case in which the recharge page opens its shortfall alert. Here
    // the count of open alerts must not move.
    page.getLibao();
    EXPECT_EQ(Alert::openAlerts().size(), before);
    progress(3, 0, 4, {});
    EXPECT_EQ(textOf(&page, "_N_label_3"), "T532");
}

TEST_F(RechargePages, TheTimeLabelRunsWhileActiveAndStopsInThePool) {
    rows();
    activity(HappyChargeCtrl::ACTIVITY_RUNNING_CHARGE, NOW_S + 7200);
    auto& page = rechargePage();
    page.onActive();
    EXPECT_TRUE(page.timerPending());
    const std::string shown = textOf(&page, "_N_label_time");
    // rfind from position 0 tests for the prefix T522. That prefix is four characters long, so a
    // size above 4 proves that some time text follows it.
    EXPECT_EQ(shown.rfind("T522", 0), 0u) << shown;
    EXPECT_GT(shown.size(), 4u);
    page.onDeactive();
    EXPECT_FALSE(page.timeShown());
    // Made active again first, so that pooling has a running clock to stop. Without this the last
    // check could pass just because onDeactive had already stopped it.
    page.onActive();
    page.OnPutIntoPool();
    EXPECT_FALSE(page.timerPending()) << "a pooled page keeps no clock";
}

TEST_F(RechargePages, ContentCellsShowTheirRewardAndOpenItsDetail) {
    DetailAnswers details;
    // The deleter does nothing because details lives on the stack. The provider is declared after
    // it and so is released first, before the object it points to is gone.
    auto answers = std::shared_ptr<DetailAnswers>(&details, [](DetailAnswers*) {});
    ::common::Seams::ScopedProvider<Module::happyCharge::view::HCDetailAsks> scoped(answers);
    auto entry = [](int32_t kind, int32_t cfg, int32_t num) {
        auto e = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        e->a_type = Socket::Int8(kind);
        e->b_cfg = Socket::Int16(cfg);
        e->c_num = num;
        return e;
    };
    // One reward and what its cell must do: the name shown, whether _N_canvas_jy is visible, the
    // events a tap raises, and the item ids given to the compare provider. Equipment hands over a
    // target, cards do not, and an id without a definition opens nothing.
    struct Case {
        int32_t kind, cfg;
        std::string name;
        bool mark;
        std::vector<std::string> opens;
        std::vector<int32_t> targets;
    };
    const Case cases[] = {
        {1, SWORD, "Blade", false, {"only_show_ui_equip_compare"}, {SWORD}},
        {1, HERO_CARD, "Ranked card", true, {"evt_show_ui_3"}, {}},
        {1, PLAIN_CARD, "Plain card", false, {"evt_show_ui_3"}, {}},
        {1, LOST, "<blank>", false, {}, {}},
    };
    for (const auto& c : cases) {
        auto cell = std::make_shared<HCContentCell>();
        // The info is given before the skin exists, so the cell has to keep it and fill its labels
        // once the skin arrives.
        cell->setInfo(entry(c.kind, c.cfg, 3));
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
        const std::string name = textOf(cell.get(), "_N_label_title_1");
        EXPECT_EQ(name.empty() ? "<blank>" : name, c.name) << c.cfg;
        if (c.cfg != LOST) { EXPECT_EQ(textOf(cell.get(), "_N_label_num"), "3"); }
        EXPECT_EQ(shownIn(cell.get(), "_N_canvas_jy"), c.mark) << c.cfg;
        EXPECT_FALSE(shownIn(cell.get(), "_N_canvas_choose"));
        cell->onTouchTap();
        EXPECT_EQ(events(), c.opens) << c.cfg;
        EXPECT_EQ(std::exchange(details.targets, {}), c.targets) << c.cfg;
        cell->dispose();
    }
}

TEST_F(RechargePages, TheFirstRechargeGridsFollowTheCareerAndTheSelection) {
    rows();
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE));
    auto& page = built(HappyChargeCtrl::getInstance()->doubleView());
    ASSERT_EQ(page.goods().size(), 3u) << "career 1 without a creation hero: careers 0 and 1";
    EXPECT_EQ(textOf(&page, "_N_label_title_1"), "T1415");
    // Grids 2 to 5 hold the rewards and grid 1 repeats the selected one, so chosen() looks for the
    // selection frame from 2 upwards.
    auto grid = [&](int32_t n) { return testsupport::namedIn(&page, "good_" + std::to_string(n)); };
    auto chosen = [&] {
        std::vector<int32_t> out;
        for (int32_t n = 2; n <= 5; ++n)
            if (shownIn(grid(n), "_N_canvas_choose")) out.push_back(n);
        return out;
    };
    EXPECT_EQ(chosen(), std::vector<int32_t>{2});
    EXPECT_EQ(textOf(&page, "_N_label_title_6"), "Gold");
    EXPECT_EQ(textOf(grid(2), "_N_label_num"), "500");

    page.good_TouchHandler("good_3");
    EXPECT_EQ(chosen(), std::vector<int32_t>{3});
    EXPECT_EQ(textOf(&page, "_N_label_title_6"), "Mail");
    EXPECT_EQ(textOf(&page, "_N_label_title_7"), "Mail text");
    // Tapping grid 1 opens the detail of whatever is selected and leaves the selection alone. The
    // same tap therefore gives the equipment compare after good_3 and the card's window after
    // good_4.
    page.good_TouchHandler("good_1");
    EXPECT_EQ(events(), std::vector<std::string>{"only_show_ui_equip_compare"});

    page.good_TouchHandler("good_4");
    EXPECT_TRUE(shownIn(grid(1), "_N_canvas_jy")) << "the ranked hero's card";
    page.good_TouchHandler("good_1");
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_ui_3"});

    // Three rewards fill grids 2 to 4, so grid 5 is empty. It still takes the selection, and grid
    // 1 must lose the previous reward so that a tap on it opens nothing.
    page.good_TouchHandler("good_5");  // no reward there
    EXPECT_EQ(chosen(), std::vector<int32_t>{5});
    EXPECT_EQ(textOf(grid(1), "_N_label_num"), "") << "grid 1 is cleared";
    page.good_TouchHandler("good_1");
    EXPECT_TRUE(events().empty());
    page.goToPurchase();
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_content_5 46"});
}

TEST_F(RechargePages, AnItemRowKeyedZeroNeverStandsForAMissingReward) {
    // Puts a row with key 0 into the item table, and the ASSERT below confirms that it can be
    // found. If an absent reward were looked up as item 0, it would now show that row instead of
    // staying blank.
    itemTable(true);
    ASSERT_TRUE(Module::Item::Main::ItemManager::getInstance()->get_cfg(0));
    rows();
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE));
    auto& page = built(HappyChargeCtrl::getInstance()->doubleView());
    auto grid = [&](int32_t n) { return testsupport::namedIn(&page, "good_" + std::to_string(n)); };
    EXPECT_EQ(textOf(grid(5), "_N_label_num"), "") << "grid 5 has no reward";
    page.good_TouchHandler("good_5");
    EXPECT_EQ(textOf(grid(1), "_N_label_num"), "");

    auto cell = std::make_shared<HCContentCell>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
    // Unlike the cells filled before their skin arrives, this one gets a null info with its labels
    // already built, and the name must stay empty.
    cell->setInfo(nullptr);
    EXPECT_EQ(textOf(cell.get(), "_N_label_title_1"), "");
    cell->dispose();
}

}  // namespace
}  // namespace rechargetest
