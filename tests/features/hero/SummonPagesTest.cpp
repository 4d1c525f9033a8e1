// The three summoning pages built from the sample bundle's own layouts and
// tables, against the loopback peer: the paid kinds with their prices and the
// luck meter, a confirmed summon on the wire and a short balance that sends
// nothing; the result's reveal and order; the free cards following the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanFreeList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultList.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrUiAsks.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/hero/support/SummonFixtures.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/Module/sysTips/tips/AwardItemAsks.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace {

using namespace Module::YingLingNew::ZhaoHuan;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using model::YLZhaoHuanManager;
using Module::YingLingNew::Start::model::YLStartManager;
using testsupport::runLoopUntil;

// The shortage alert as the UI library would show it.
struct AlertBox : GameBase::GameMain::Model::EnergyBuyMgrUiAsks {
    // Records the alert and returns at once. Nothing is answered until the test calls the stored
    // handler, so it decides which button is pressed and when.
    void showAlert(const std::string& text, int32_t, CloseHandler onClose, bool, double, double,
                   const runtime::Value& given) override {
        texts.push_back(text);
        labels = given;
        close = std::move(onClose);
    }
    std::vector<std::string> texts;
    runtime::Value labels;
    CloseHandler close;
};

// Item definitions of the sample world the result cards need.
struct Items : Module::sysTips::tips::AwardItemAsks {
    // Knows the one item that the draws use; another id gets no record, as for an item without a
    // definition.
    std::optional<Module::sysTips::tips::AwardItemRecord> item(int32_t id) override {
        if (id != 6002) return std::nullopt;
        return Module::sysTips::tips::AwardItemRecord{6002, "Ember Dust", "", "", 2, 0};
    }
};

// Puts a summoning page on a stage with the sample tables, a loopback peer, a filled purse and
// recorders for alerts and recharge requests. A test opens a page, feeds the manager what the
// server would answer, and then looks at the cards or at the bytes the peer got.
class SummonPages : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        w.tips = {"WarnTip", "SaleTip"};
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // Leaves early when the stage could not be built. TearDown then finds no pages and empty
        // pointers, which it can handle.
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
        session.peer().knowClientMessage(controller::YLZhaoHuanController::CMD_RESULT,
                                         Socket::yinglingCmd::CCMD1514::describe());
        // The constant is in seconds and the clock takes milliseconds. The free cards' moments are
        // given relative to the same constant.
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(herotest::NOW_S * 1000.0);
        // The reveal puts its overlay and circle on this layer. Having a layer of its own lets a
        // test check parents and count what is left behind.
        effects = std::make_shared<engine::display::Sprite>();
        stage().addChild(effects);
        GameBase::LayerMgr::LayerMgr::EffectLayer = effects;
        alerts = std::make_shared<AlertBox>();
        ::common::Seams::Seam<GameBase::GameMain::Model::EnergyBuyMgrUiAsks>::provide(alerts);
        ::common::Seams::Seam<Module::sysTips::tips::AwardItemAsks>::provide(std::make_shared<Items>());
        // Enough for either paid kind: 25000 gold against a price of 1000, and 300 diamonds
        // against 280. Tests about a short balance lower it themselves.
        Module::Economy::EconomyInfo money;
        money.gold = 25000;
        money.diamond = 300;
        Module::Economy::EconomyManager::getInstance().setEconomy(money);
        mBus += ::common::Events::GameDispatcher::addNotify(
            "evt_show_content_5",
            runtime::Listener([this](::common::Events::ParamEvent* e) { recharge.push_back(e->param.toString()); }));
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before anything else comes down.
        mBus.clear();
        for (auto& page : pages) {
            page->removeFromParent(false);
            page->dispose();
        }
        pages.clear();
        // The layer is a static pointer and would keep this test's sprite alive into the next one,
        // so it is cleared along with the member.
        GameBase::LayerMgr::LayerMgr::EffectLayer.reset();
        effects.reset();
        FeatureStage::TearDown();
    }
    // Brings a page up in the order it needs: wait for the skin, take it from the pool, add it to
    // the stage, activate it. The skin arrives while the engine is stepped, hence the loop. The
    // page is stored first so that TearDown disposes of it even if a later check fails. EXPECT is
    // used because a gtest ASSERT can't leave a function that returns a value.
    template <class Page>
    std::shared_ptr<Page> open() {
        auto page = std::make_shared<Page>();
        pages.push_back(page);
        EXPECT_TRUE(runLoopUntil([&] {
            engine().advanceTime(0.05);
            return page->skin() != nullptr;
        }));
        page->OnGetFromPool();
        stage().addChild(page);
        page->onActive();
        return page;
    }
    // The cells on the page once `count` have come, top to bottom.
    template <class Cell>
    std::vector<Cell*> cells(DisplayObject* page, size_t count) {
        return testsupport::cellsOnceBuilt<Cell>(engine(), page, count);
    }
    static DisplayObject* named(DisplayObject* root, const std::string& name) {
        return testsupport::namedIn(root, name);
    }
    static std::string text(DisplayObject* root, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(named(root, name));
        return field ? field->text() : "<none>";
    }
    // Hands a result straight to the manager, as if the server had answered. A result page already
    // open redraws from it.
    void summonArrives(std::shared_ptr<Socket::yinglingCmd::SCMD1514> draw) {
        YLZhaoHuanManager::getInstance()->setZHResultCmd(std::move(draw));
    }

    testsupport::ServerSession session;
    std::shared_ptr<AlertBox> alerts;
    std::shared_ptr<engine::display::Sprite> effects;
    std::vector<std::string> recharge;
    std::vector<std::shared_ptr<GameBase::Main::view::ContentView>> pages;
    runtime::Subscriptions mBus;
};

TEST_F(SummonPages, ThePaidKindsShowInTextOrderWithPricesAndTheLuckMeter) {
    // Set before the page opens, so its first drawing must read the meter: 120 of 300 is 40 %.
    YLZhaoHuanManager::getInstance()->SetLucky(120, 300);
    auto page = open<view::ZhaoHuanView>();
    auto cards = cells<view::ZhaoHuanItem>(page.get(), 2);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->data()->type, 1);
    EXPECT_EQ(cards[1]->data()->type, 2);
    EXPECT_EQ(text(cards[0], "_N_label_cost"), "1000");
    EXPECT_EQ(cards[0]->priceIcon(), "_N_canvas_gold");
    EXPECT_EQ(text(cards[1], "_N_label_cost"), "280");
    EXPECT_EQ(cards[1]->priceIcon(), "_N_canvas_zuanshi");
    EXPECT_EQ(text(cards[0], "_N_label_text"), "金币召唤");
    EXPECT_EQ(text(page.get(), "_N_label_lucky_rate"), "40%");
    auto* bar = named(page.get(), "_N_canvas_lucky_green");
    ASSERT_TRUE(bar);
    // The green bar is cut to the same percentage of the width it had in the layout, so 40 % shows
    // two fifths of it.
    EXPECT_DOUBLE_EQ(bar->width(), 40 * page->progressOrigWidth() / 100.0);
    // A meter that fills up says so; one of 1 in 300 shows 1 %.
    YLZhaoHuanManager::getInstance()->SetLucky(1, 300);
    // 1 of 300 is 0.33 %, which is rounded up so that some luck doesn't show as none. The open
    // page follows the change by itself.
    EXPECT_EQ(text(page.get(), "_N_label_lucky_rate"), "1%");
    YLZhaoHuanManager::getInstance()->SetLucky(300, 300);
    EXPECT_EQ(text(page.get(), "_N_label_lucky_rate"), "100%");
    shoot("summon_page", 40);
}

TEST_F(SummonPages, AConfirmedSummonGoesOutByteForByteAndAShortBalanceSendsNothing) {
    using Module::sysTips::tips::SaleTip;
    auto page = open<view::ZhaoHuanView>();
    auto cards = cells<view::ZhaoHuanItem>(page.get(), 2);
    ASSERT_EQ(cards.size(), 2u);
    // The press sends nothing yet: it opens the sale tip with the price, and the request goes out
    // from the tip's callback once OK is chosen.
    cards[0]->onZhaoHuan();
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    ASSERT_EQ(shown.kind, SaleTip::NAME);
    EXPECT_EQ(shown.content.get("money").toInt(), herotest::GOLD_PRICE);
    const auto* callBack = shown.content.get("callBack").unbox<SaleTip::CallBack>();
    ASSERT_TRUE(callBack);
    (*callBack)(SaleTip::OK_BUTTON);
    ASSERT_TRUE(runLoopUntil([&] { return !session.peer().received().empty(); }));
    // The length 0x0003 covers the two id bytes and one byte of body, 0x05EA is 1514, and the last
    // byte is the kind, 1.
    EXPECT_EQ(session.peer().received()[0].frame, (std::vector<uint8_t>{0x00, 0x03, 0x05, 0xEA, 0x01}));
    // The kind is remembered at the summon, because "summon again" on the result page pays for
    // this one.
    EXPECT_EQ(YLStartManager::getInstance()->currentZhaoHuanVo, cards[0]->data());

    // Cleared so that the empty check at the end speaks for the second card alone.
    session.peer().clearReceived();
    // One diamond below the price, the smallest shortage there is, so a comparison that is off by
    // one would show.
    Module::Economy::EconomyManager::getInstance().economy().diamond = herotest::DIAMOND_PRICE - 1;
    cards[1]->onZhaoHuan();
    ASSERT_EQ(alerts->texts.size(), 1u);
    EXPECT_EQ(alerts->texts[0], "钻石不足，是否立即充值？");
    ASSERT_TRUE(alerts->close);
    // The alert hands back a copy of its labels with the button.
    GameBase::GameMain::Model::EnergyBuyMgrUiAsks::AlertClose ok{GameBase::GameMain::Model::EnergyBuyMgr::ALERT_OK,
                                                                 alerts->labels};
    // OK leads to the recharge page: the event carries "46", which the fixture's listener has
    // collected.
    alerts->close(&ok);
    EXPECT_EQ(recharge, std::vector<std::string>{"46"});
    // There is no arrival to wait for, so the loop gets a few turns in which a wrongly sent
    // message could still come in before the check.
    for (int i = 0; i < 5; ++i) runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(session.peer().received().empty());
}

// Gold short: the alchemy offer the server's refusal (106) brings, not the recharge one;
// summon again pays a gold kind at once, asks nothing, and refuses a short purse the same way.
TEST_F(SummonPages, AGoldShortSummonOffersAlchemyAndSummonAgainPaysGoldAtOnce) {
    using ::common::uiComponents::Alert;
    auto page = open<view::ZhaoHuanView>();
    auto cards = cells<view::ZhaoHuanItem>(page.get(), 2);
    ASSERT_EQ(cards.size(), 2u);
    // A reference to the live balance, so the later changes to gold take effect without setting
    // the economy again.
    auto& purse = Module::Economy::EconomyManager::getInstance().economy();
    purse.gold = herotest::GOLD_PRICE - 1;
    cards[0]->onZhaoHuan();
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts()[0]->text(), "金币不足，是否去炼金？");
    EXPECT_TRUE(alerts->texts.empty()) << "no recharge offer for gold";
    EXPECT_EQ(::common::uiComponents::manager::TipsManager::showing().kind, "");
    // Closes the first alert's record, so that a count of 1 further down can only be the new
    // alert.
    Alert::resetStatics();

    summonArrives(herotest::drawOf({{1, 101, 1, 0}}));
    auto result = open<view::ZhaoHuanResultView>();
    // The refused press above made no summon, so the kind that "summon again" repeats is set by
    // hand.
    YLStartManager::getInstance()->currentZhaoHuanVo = cards[0]->data();
    // Lets messages caused by opening the page arrive, then clears them, so the first one received
    // afterwards is the summon.
    for (int i = 0; i < 5; ++i) runtime::EventLoop::instance().runPending();
    session.peer().clearReceived();
    result->_N_Button_zzyc_1TouchHandler();
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts()[0]->text(), "金币不足，是否去炼金？");
    Alert::resetStatics();
    // A balance equal to the price is enough. The frame then goes out without a sale tip to
    // confirm.
    purse.gold = herotest::GOLD_PRICE;
    result->_N_Button_zzyc_1TouchHandler();
    EXPECT_TRUE(Alert::openAlerts().empty());
    ASSERT_TRUE(runLoopUntil([&] { return !session.peer().received().empty(); }));
    EXPECT_EQ(session.peer().received()[0].frame, (std::vector<uint8_t>{0x00, 0x03, 0x05, 0xEA, 0x01}));
}

TEST_F(SummonPages, TheResultRevealsTheCardsBestFirstAfterTheFade) {
    using Socket::yinglingCmd::SCMD1514;
    // An entry reads kind, id, count and a flag, where kind 1 is a hero and 2 an item. The count
    // becomes that many cards: 2 + 1 + 1 + 1 makes five, as hero 9999 adds none of its 3.
    summonArrives(herotest::drawOf({{1, 101, 2, 0}, {1, 301, 1, 1}, {2, 6002, 1, 0}, {1, 201, 1, 0}, {1, 9999, 3, 0}}));
    auto page = open<view::ZhaoHuanResultView>();
    ASSERT_TRUE(page->list());
    // The entry of a hero without a definition is left out.
    ASSERT_EQ(page->cards().size(), 5u);
    // The list counts as hidden if it is either invisible or off the stage, so the check doesn't
    // depend on how the page hides it.
    EXPECT_FALSE(page->list()->visible() && page->list()->parent());
    engine().advanceTime(0.3);
    EXPECT_FALSE(page->list()->visible() && page->list()->parent());
    // The fade-in takes 0.6 s. At 0.3 s the list is still hidden, and at 0.65 s it has just come
    // on.
    engine().advanceTime(0.35);
    EXPECT_TRUE(page->list()->visible() && page->list()->parent());
    auto cards = cells<view::YLZhaoHuanResultItem>(page.get(), 5);
    std::vector<std::string> names;
    for (auto* card : cards) names.push_back(card->title());
    // The order differs from the draw's: the better heroes lead, the two cards of the same hero
    // stay together, and the item comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"钢铁哨兵", "黑貂游侠", "守护者", "守护者", "Ember Dust"}));
    EXPECT_TRUE(page->againShown());
    // The overlay fades out over 0.8 s and leaves the effect layer.
    ASSERT_TRUE(page->overlay());
    engine().advanceTime(0.85);
    EXPECT_EQ(page->overlay()->parent(), nullptr);
    shoot("summon_result", 40);
}

// The reveal's fades and circle are kept between reveals: a later result plays
// them again from the start, and the pooled page gives the circle's atlas back.
TEST_F(SummonPages, ALaterResultPlaysTheWholeRevealAgainAndThePooledPageLetsTheCircleGo) {
    using view::ZhaoHuanResultView;
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    // Taken before the page exists and compared at the end. Others may hold the atlas too, so the
    // test looks for a return to this number and not to zero.
    const int32_t heldBefore = store->getRerenceCount(ZhaoHuanResultView::CIRCLE);
    summonArrives(herotest::drawOf({{1, 101, 2, 0}}));
    auto page = open<ZhaoHuanResultView>();
    auto shown = [&] { return page->list()->visible() && page->list()->parent() != nullptr; };
    // The whole reveal: fade-in, fade-out, and the circle loaded and played to its
    // last frame (the store loads on the session's clock).
    auto playOut = [&] {
        // Two clocks move in step, 0.05 s for the engine and 50 ms for the session. Fades run on
        // the first and loading on the second, so moving one alone would leave the reveal
        // unfinished.
        return runLoopUntil([&] {
            engine().advanceTime(0.05);
            session.clock().advance(50);
            return shown() && !page->overlay()->parent() && !page->circle();
        });
    };
    ASSERT_TRUE(page->overlay());
    ASSERT_TRUE(playOut());
    // Once a reveal has played out, neither the overlay nor the circle may stay on the effect
    // layer, or the next one would start on top of it.
    EXPECT_EQ(effects->numChildren(), 0);
    // The page stays open through both rounds. The first hero changes from 301 to 201, so the
    // title checked at the end proves that the cards come from the new result.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        summonArrives(herotest::drawOf({{1, round == 0 ? 301 : 201, 1, 0}, {1, 101, 1, 0}}));
        ASSERT_EQ(page->cards().size(), 2u);
        // No frame has run since the result came. The list must already be hidden again, with the
        // circle playing and the overlay back on the layer at alpha 0, or the new cards would
        // flash up before the fade.
        EXPECT_FALSE(shown());
        ASSERT_TRUE(page->circle());
        EXPECT_EQ(page->circle()->parent(), effects.get());
        EXPECT_TRUE(page->circle()->isPlaying());
        EXPECT_EQ(page->overlay()->parent(), effects.get());
        EXPECT_DOUBLE_EQ(page->overlay()->alpha(), 0);
        engine().advanceTime(0.3);
        EXPECT_FALSE(shown());
        // Half of the 0.6 s fade-in has passed, so the overlay is at half strength.
        EXPECT_NEAR(page->overlay()->alpha(), 0.5, 0.01);
        engine().advanceTime(0.35);
        EXPECT_TRUE(shown());
        engine().advanceTime(0.4);
        // The fade-out lasts 0.8 s and begins at about 0.6 s. At 1.05 s in total, 0.4 to 0.45 s of
        // it have run, giving an alpha between 0.5 and 0.44, which the wider tolerance allows for.
        EXPECT_NEAR(page->overlay()->alpha(), 0.5, 0.07);
        ASSERT_TRUE(playOut());
        EXPECT_EQ(effects->numChildren(), 0);
        auto cards = cells<view::YLZhaoHuanResultItem>(page.get(), 2);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->title(), round == 0 ? "钢铁哨兵" : "黑貂游侠");
    }
    // Going back to the pool gives up the circle kept for replays, so a page waiting there doesn't
    // hold the atlas.
    page->OnPutIntoPool();
    EXPECT_EQ(store->getRerenceCount(ZhaoHuanResultView::CIRCLE), heldBefore);
    EXPECT_FALSE(page->circle());
}

TEST_F(SummonPages, AFreeSummonsResultHidesSummonAgainAndAHugeCountIsCapped) {
    YLZhaoHuanManager::getInstance()->IsLastCallFree = true;
    // 5000 copies are cut off at MAX_CARDS, which bounds how many cards one answer can create. A
    // negative count in the same draw doesn't upset that total.
    summonArrives(herotest::drawOf({{1, 101, 5000, 0}, {2, 6002, -3, 0}}));
    auto page = open<view::ZhaoHuanResultView>();
    EXPECT_EQ(page->cards().size(), view::ZhaoHuanResultView::MAX_CARDS);
    EXPECT_FALSE(page->againShown());
    // A new result while shown redraws the page.
    YLZhaoHuanManager::getInstance()->IsLastCallFree = false;
    summonArrives(herotest::drawOf({{1, 201, 10, 0}}));
    EXPECT_EQ(page->cards().size(), 10u);
    EXPECT_TRUE(page->againShown());
}

TEST_F(SummonPages, FreeCardsFollowTheClockAndAReadyCardSendsTheFreeSummon) {
    // Three states from two messages. Kind 10 has 2 uses left and its moment is 50 s past, so it
    // is ready. Kind 11 has no uses left, so it is spent for today. Kind 3 has no entry for uses
    // and waits 2 s.
    YLZhaoHuanManager::getInstance()->setZhaoHuanFreeList(herotest::freeUses({{10, 2}, {11, 0}}));
    YLZhaoHuanManager::getInstance()->SetRemainTime(
        herotest::freeMoments({{3, herotest::NOW_S + 2}, {10, herotest::NOW_S - 50}, {11, 0}}));
    auto page = open<view::ZhaoHuanFreeView>();
    auto cards = cells<view::ZhaoHuanFreeItem>(page.get(), 3);
    ASSERT_EQ(cards.size(), 3u);
    // Text order: 10, 11, 3.
    EXPECT_EQ(cards[0]->data()->type, 10);
    EXPECT_EQ(cards[1]->data()->type, 11);
    EXPECT_EQ(cards[2]->data()->type, 3);
    EXPECT_EQ(cards[0]->timeText(), "免费召唤");
    EXPECT_TRUE(cards[0]->touchable());
    EXPECT_EQ(cards[1]->timeText(), "今日已用完");
    EXPECT_FALSE(cards[1]->touchable());
    EXPECT_EQ(cards[2]->timeText(), "00分02秒");
    EXPECT_TRUE(cards[2]->captionShown());
    EXPECT_FALSE(cards[2]->touchable());
    // rfind with position 0 tests whether the text starts this way: 2 of 3 uses are left, and what
    // follows is not checked.
    EXPECT_EQ(text(cards[0], "_N_label_time").rfind("今日免费：2/3", 0), 0u);
    // Two seconds on: the countdown has run out.
    session.clock().advance(2000);
    ::common::Time::TimerManage::getInstance().newFrameHandler(1.0);
    // The moment is now reached exactly, which is enough to be ready. The timers are driven by
    // hand here, since moving the clock alone redraws nothing.
    EXPECT_EQ(cards[2]->timeText(), "免费召唤");
    EXPECT_TRUE(cards[2]->touchable());
    shoot("summon_free", 40);

    // A free card sends at once, without a sale tip. The summon goes first, with 0x0A for kind 10,
    // and two more requests follow; 1528 is the one the free page also sends to get its counts.
    cards[0]->onZhaoHuan();
    ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= 3; }));
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{1514, 1526, 1528}));
    EXPECT_EQ(session.peer().received()[0].frame, (std::vector<uint8_t>{0x00, 0x03, 0x05, 0xEA, 0x0A}));
}

// One card object shows kind after kind as the list reuses it. Here it goes from a kind with 2
// uses to one with 0, and the 0 must replace the 2 rather than be taken as nothing to update.
TEST_F(SummonPages, ARecycledFreeCardCarriesTheCountOfItsOwnKind) {
    auto kinds = YLStartManager::getInstance()->getZhVoArray(true);
    ASSERT_GE(kinds.size(), 2u);
    auto limited = YLStartManager::getInstance()->getZhVo(10);
    // Within this test the name hides the fixture's open(), so no page can be opened below this
    // line by the short name.
    auto open = YLStartManager::getInstance()->getZhVo(3);
    limited->restimes = 2;
    open->restimes = 0;
    view::ZhaoHuanFreeItem card(limited);
    EXPECT_EQ(card.restimes(), 2);
    card.update(open);
    EXPECT_EQ(card.restimes(), 0);
}

// Entering the pool ends the page's listening and leaving it starts it again. Without that second
// step a reused page would show its old counts.
TEST_F(SummonPages, TheFreePageListensAgainEachTimeItLeavesThePool) {
    auto page = open<view::ZhaoHuanFreeView>();
    page->OnPutIntoPool();
    page->OnGetFromPool();
    // A counts message after the round trip still reaches the list.
    YLZhaoHuanManager::getInstance()->setZhaoHuanFreeList(herotest::freeUses({{10, 1}}));
    auto cards = cells<view::ZhaoHuanFreeItem>(page.get(), 3);
    ASSERT_FALSE(cards.empty());
    // Kind 10 comes first in text order, so its card carries the 1 that was sent after the round
    // trip.
    EXPECT_EQ(cards[0]->restimes(), 1);
}

}  // namespace

namespace {

TEST_F(SummonPages, WindowEventsOpenThePagesAndTheFreePageAsksForItsCounts) {
    using controller::YLZhaoHuanController;
    // The controller has to exist before the events are sent, since it is what answers them.
    auto ctrl = YLZhaoHuanController::getInstance();
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_9");
    EXPECT_TRUE(ctrl->zhaoHuanView());
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_319");
    ASSERT_TRUE(ctrl->zhaoHuanFreeView());
    ASSERT_TRUE(runLoopUntil([&] { return !session.peer().received().empty(); }));
    // One request in total: the free page asks for its counts on opening, and the paid page opened
    // before it has sent nothing.
    EXPECT_EQ(session.peer().receivedIds(), std::vector<uint16_t>{1528});
    EXPECT_TRUE(session.peer().received()[0].body.empty());
    // A result page on show redraws itself: a second result opens no other.
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_303");
    auto result = ctrl->resultView();
    ASSERT_TRUE(result);
    EXPECT_TRUE(ctrl->isShowResult);
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_303");
    // Compared as the same object: the second event leaves the open result page in place.
    EXPECT_EQ(ctrl->resultView(), result);
    // Without the fairies there is no exchange page, and nothing breaks.
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_307");
    EXPECT_FALSE(ctrl->changeView());
    // Lets go of the controller before the fixture takes down the stage and the session its pages
    // use.
    ctrl.reset();
}

}  // namespace
