// The lucky draw page stepped frame by frame against the loopback peer: its
// prices and checks, the runs it sends byte for byte, the light that lands on
// the server's cell, the blink, the take 300 ms later with its award list, a
// result that comes after the light gave up, and the timers the page leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/events/Event.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/welfare/Module/Welfare/components/DropEffect.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/MJView.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItem.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4007.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/ServerSession.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Two pages are driven here, the lucky draw and, in a derived fixture, the diamond draw. The tests
// own both kinds of time: frame events are sent straight to the page to move the light, counter
// and diamonds, while a manual clock is advanced separately to fire timers. A run goes out as a
// frame, the server's result is played back through the session, and the page then ends its show
// and reports or releases. Diamonds, the running flag and the display lock live in statics or
// singletons, so the fixtures set and restore some of them around each test. Frames at the peer
// must be taken before the next check that none arrived.
VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using Module::Welfare::controller::WelfareCtrl;
using Module::Welfare::module::WelfareManager;
using Module::Welfare::subView::newQF::NewQFItem;
using Module::Welfare::subView::newQF::NewQFView;
using testsupport::runLoopUntil;
namespace msg = Socket::welfareCmd;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr int32_t HERO = 3;  // a hero definition the fixture has not

// The free runs pass through an 8-bit field and the prices through 16-bit ones, so test values
// have to fit these.
std::shared_ptr<msg::SCMD4015> drawInfo(int32_t free, int32_t one, int32_t ten) {
    auto m = std::make_shared<msg::SCMD4015>();
    m->a_type = Socket::Int8(1);
    m->c_run = Socket::Int8(free);
    m->e_1_cost = Socket::Int16(one);
    m->f_10_cost = Socket::Int16(ten);
    return m;
}

// The pairs keep their order and may name a slot twice. Tests depend on both: the first entry
// tells the light where to stop, and a repeated slot tests which count is shown.
std::shared_ptr<msg::SCMD4016> drawResult(std::vector<std::pair<int, int>> won, int diamond = 0, int gold = 0) {
    auto m = std::make_shared<msg::SCMD4016>();
    m->a_type = Socket::Int8(1);
    m->b_list.clear();
    for (auto [slot, times] : won) {
        auto e = std::make_shared<msg::SCMD4016Info>();
        e->a_id = Socket::Int8(slot);
        e->b_times = Socket::Int8(times);
        m->b_list.push_back(e);
    }
    m->c_diamond = Socket::Int16(diamond);
    m->d_crystal = Socket::Int16(0);
    m->e_gold = gold;
    m->f_exp = 0;
    return m;
}

// Sixteen prizes: slot 1 the potion, 2 the scroll, 3 a hero, the rest gold; slot 4 highlighted.
std::shared_ptr<msg::SCMD4014> drawPrizes() {
    auto m = std::make_shared<msg::SCMD4014>();
    m->a_type = Socket::Int8(1);
    m->b_list.clear();
    // Sent from 16 down to 1, so a page that filled its cells by position instead of by slot id
    // would show the wrong numbers.
    for (int slot = 16; slot >= 1; --slot) {
        auto e = std::make_shared<msg::SCMD4014Info>();
        e->a_id = Socket::Int8(slot);
        e->b_type = Socket::Int8(slot == 1 || slot == 2 ? 1 : slot == 3 ? 2 : 5);
        e->c_cfg = Socket::Int16(slot == 1 ? POTION : slot == 2 ? SCROLL : slot == 3 ? HERO : 0);
        // Ten times the slot makes each cell's number its own, so cell 2 must read 20, and one win
        // of the potion in slot 1 gives 10.
        e->d_num = slot * 10;
        e->f_blick = Socket::Int8(slot == 4 ? 2 : 0);
        m->b_list.push_back(e);
    }
    return m;
}

// Builds on the welfare environment with a connected session, the sample layouts and a known purse
// of 1000 diamonds. The purse is a static of the account, so its former value is kept in mDiamonds
// and put back at the end.
class LuckyDraw : public WelfareEnv {
protected:
    World world() const override {
        World w;
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip"};
        // The price lines are put together from a text before and one after the number, so 237 and
        // 238 around a price of 100 give "One 100 gems".
        w.texts = {{237, "One "},    {238, " gems"},           {239, "Ten "},
                   {240, " gems"},   {241, "Free "},           {242, " left"},
                   {243, "Ticket"},  {244, "Too few for one"}, {245, "Too few for ten"},
                   {247, "You won"}, {1196, "Ten tickets"},    {208, "Price "},
                   {215, "Won "}};
        return w;
    }
    void SetUp() override {
        WelfareEnv::SetUp();
        // The base set-up may have ended without a usable environment, and its early return does
        // not stop this method.
        if (!ready()) return;
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", R"(<sys><item id="90" value="502"/></sys>)");
        // The potion stacks; the scroll is a hero item that does not, which no award line lists.
        bundle.write(
            Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
            amf3Table({runtime::Value::object({{"id", POTION}, {"name", "Potion"}, {"type_1", 2}, {"is_stack", 1}}),
                       runtime::Value::object({{"id", SCROLL}, {"name", "Scroll"}, {"type_1", 2}})}));
        const std::string source = testsupport::sourceDir() + "/features/welfare/sample/ui/";
        for (const char* name : {"welfare/welfare_qf", "welfare/welfare_qfgood"})
            bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(fileText(source + name + ".xml")));
        // Tables and layouts are already in the bundle at this point, so whatever the module or
        // its controllers read from here on finds them.
        velmora::features::install_welfare();
        mDiamonds = Config::AccountInfo::diamond;
        Config::AccountInfo::diamond = 1000;
        ASSERT_TRUE(session.connect());
        // Both controllers must exist before open() raises the window key and before the first
        // server record arrives.
        Module::Welfare::controller::WelfareController::getInstance();
        WelfareCtrl::getInstance();
    }
    void TearDown() override {
        Config::AccountInfo::diamond = mDiamonds;
        WelfareEnv::TearDown();
    }
    // The page shown by its window key, built, with the draw info and prizes answered.
    NewQFView& open(int32_t free = 0, int32_t one = 100, int32_t ten = 900) {
        // The page is opened the way the game does it, by event, and then taken from the
        // controller that owns it. The reference is therefore good only while qfView() still holds
        // the page.
        common::Events::GameDispatcher::sendNotify("evt_show_ui_39");
        NewQFView* page = WelfareCtrl::getInstance()->qfView().get();
        // The skin and the cells arrive through the event loop. Cell 16 is the last one, so the
        // wait covers the full board before any record is played.
        EXPECT_TRUE(page && runLoopUntil([&] { return page->skin() && page->cell(16); }))
            << (page ? (page->skin() ? "no cells" : "no skin") : "no page");
        EXPECT_TRUE(session.serverSends(4015, drawInfo(free, one, ten)));
        EXPECT_TRUE(session.serverSends(4014, drawPrizes()));
        EXPECT_TRUE(runLoopUntil([&] { return page->cell(1)->vo() != nullptr; }));
        // Takes the two opening requests off the peer, so that each later count in a test covers
        // only frames the test itself caused.
        framesSent(2);  // 4015 and 4014 asked for at the first showing
        return *page;
    }
    std::vector<Bytes> framesSent(size_t count) { return WelfareEnv::framesSent(session, count); }
    // Sends the frame event directly to the page, so the light moves exactly n steps while the
    // clock stands still. Timers such as the take after 300 ms do not come due here; use later()
    // for them.
    static void frames(NewQFView& page, int n) {
        for (int i = 0; i < n; ++i) page.dispatchEventWith(engine::events::Event::ENTER_FRAME);
    }
    void later(double ms) {
        // The cast to a reference throws if the clock in use is not the manual one, so a test
        // cannot go on with real time by mistake.
        dynamic_cast<runtime::ManualClock&>(runtime::clock()).advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // Cells are counted from 1 and visited in rising order, so expected lists must be sorted by
    // slot, whatever order the result had.
    static std::vector<int32_t> lit(const NewQFView& page) {
        std::vector<int32_t> on;
        for (int32_t i = 1; i <= 16; ++i)
            if (page.cell(i)->isSelect()) on.push_back(i);
        return on;
    }
    // The result as the server sends it.
    void answer(const std::shared_ptr<msg::SCMD4016>& m) {
        ASSERT_TRUE(session.serverSends(4016, m));
        // Returns only once the manager holds the result for type 1, since frames stepped earlier
        // would run as if no answer had come. A failed assertion here leaves this helper but not
        // the calling test.
        ASSERT_TRUE(runLoopUntil([&] { return WelfareManager::getInstance()->_welfareQfResultDic[1] != nullptr; }));
    }

    testsupport::ServerSession session;

private:
    int64_t mDiamonds = 0;
};

}  // namespace

TEST_F(LuckyDraw, TenRunPriceCountsFreeRunsAndTickets) {
    struct Case {
        // The price is the ten-run price times the paid runs, divided by ten and rounded down.
        // With 3 free runs and 4 tickets 3 runs are paid: 450 * 3 / 10 = 135. For 455 and 7 paid
        // runs 318.5 becomes 318; dividing first would give 315. Twelve tickets stop at 0 and do
        // not go negative.
        int32_t free, tickets, ten, price;
    } cases[] = {{3, 4, 450, 135}, {6, 4, 450, 0}, {0, 0, 900, 900}, {3, 0, 455, 318}, {0, 12, 900, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NewQFView::tenPrice(*drawInfo(c.free, 0, c.ten), c.tickets), c.price) << c.free << " " << c.tickets;
}

TEST_F(LuckyDraw, AwardLinesListAmountsThenTheWonPrizesTheTablesKnow) {
    auto page = std::make_shared<NewQFView>();
    NewQFView::Prizes list;
    auto prize = [&](int32_t slot, int32_t type, int32_t value, int32_t num) {
        auto p = std::make_shared<Module::Welfare::vo::QFCfg>();
        p->id = slot;
        p->type = type;
        p->value = value;
        p->num = num;
        list.push_back(p);
    };
    prize(1, 1, POTION, 3);
    prize(2, 2, HERO, 1);  // no such hero
    prize(3, 5, 0, 500);   // gold comes with the amounts
    prize(4, 1, 999, 1);   // no such item
    prize(5, 1, SCROLL, 1);
    // Slot 9 has no prize in the list and is passed over. Slot 1 was won twice and keeps two lines
    // that are not merged: 3 * 2 = 6 and 3 * 1 = 3. The crystal and experience amounts are 0 and
    // give no line.
    auto lines =
        NewQFView::awardLines(*drawResult({{1, 2}, {2, 1}, {3, 1}, {4, 1}, {9, 1}, {5, 1}, {1, 1}}, 50, 500), list);
    std::vector<std::string> shown;
    for (const auto& l : lines)
        shown.push_back(std::to_string(l->a_type->value) + ":" + std::to_string(l->b_cfg->value) + ":" +
                        std::to_string(l->c_num));
    EXPECT_EQ(shown, (std::vector<std::string>{"3:0:50", "5:0:500", "1:501:6", "1:501:3"}));
}

TEST_F(LuckyDraw, OneRunLandsOnTheServersCellBlinksAndTakesItsAward) {
    NewQFView& page = open();
    EXPECT_EQ(page.line1(), "One 100 gems");
    EXPECT_EQ(page.line2(), "Ten 900 gems");
    EXPECT_EQ(page.cell(2)->numText(), "20");
    EXPECT_EQ(page.cell(4)->effectKind(), 2);

    // The frame holds a length of 4, id 0x0FB0, which is 4016, then the draw type 1 and the number
    // of runs.
    page.run();
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x04, 0x0F, 0xB0, 0x01, 0x01}}));
    // Two separate states are checked: the page's own one covers the moving and blinking light,
    // the manager's flag stays up longer, until 1000 ms after the light has stopped.
    EXPECT_TRUE(page.IsRunning());
    EXPECT_TRUE(WelfareManager::getInstance()->_isQFing);
    page.run();  // a second touch while running sends nothing
    frames(page, 3);
    EXPECT_EQ(lit(page), std::vector<int32_t>{4});
    // Slot 5 is named first, so the light must stop there, and it comes twice to show which count
    // its cell gets. Its prize is gold, which is paid through the amount of 70.
    answer(drawResult({{5, 2}, {5, 3}, {1, 1}}, 0, 70));
    // Three frames and sixteen more make 19. The result is in and the light has already crossed
    // cell 5 once, yet the run goes on.
    frames(page, 16);
    EXPECT_EQ(page.runCounter(), 19);
    EXPECT_TRUE(page.IsRunning());
    // The light moves one cell a frame and wraps after 16: it stood on 4 at frame 3, and 17 steps
    // later 4 + 17 - 16 = 5.
    frames(page, 1);  // frame 20: the light stands on 5, the server's cell
    EXPECT_EQ(page.showCounter(), 5);
    frames(page, 2);
    EXPECT_EQ(lit(page), (std::vector<int32_t>{1, 5}));  // blinking on
    frames(page, 3);
    EXPECT_TRUE(lit(page).empty());  // and off
    EXPECT_TRUE(page.IsRunning());
    // The sixth frame of the blink ends the run and leaves the won cells lit. Tests that skip the
    // details count 20 + 6 = 26 frames for a single run.
    frames(page, 1);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_EQ(lit(page), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(page.cell(5)->gotText(), "x3");  // the later entry's count
    EXPECT_EQ(page.cell(1)->gotText(), "x1");
    EXPECT_TRUE(session.peer().received().empty());

    // Stopping one millisecond short proves that the take waits for the clock and is not sent with
    // the last frame.
    later(299);
    EXPECT_TRUE(session.peer().received().empty());
    later(1);
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0xB1, 0x01}}));  // 4017
    const auto& tip = Module::sysTips::tips::AwardTip3::getInstance().list();
    // Slot 5 adds no line of its own because its gold is already in the amount, so three result
    // entries end up as two lines.
    ASSERT_EQ(tip.size(), 2u);  // the gold amount, then the potion of cell 1
    EXPECT_EQ(tip[0]->c_num, 70);
    EXPECT_EQ(tip[1]->b_cfg->value, POTION);
    EXPECT_EQ(tip[1]->c_num, 10);
    EXPECT_EQ(Module::sysTips::tips::AwardTip3::getInstance().caption(), "You won");
    EXPECT_TRUE(WelfareManager::getInstance()->_isQFing);
    // With the 300 ms above this makes 1000 ms since the light stopped, the moment the manager's
    // flag falls.
    later(700);
    EXPECT_FALSE(WelfareManager::getInstance()->_isQFing);
}

TEST_F(LuckyDraw, PriceChecksWarnAndSendNothing) {
    struct Case {
        // Each price is tried on its edge: 99 against 100 and 899 against 900 fail, 100 passes.
        // With 3 free runs seven are paid, 900 * 7 / 10 = 630, which is exactly what the player
        // has.
        int32_t free, one, ten;
        int64_t diamonds;
        bool tenRuns;
        const char* warning;  // empty: the run goes out
    } cases[] = {
        {0, 100, 900, 99, false, "Too few for one"},
        {0, 100, 900, 100, false, ""},
        {1, 100, 900, 0, false, ""},  // a free run costs nothing
        {0, 100, 900, 899, true, "Too few for ten"},
        {3, 100, 900, 630, true, ""},  // seven paid runs
    };
    NewQFView& page = open();
    for (const auto& c : cases) {
        // Removes the tip of the case before, which would otherwise be read as this case's
        // warning.
        common::uiComponents::manager::TipsManager::hide();
        ASSERT_TRUE(session.serverSends(4015, drawInfo(c.free, c.one, c.ten)));
        ASSERT_TRUE(runLoopUntil([&] { return WelfareManager::getInstance()->getQFInfo(1)->c_run->value == c.free; }));
        Config::AccountInfo::diamond = c.diamonds;
        c.tenRuns ? page.run10() : page.run();
        const auto& tip = common::uiComponents::manager::TipsManager::showing();
        EXPECT_EQ(tip.kind.empty() ? std::string() : tip.content.toString(), c.warning) << c.diamonds;
        EXPECT_EQ(page.IsRunning(), *c.warning == 0) << c.diamonds;
        if (*c.warning == 0) {
            // The last byte of the run frame is the number of runs. Taking the frame here also
            // keeps the final check for stray frames meaningful.
            EXPECT_EQ(framesSent(1).back().back(), c.tenRuns ? 10 : 1);
            // Without an answer the page would still be running in the next case and ignore its
            // touch. The clock does not move between cases, so the manager's flag may still be up,
            // and it does not block a new run.
            frames(page, 200);  // no answer: the light gives up
        }
        EXPECT_FALSE(page.IsRunning());
    }
    EXPECT_TRUE(session.peer().received().empty());
}

TEST_F(LuckyDraw, TenRunsMoveAColumnAndStopOnceTheResultIsIn) {
    NewQFView& page = open(0, 100, 900);
    page.run10();
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x04, 0x0F, 0xB0, 0x01, 0x0A}}));
    // A ten-run moves on every second frame, so nothing is lit after the first. The lit cells are
    // four apart, which makes one column: 3 at frame 2, 4 at frame 4, and back to 1 at frame 6.
    frames(page, 1);
    EXPECT_TRUE(lit(page).empty());
    frames(page, 1);
    EXPECT_EQ(lit(page), (std::vector<int32_t>{3, 7, 11, 15}));
    frames(page, 2);
    EXPECT_EQ(lit(page), (std::vector<int32_t>{4, 8, 12, 16}));
    frames(page, 2);
    EXPECT_EQ(lit(page), (std::vector<int32_t>{1, 5, 9, 13}));
    answer(drawResult({{2, 1}, {9, 4}}));
    // The count is now 6 + 28 = 34. The result has been in since frame 6, but a ten-run keeps
    // moving until frame 35.
    frames(page, 28);
    EXPECT_EQ(page.runCounter(), 34);
    frames(page, 1);  // frame 35 with the result in: the blink starts
    frames(page, 6);
    EXPECT_FALSE(page.IsRunning());
    // The blink leaves the server's cells lit, not the column the light was on, so the won slots
    // may lie anywhere on the board.
    EXPECT_EQ(lit(page), (std::vector<int32_t>{2, 9}));
    EXPECT_EQ(page.cell(9)->gotText(), "x4");
}

TEST_F(LuckyDraw, AResultAfterTheLightGaveUpIsStillShownAndTaken) {
    NewQFView& page = open();
    page.run();
    framesSent(1);
    // The light gives up at frame 200 exactly, so 199 and one more pin the limit. Giving up ends
    // the run on the page but keeps it ready for the result.
    frames(page, 199);
    EXPECT_TRUE(page.IsRunning());
    frames(page, 1);
    EXPECT_FALSE(page.IsRunning());
    EXPECT_TRUE(lit(page).empty());
    EXPECT_TRUE(page.waitsForLateResult());
    later(1000);
    EXPECT_FALSE(WelfareManager::getInstance()->_isQFing);

    // A late result starts the blink at once, without another round of the light. Six frames and
    // 300 ms later the take goes out as after a normal run.
    answer(drawResult({{6, 1}}));
    EXPECT_TRUE(page.IsRunning());  // blinking
    frames(page, 6);
    EXPECT_EQ(lit(page), std::vector<int32_t>{6});
    later(300);
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0xB1, 0x01}}));

    // Closed meanwhile: the late result is taken at once.
    page.run();
    framesSent(1);
    frames(page, 200);
    // Closing the page empties qfView(), from which the reference was taken, so nothing after this
    // line may touch page.
    page.splitBack();
    ASSERT_FALSE(WelfareCtrl::getInstance()->qfView());
    // Neither frames nor clock are moved after this answer, so the take can only have been sent by
    // the arrival itself.
    answer(drawResult({{6, 1}}));
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0xB1, 0x01}}));
}

TEST_F(LuckyDraw, ANewRunKeepsItsFlagAndPoolingEndsThePagesTimers) {
    NewQFView& page = open();
    page.run();
    framesSent(1);
    frames(page, 200);  // gave up: the flag drops in 1000 ms
    later(500);
    page.run();
    framesSent(1);
    // 500 + 600 = 1100 ms after the first run gave up, its reset would have been due. The flag now
    // belongs to the second run and has to stay up.
    later(600);
    EXPECT_TRUE(WelfareManager::getInstance()->_isQFing);  // the earlier reset did not clear this run's flag

    answer(drawResult({{5, 1}}));
    frames(page, 26);
    ASSERT_FALSE(page.IsRunning());
    page.splitBack();  // closed before the take was due: it goes out now
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0xB1, 0x01}}));
    EXPECT_FALSE(WelfareManager::getInstance()->_isQFing);
    // Runs past both the 300 ms of the take and the 1000 ms of the flag, so a timer left by the
    // closed page would send a second take here.
    later(1000);
    EXPECT_TRUE(session.peer().received().empty());
}

namespace {

// Reuses the session, tables and purse of the lucky draw and adds the diamond page. It also counts
// the events that make the main screen redraw its amounts, which shows when the display is held
// and when it is released.
class DiamondDraw : public LuckyDraw {
protected:
    void SetUp() override {
        LuckyDraw::SetUp();
        if (!ready()) return;
        const std::string source = testsupport::sourceDir() + "/features/welfare/sample/ui/welfare/welfare_mj";
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "welfare/welfare_mj.ui", uiFile(fileText(source + ".xml")));
        auto& economy = Module::Economy::EconomyManager::getInstance();
        // The record is a copy, so changing it has no effect until setEconomy() hands it back. Its
        // 1000 matches the purse set by the base fixture.
        auto record = economy.economy();
        record.diamond = 1000;
        economy.setEconomy(record);
        mSubs += common::Events::GameDispatcher::addNotify("mconomy_change", runtime::Listener([this] { ++shown; }));
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and the manager outlives it, so the
        // subscription ends and the lock is lifted before the base is torn down.
        mSubs.clear();
        Module::Economy::EconomyManager::getInstance()._is_lock = false;
        LuckyDraw::TearDown();
    }
    // The page built with the price of the next draw.
    std::shared_ptr<Module::Welfare::subView::MJView> page(int32_t price) {
        auto p = std::make_shared<Module::Welfare::subView::MJView>();
        EXPECT_TRUE(runLoopUntil([&] { return p->skin() != nullptr; }));
        auto info = std::make_shared<msg::SCMD4006>();
        info->a_times = Socket::Int8(1);
        info->b_num = price;
        EXPECT_TRUE(session.serverSends(4006, info));
        EXPECT_TRUE(runLoopUntil([&] { return WelfareManager::getInstance()->_mj_diamond == price; }));
        // Reset last, after the page and its price have arrived, so a test counts only the changes
        // its own draw causes.
        shown = 0;
        return p;
    }
    void award(int32_t num) {
        auto m = std::make_shared<msg::SCMD4007>();
        m->num = num;
        ASSERT_TRUE(session.serverSends(4007, m));
        ASSERT_TRUE(runLoopUntil([&] { return WelfareManager::getInstance()->_mj_award == num; }));
    }
    // The upper bound turns a show that never ends into a failed check instead of an endless loop,
    // and the return value tells the caller whether it was reached.
    static int stepUntilOver(Module::Welfare::subView::MJView& p, int most = 2000) {
        int n = 0;
        while (p.running() && n < most) {
            p.dispatchEventWith(engine::events::Event::ENTER_FRAME);
            ++n;
        }
        return n;
    }
    static bool locked() { return Module::Economy::EconomyManager::getInstance()._is_lock; }

    // Every diamond falls at 13 a frame after a delay of 40 frames.
    testsupport::ScriptedRandom random{{}, 0.5};
    int shown = 0;

private:
    runtime::Subscriptions mSubs;
};

}  // namespace

TEST_F(DiamondDraw, CounterStepsAHundredthOfWhatIsLeftAtLeastThree) {
    using Module::Welfare::subView::MJView;
    // The step is a hundredth of the difference, rounded down, but at least 3. From 990 to 1000 a
    // hundredth is 0, so 3 is used and gives 993. From 49 to 50 it overshoots to 52, and a counter
    // that is at its target stays there.
    struct Case {
        int32_t current, target, next;
    } cases[] = {{0, 1000, 10}, {990, 1000, 993}, {0, 50, 3}, {49, 50, 52}, {0, 0, 0}, {0, 100000, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(MJView::nextCount(c.current, c.target), c.next) << c.current << " " << c.target;
}

TEST_F(DiamondDraw, ADrawCountsToTheServersAwardAndReleasesTheDisplayOnceTheDiamondsHaveGone) {
    auto p = page(50);
    EXPECT_EQ(p->text("_N_txt_need"), "Price 50");
    p->run();
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x03, 0x0F, 0xA7, 0x00}}));
    EXPECT_EQ(Config::AccountInfo::diamond, 950);
    EXPECT_TRUE(locked());
    // The price is taken and announced first, and only then is the display locked. In the other
    // order the player would not see the deduction until the release.
    EXPECT_EQ(shown, 1);  // the deduction shows before the hold
    EXPECT_EQ(p->drops().size(), 40u);

    // Until the award comes the counter waits, whatever the price and the last award were.
    for (int i = 0; i < 10; ++i) p->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    EXPECT_EQ(p->counter(), 0);
    // The award is smaller than 100, so each step is the least one, 3. Seven steps reach 21, the
    // first value not below 20, and the text must still name 20.
    award(20);
    p->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    EXPECT_EQ(p->counter(), 3);
    const int frames = stepUntilOver(*p);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(p->counter(), 21);
    EXPECT_EQ(p->text("_N_txt_got"), "Won 20");  // the award, however far the last step went
    EXPECT_FALSE(locked());
    // The release raises one event more, after the diamonds have gone, and that makes two for the
    // whole draw.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(p->running());
    for (const auto& drop : p->drops()) EXPECT_TRUE(drop->dropOver());
    // The 15000 ms limit frees the display when no answer comes. Here the show already did so, and
    // the limit must not announce it a second time.
    later(15000);
    EXPECT_EQ(shown, 2);  // the release was the show's end
}

TEST_F(DiamondDraw, WithoutAnAnswerTheShowEndsWithoutAWinAndARefusalGivesThePriceBack) {
    auto p = page(50);
    p->run();
    framesSent(1);
    for (int i = 0; i < 100; ++i) p->dispatchEventWith(engine::events::Event::ENTER_FRAME);
    EXPECT_TRUE(p->running());
    // The limit lifts the lock while the diamonds are still falling, so the show has to be stepped
    // to its end separately.
    later(15000);
    EXPECT_FALSE(locked());
    stepUntilOver(*p);
    EXPECT_FALSE(p->running());
    EXPECT_EQ(p->counter(), 0);
    EXPECT_EQ(Config::AccountInfo::diamond, 950);  // the server may have taken it

    p->run();
    framesSent(1);
    // The second draw takes another 50 from 950. The refusal below returns only this price, so the
    // purse goes back to 950 and not to 1000.
    EXPECT_EQ(Config::AccountInfo::diamond, 900);
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(1);
    error->b_Content = "refused";
    ASSERT_TRUE(session.serverSends(9002, error));
    // The refusal frees the display without waiting for the clock, while the show runs on until
    // stepped to its end.
    ASSERT_TRUE(runLoopUntil([&] { return !locked(); }));
    EXPECT_EQ(Config::AccountInfo::diamond, 950);
    stepUntilOver(*p);
    EXPECT_FALSE(p->running());

    // Too few diamonds: nothing sent, nothing taken.
    Config::AccountInfo::diamond = 10;
    // The purse holds 10 against a price of 50, so the check has to stop the draw before the show
    // starts.
    p->run();
    EXPECT_FALSE(p->running());
    EXPECT_TRUE(session.peer().received().empty());
}

TEST_F(DiamondDraw, ADiamondLeavesAtTheBottomOnlyOnceToldToStop) {
    engine::display::Sprite parent;
    // Takes the place of the fixture's random source inside this test. The first diamond uses up
    // the two scripted values, so the second one gets 0.5 and with it a delay.
    testsupport::ScriptedRandom draws{{0.25, 0.0}, 0.5};  // x 160, no delay, then x 320 at each pass
    Module::Welfare::components::DropEffect drop(&parent, 20, "Canvas0", 46, 42, 1);
    EXPECT_EQ(drop.item()->y(), -100);
    // The diamond starts at -100 and falls 20 a frame, so 37 steps bring it to -100 + 37 * 20 =
    // 640, the bottom. It is not over there, as nobody has told it to stop.
    for (int i = 0; i < 37; ++i) drop.Drop();
    EXPECT_EQ(drop.item()->y(), 640);
    drop.stop();
    // With the stop set, the next step at the bottom ends the fall and takes the diamond off its
    // parent, instead of starting another pass.
    drop.Drop();
    EXPECT_TRUE(drop.dropOver());
    EXPECT_EQ(parent.numChildren(), 0);

    Module::Welfare::components::DropEffect falling(&parent, 20, "Canvas0", 46, 42, 1);
    // A stop during the delay does not end the diamond early: it stays at its start and is not
    // over, so a page that waits for all of them has to keep stepping.
    falling.stop();
    falling.Drop();  // still waiting its delay of 40 frames
    EXPECT_EQ(falling.item()->y(), -100);
    EXPECT_FALSE(falling.dropOver());
}
