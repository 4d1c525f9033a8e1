// The points-exchange page: offers of its type in id order, counts by taps and
// held presses within 1-99 and the points, totals coloured by affordability,
// the counts reset by a currency change, and the exchange request of each type
// (the fairy type only after OK).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/itemCmd/CCMD1230.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace fairytest {
namespace {

using ::common::uiComponents::Alert;
using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::manager::FairyMgr;
using Module::Fairy::view::change::FairyChangeItem;
using Module::Fairy::view::change::FairyChangeList;
using Module::Fairy::view::change::FairyChangeView;
using Phase = engine::events::TouchPhase;
// Colours of a row's total: red when it is above the points held, green when they cover it.
constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;

// Opens the page in the two ways the program does, drives its rows with single finger phases, and
// moves the repeat timer by a manual clock, so that held presses have exact lengths.
class FairyChangePageTest : public FairyEnv {
protected:
    World world() const override {
        World w = FairyEnv::world();
        // 341 and 342 are the captions of the alert's OK and cancel buttons in these tests, and
        // 1673 is its question.
        for (int32_t id : {341, 342, 1523, 1524, 1673}) w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        // Fairy offers out of order, one above the points, one without a definition
        // and a non-fairy; an arena offer.
        // Arena offers enough to scroll.
        std::string more;
        // With offer 1 from the main string this makes six arena offers.
        for (int32_t id = 2; id <= 6; ++id)
            more += "<item type=\"5\" id=\"" + std::to_string(id) + "\" point=\"10\" item_id=\"6001\"/>";
        writeXml(
            Module::Item::Main::ItemManager::POINT_CHANGE_FILE,
            std::string(
                R"(<item type="2" id="3" point="5" item_id="9999"/><item type="2" id="2" point="30" item_id="7001"/>
                    <item type="5" id="1" point="10" item_id="6001"/><item type="2" id="1" point="150" item_id="7002"/>
                    <item type="2" id="4" point="1" item_id="6001"/><item type="1" id="7" point="10" item_id="6001"/>
                    <item type="3" id="300" point="10" item_id="6001"/><item type="4" id="1" point="10" item_id="6001"/>)") +
                more);
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        for (const char* name : {"fairy_change", "fairy_change_item"})
            bundle.write(
                ui + "fairy/" + name + ".ui",
                uiFile(fileText(testsupport::sourceDir() + "/features/fairy/sample/ui/fairy/" + name + ".xml")));
        // The peer is reached through the session, so the connection is made before the request is
        // described to it.
        connect();
        session.peer().knowClientMessage(1230, Socket::itemCmd::CCMD1230::describe());
        // The starting balances decide the expected colours and limits: 100 fairy points cover
        // three sprites at 30 but not one wisp at 150.
        points(100, 50);
    }
    void TearDown() override {
        // Only pages made by otherPage are held here. The page is pooled before the base takes the
        // world down, which ends a held press and its interest in the currency.
        if (mPage) mPage->OnPutIntoPool();
        mPage.reset();
        FairyEnv::TearDown();
    }

    static void points(int64_t fairy, int64_t arena) {
        // The record is copied, changed and handed back through setEconomy instead of being edited
        // in place, because the page reacts to the currency being set. The other currencies keep
        // their values.
        auto record = Module::Economy::EconomyManager::getInstance().economy();
        record.fairy_point = fairy;
        record.arena_point = arena;
        Module::Economy::EconomyManager::getInstance().setEconomy(record);
    }
    // The fairies' own page (tab 109).
    FairyChangeView& fairyPage() {
        raise("evt_show_ui_109");
        auto page = FairyCtrl::getInstance()->changeView();
        EXPECT_TRUE(page);
        // The content area's slide ends with the page's activation, which shows the rows again.
        for (int i = 0; i < 60; ++i) engine::core::Engine::juggler()->advanceTime(0.05);
        // Settling comes after the slide, so tests pick their rows once the page has shown them
        // again.
        return settle(page);
    }
    // Another feature's page, made and taken from the pool as its opener does.
    FairyChangeView& otherPage(int32_t type, int32_t key) {
        // A new page replaces the one held before, and TearDown pools only the last. A test that
        // makes several pools each one before asking for the next.
        mPage = std::make_shared<FairyChangeView>(type, key);
        mPage->OnGetFromPool();
        return settle(mPage);
    }
    FairyChangeView& settle(const std::shared_ptr<FairyChangeView>& shown) {
        auto& page = *shown;
        // The fairies' page may already be on the stage through its opener, whereas a page made
        // directly has to be added.
        if (!page.stage()) stage().addChild(shown);
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            // Animation time moves a little at each poll, alongside the event loop that does the
            // loading.
            engine::core::Engine::juggler()->advanceTime(0.05);
            if (!page.list() || !page.list()->DataProvider()) return false;
            const auto& cells = page.list()->onStageItems();
            // A row counts only once its skin is there, since the tests read its text fields and
            // look up its controls by name.
            for (const auto& c : cells)
                if (!static_cast<FairyChangeItem*>(c.DisplayItem.get())->skin()) return false;
            const size_t offers = page.list()->DataProvider()->data()->size();
            // Rows beyond a page have no cell, so at most PAGE of them are waited for. A page
            // without offers never counts as settled and would end in a failure.
            return !cells.empty() && cells.size() >= std::min<size_t>(offers, FairyChangeList::PAGE);
        }));
        return page;
    }
    // Reads the list's data rather than its cells, so offers scrolled out of view are included and
    // the order is that of the data.
    static std::vector<int32_t> offers(FairyChangeView& page) {
        std::vector<int32_t> out;
        for (const auto& row : *page.list()->DataProvider()->data()) out.push_back(FairyChangeList::unbox(row)->id);
        return out;
    }
    // Searches the cells now on the stage, so an offer out of view is reported as missing. Cells
    // can be given other rows when the list is refreshed, which is why tests ask again after a
    // currency change.
    static FairyChangeItem& row(FairyChangeView& page, int32_t id) {
        for (const auto& c : page.list()->onStageItems()) {
            auto* item = static_cast<FairyChangeItem*>(c.DisplayItem.get());
            if (item->vo() && item->vo()->id == id) return *item;
        }
        ADD_FAILURE() << "no row " << id;
        // A reference has to be returned even after the failure, so the first cell stands in. This
        // needs at least one cell on the stage.
        return *static_cast<FairyChangeItem*>(page.list()->onStageItems().front().DisplayItem.get());
    }
    static std::string count(FairyChangeItem& item) { return item.numText()->text(); }
    static engine::display::DisplayObject* control(FairyChangeItem& item, const char* name) {
        return testsupport::namedIn(&item, name);
    }
    // One phase of a finger on the object, as the touch processor sends it.
    static void finger(engine::display::DisplayObject* target, const char* phase) {
        // The assertion leaves this helper alone. The calling test goes on, with the failure
        // recorded.
        ASSERT_NE(target, nullptr);
        auto touch = std::make_shared<engine::events::Touch>(1);
        touch->setTarget(target);
        touch->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch}));
        // The event goes straight to the control without coordinates, so no hit test takes part.
        // Tests about dragging use touch with positions instead.
        target->dispatchEvent(event);
    }
    // One 30 ms tick of the repeat clock.
    void tick(int n = 1) {
        // The clock moves one tick at a time and the loop runs after each, so a timer that starts
        // its successor gets the chance to do so before time goes on.
        for (int i = 0; i < n; ++i) {
            clock->advance(FairyChangeItem::TICK_MS);
            runtime::EventLoop::instance().runPending();
        }
    }
    // A press held for `ticks` ticks, then released.
    void hold(FairyChangeItem& item, const char* name, int ticks) {
        // With zero ticks this is a plain tap. The step of a tap comes with the release, not with
        // the press.
        finger(control(item, name), Phase::BEGAN);
        tick(ticks);
        finger(control(item, name), Phase::ENDED);
        tick(2);  // the pending tick fires once more, stepping nothing
    }
    // Returns false unless exactly one alert is open and has a button with this caption, so
    // callers assert the result.
    bool answerAlert(const std::string& caption) {
        const auto& open = Alert::openAlerts();
        if (open.size() != 1) return false;
        for (const auto& b : open.front()->buttons())
            if (b->text() == caption) {
                tap(b.get());
                // Leaves right after the tap, because the answer can close the alert whose buttons
                // the loop is walking through.
                return true;
            }
        return false;
    }

    // Being a member, it is in place before SetUp runs and outlasts TearDown, so the repeat timers
    // of a whole test follow it.
    runtime::ScopedManualClock clock;
    // The latest page from otherPage, or null when a test used only the fairies' page.
    std::shared_ptr<FairyChangeView> mPage;
};

TEST_F(FairyChangePageTest, RowsShowTheOffersOfTheTypeWithTotalsColouredByThePoints) {
    auto& page = fairyPage();
    EXPECT_EQ(page.TYPE, 2);
    EXPECT_EQ(page.key(), 109);
    EXPECT_EQ(page.pointText()->text(), "100");
    // The table lists the fairy offers as 3, 2, 1, 4, so this order shows that the page sorts
    // them. Offer 3 stays in although its item has no definition.
    EXPECT_EQ(offers(page), (std::vector<int32_t>{1, 2, 3, 4})) << "by id, the fairy type only";

    struct Case {
        int32_t id;
        std::string name, lv, des, total;
        uint32_t colour;
    } cases[] = {
        {1, "Wisp", "Lv.1", "Wisp one", "150", RED},  // one unit is more than the points
        {2, "Sprite", "Lv.1", "Sprite 1", "30", GREEN},
        {3, "", "", "", "", GREEN},           // no definition: only the count
        {4, "Rock", "Lv.1", "", "1", GREEN},  // a fairy-type offer of another item: no level row
    };
    for (const auto& c : cases) {
        auto& item = row(page, c.id);
        EXPECT_EQ(count(item), "1") << c.id;
        EXPECT_EQ(item.nameText()->text(), c.name) << c.id;
        EXPECT_EQ(item.levelText()->text(), c.lv) << c.id;
        EXPECT_EQ(item.desText()->text(), c.des) << c.id;
        EXPECT_EQ(item.pointText()->text(), c.total) << c.id;
        // A row without a definition has no total, so the colour given in its case is a
        // placeholder and is not compared.
        if (!c.total.empty()) {
            EXPECT_EQ(item.pointText()->color(), c.colour) << c.id;
        }
    }
    EXPECT_EQ(row(page, 3).card()->vo(), nullptr);

    // The same offers table now serves type 5, and the balance shown is the arena's 50 rather than
    // the fairy points.
    auto& arena = otherPage(5, 1908);
    EXPECT_EQ(arena.pointText()->text(), "50");
    EXPECT_EQ(offers(arena), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row(arena, 1).levelText()->text(), "") << "no level outside the fairy type";
}

TEST_F(FairyChangePageTest, TapsStepOnceWithinOneToNinetyNineAndThePoints) {
    auto& page = fairyPage();
    auto& sprite = row(page, 2);  // 30 a unit, 100 points
    // Three units cost 90 and fit into 100 points. A fourth would cost 120, so the third tap
    // changes nothing.
    for (const char* expected : {"2", "3", "3"}) {
        hold(sprite, "_N_touch2", 0);
        EXPECT_EQ(count(sprite), expected);
    }
    EXPECT_EQ(sprite.pointText()->text(), "90");
    EXPECT_EQ(sprite.pointText()->color(), GREEN);
    // Going down stops at 1, so the last tap is ignored.
    for (const char* expected : {"2", "1", "1"}) {
        hold(sprite, "_N_touch1", 0);
        EXPECT_EQ(count(sprite), expected);
    }
    // One wisp costs 150, more than the points, but its count stays at the minimum of 1 instead of
    // dropping to 0.
    auto& wisp = row(page, 1);
    hold(wisp, "_N_touch2", 0);
    EXPECT_EQ(count(wisp), "1") << "the points do not cover a unit";

    // A currency change shows every row from 1 again.
    hold(sprite, "_N_touch2", 0);
    EXPECT_EQ(count(sprite), "2");
    // The fairy points stay at 100 and only the arena points change, so a change in another
    // currency resets the counts as well.
    points(100, 0);
    EXPECT_EQ(count(row(page, 2)), "1");
    // Counts are kept in the manager under the offer id, so the reset has to reach that store and
    // not just the text of the row.
    EXPECT_EQ(FairyMgr::getInstance()->getBuyNum(2), 1);
}

TEST_F(FairyChangePageTest, AHeldPressRepeatsFromTheFourthTickUntilALimit) {
    // At 1 point a unit these points never run out, which leaves 99 as the limit that stops the
    // count.
    points(10000, 0);
    auto& page = fairyPage();
    auto& rock = row(page, 4);  // 1 a unit
    // Ticks held after the press; the count after the release (each from 1).
    struct Case {
        int ticks;
        std::string count;
    } cases[] = {{0, "2"}, {2, "2"}, {3, "2"}, {4, "3"}, {10, "9"}, {200, "99"}};
    // Repeats start at tick 4 and the release adds one more step. Ten ticks from 1 give seven
    // repeats (ticks 4 to 10), so 8, and the release makes 9. Three ticks give no repeat, so the
    // release alone makes 2.
    for (const auto& c : cases) {
        // The stored count is put back and the same offer is set again, so each case starts from 1
        // on the same row.
        FairyMgr::getInstance()->setBuyNum(4, 1);
        rock.setInfo(rock.vo());
        hold(rock, "_N_touch2", c.ticks);
        EXPECT_EQ(count(rock), c.count) << c.ticks << " ticks";
        EXPECT_FALSE(rock.tickPending()) << c.ticks << " ticks";
    }
    // From 99 the minus button repeats in the same way until it reaches 1.
    hold(rock, "_N_touch1", 200);
    EXPECT_EQ(count(rock), "1");

    // The points stop an increase and its repeating while the finger stays down.
    points(5, 0);
    // The row is looked up again because the currency change has refreshed the list and set the
    // count back to 1.
    auto& again = row(page, 4);
    finger(control(again, "_N_touch2"), Phase::BEGAN);
    // Ticks 4 to 7 bring the count from 1 to 5, where the points are used up. The ticks left over
    // must change nothing.
    tick(20);
    EXPECT_EQ(count(again), "5");
    EXPECT_FALSE(again.tickPending());
    // The release would normally add a step, but the limit applies to it too.
    finger(control(again, "_N_touch2"), Phase::ENDED);
    EXPECT_EQ(count(again), "5");
}

// The fairy type asks first and sends on OK, while the other types send at the touch itself. Both
// paths use the count shown in the row.
TEST_F(FairyChangePageTest, TheExchangeSendsTheChosenCountTheFairyTypeOnlyAfterOk) {
    auto& page = fairyPage();
    auto& sprite = row(page, 2);
    hold(sprite, "_N_touch2", 0);
    hold(sprite, "_N_touch2", 0);
    // The result is dropped on purpose: it empties the list of frames, so that later comparisons
    // hold only what the exchange sent.
    frames();
    tap(testsupport::namedIn(&sprite, "_N_btn_change"));
    ASSERT_EQ(Alert::openAlerts().size(), 1u);
    EXPECT_EQ(Alert::openAlerts().front()->text(), "t1673");
    ASSERT_TRUE(answerAlert("t342"));
    EXPECT_TRUE(frames().empty()) << "cancel sends nothing";
    // Cancelling has left the count at three, which the first frame below confirms.
    tap(testsupport::namedIn(&sprite, "_N_btn_change"));
    ASSERT_TRUE(answerAlert("t341"));
    tap(testsupport::namedIn(&row(page, 1), "_N_btn_change"));
    ASSERT_TRUE(answerAlert("t341"));
    // A frame reads as a two-byte length (6), the command 1230 as 04 CE, one byte for the type,
    // two for the offer id and one for the count.
    EXPECT_EQ(frames(), (std::vector<std::string>{
                            "00 06 04 CE 02 00 02 03",  // fairy type, offer 2, three
                            "00 06 04 CE 02 00 01 01",  // a red total is sent too: the server decides
                        }));

    // Every other type at the first touch, with its key.
    struct Case {
        // The offer 300 of type 3 needs both id bytes and appears as 01 2C, while the other ids
        // fit into the lower byte.
        int32_t type, key, offer;
        std::string frame;
    } cases[] = {
        {1, 77, 7, "00 06 04 CE 01 00 07 01"},
        {3, 113, 300, "00 06 04 CE 03 01 2C 01"},
        {4, 307, 1, "00 06 04 CE 04 00 01 01"},
        {5, 1908, 1, "00 06 04 CE 05 00 01 01"},
    };
    for (const auto& c : cases) {
        auto& other = otherPage(c.type, c.key);
        EXPECT_EQ(other.key(), c.key);
        tap(testsupport::namedIn(&row(other, c.offer), "_N_btn_change"));
        EXPECT_TRUE(Alert::openAlerts().empty()) << c.type;
        EXPECT_EQ(frames(), std::vector<std::string>{c.frame}) << c.type;
        // Pooled before the next pass replaces it, as TearDown would reach only the last page.
        other.OnPutIntoPool();
    }
    // The fairy points are gone, but three arena units cost 30 and its 50 points cover them, so
    // the offer's own currency sets the limit.
    points(0, 50);
    auto& arena = otherPage(5, 1908);
    auto& ore = row(arena, 1);
    hold(ore, "_N_touch2", 0);
    hold(ore, "_N_touch2", 0);
    tap(testsupport::namedIn(&ore, "_N_btn_change"));
    EXPECT_EQ(frames(), std::vector<std::string>{"00 06 04 CE 05 00 01 03"}) << "the chosen count";
}

TEST_F(FairyChangePageTest, ATouchThatDraggedTheListNeitherExchangesNorRepeats) {
    auto& page = otherPage(5, 1908);
    auto& ore = row(page, 1);
    // The bounds are taken in stage coordinates because touch and tapAt expect positions on the
    // stage. The list moves, so the centre is worked out anew at each call.
    auto centre = [&](const char* name) {
        auto bounds = testsupport::namedIn(&ore, name)->getBounds(&stage());
        return std::pair{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    };
    // The finger goes down on the control, moves 14 units in two steps and lifts where it stopped,
    // so the list scrolls under it.
    auto drag = [&](const char* name) {
        auto [x, y] = centre(name);
        touch(Phase::BEGAN, x, y);
        touch(Phase::MOVED, x, y + 7);
        touch(Phase::MOVED, x, y + 14);
        touch(Phase::ENDED, x, y + 14);
    };
    drag("_N_btn_change");
    // This is asserted because the rest of the test depends on it: the flag is static and outlives
    // the gesture that set it.
    ASSERT_TRUE(::common::uiComponents::LMList::LMScroller::IsMoved());
    EXPECT_TRUE(frames().empty());
    // The flag of the dragging gesture still stands when the next press begins:
    // it does not repeat, and its release steps once.
    finger(control(ore, "_N_touch2"), Phase::BEGAN);
    EXPECT_FALSE(ore.tickPending());
    // Ten ticks would add seven steps if the press repeated.
    tick(10);
    finger(control(ore, "_N_touch2"), Phase::ENDED);
    EXPECT_EQ(count(ore), "2");
    for (int i = 0; i < 40; ++i) engine::core::Engine::juggler()->advanceTime(0.05);  // the list settles back
    // The list has moved back in the meantime, so the button's position is asked for again.
    auto [x, y] = centre("_N_btn_change");
    // A tap by position begins a new gesture, after which the exchange goes through with the count
    // of 2 left by the press above.
    tapAt(x, y);
    EXPECT_EQ(frames(), std::vector<std::string>{"00 06 04 CE 05 00 01 02"}) << "a tap after the drag";
}

TEST_F(FairyChangePageTest, AFairyCardOpensItsPreviewAtLevelOne) {
    auto& page = fairyPage();
    // Listening starts before the first tap, so that the empty list after the rock's card really
    // means that no preview was asked for.
    listen("evt_show_content_56");
    tap(row(page, 4).card());
    EXPECT_TRUE(events().empty()) << "not a fairy";
    tap(row(page, 2).card());
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_content_56 116"});
    // The preview reads its item from the manager rather than from the event, so the item is
    // checked there: a record of the sprite at level 1.
    const auto& item = FairyMgr::getInstance()->_previewItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->cfg_id, SPRITE);
    EXPECT_EQ(item->strong, 1);
}

// Pooling must end both the running press and the reaction to currency, and taking the page out
// again must restore the latter.
TEST_F(FairyChangePageTest, APooledPageStopsAHeldPressAndFollowsNoCurrency) {
    auto& page = otherPage(5, 1908);
    auto& ore = row(page, 1);
    hold(ore, "_N_touch2", 0);
    // The finger is never lifted in this test, so nothing but the pooling can end the press.
    finger(control(ore, "_N_touch2"), Phase::BEGAN);
    EXPECT_TRUE(ore.tickPending());
    page.OnPutIntoPool();  // as the opener does once the page has slid out
    EXPECT_FALSE(ore.tickPending());
    // Had the timer gone on, ten ticks would have raised the count from 2 to 9.
    tick(10);
    EXPECT_EQ(count(ore), "2");
    points(0, 50);
    EXPECT_EQ(count(ore), "2") << "a pooled page keeps its rows";
    page.OnGetFromPool();
    // The balances are the same as before, and setting them still leaves the row at 1.
    points(0, 50);
    EXPECT_EQ(count(ore), "1");
}

}  // namespace
}  // namespace fairytest
