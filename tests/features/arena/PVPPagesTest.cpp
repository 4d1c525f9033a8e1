// Plunder's windows built from the sample layouts: the main window kept for
// every tab and never pooled, the requests of its tabs, the rob counter, price
// and buy button over the rob information's cases, the target cell's line-up
// check and tap, the report cell's trophy change and revenge button, the result
// pop-up's stars, lines and extra award, and the weekly award's slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPAwardView.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPReportItem.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "features/arena/Module/pvp/view/PVPRobItem.h"
#include "features/arena/Module/pvp/view/PVPRobView.h"
#include "features/copy/GameBase/MinorFight/view/ui/MercIconBar.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/pvpCmd/SCMD1906NodeGoods.h"
#include "net/Socket/pvpCmd/SCMD1906NodeMerc.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/features/arena/support/ArenaEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace pvppagestest {
namespace {

using arenatest::ArenaScreens;
using Module::pvp::controller::PVPContentCtrl;
using Module::pvp::model::PVPManager;
namespace view = Module::pvp::view;
namespace msg = ::Socket::pvpCmd;

// Fixture for the tests of the plunder windows. A test feeds the model by pushing server messages
// through the test socket, opens a tab by its key, and then reads labels and pictures by name from
// the built layout. The two members keep the controllers alive for the length of a test.
class PVPPages : public ArenaScreens {
protected:
    // Takes the inherited world and changes just two layers. The texts of that world are what make
    // captions in the expectations read as T and a text number.
    World world() const override {
        World w = ArenaScreens::world();
        w.uiLayer = w.topLayer = Layer::OnStage;
        return w;
    }
    void SetUp() override {
        ArenaScreens::SetUp();
        // When the base could not start, both controllers stay null. The test body has to be
        // skipped by then, because nothing below checks for null.
        if (!ready()) return;
        // The result pop-up's atlas with its two titles, held by the store as after a fight.
        auto pixels = std::make_shared<runtime::BitmapData>(8, 4, true, 0xFF808080);
        // Two regions of 4 by 4 pixels lie side by side and fill the 8 by 4 bitmap exactly: x 0 to
        // 3 for the first, x 4 to 7 for the second.
        auto xml = runtime::XML::parse(R"(<TextureAtlas imagePath="minorFight.png">)"
                                       R"(<SubTexture name="fight_icon_wz_cg" x="0" y="0" width="4" height="4"/>)"
                                       R"(<SubTexture name="fight_icon_wz_sb" x="4" y="0" width="4" height="4"/>)"
                                       "</TextureAtlas>");
        // Stored before any test asks for the result pop-up, since the pop-up's wait covers this
        // atlas first and its layout after that.
        store().addTextureAtlas(view::PVPResultView::ATLAS,
                                std::make_shared<engine::textures::TextureAtlas>(
                                    engine::textures::Texture::fromBitmapData(pixels, false), xml.get()));
        content = PVPContentCtrl::getInstance();
        pvp = Module::pvp::controller::PVPController::getInstance();
    }
    // The fixture's own references go before the base takes down the world, so that they do not
    // keep a controller alive past the services it was made with.
    void TearDown() override {
        pvp.reset();
        content.reset();
        ArenaScreens::TearDown();
    }
    // Depth-first search in child order that returns the first match, so a name used twice yields
    // the earlier branch. A child that is no container casts to null, and the loop condition then
    // ends the recursion; a null root likewise gives null.
    static engine::display::DisplayObject* find(engine::display::DisplayObjectContainer* root,
                                                const std::string& name) {
        for (int32_t i = 0; root && i < root->numChildren(); ++i) {
            auto* child = root->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* found = find(dynamic_cast<engine::display::DisplayObjectContainer*>(child), name)) return found;
        }
        return nullptr;
    }
    static engine::text::TextField* field(engine::display::DisplayObjectContainer* root, const std::string& name) {
        return dynamic_cast<engine::text::TextField*>(find(root, name));
    }
    static std::string textOf(engine::display::DisplayObjectContainer* root, const std::string& name) {
        auto* f = field(root, name);
        return f ? f->text() : "<none>";
    }
    // Reads the object's own visible flag, not those of its parents. A child that does not exist
    // counts as not shown, so an EXPECT_FALSE on a misspelt name would pass; check a name in its
    // visible state too.
    static bool shown(engine::display::DisplayObjectContainer* root, const std::string& name) {
        auto* child = find(root, name);
        return child && child->visible();
    }
    // Pushes a 1900 message with one target, and returns after the client has handled it because
    // push waits for that. The default price of 20 is the number the price label is compared with.
    void robInfo(int32_t free, int32_t total, int32_t current, int32_t price = 20) {
        auto info = std::make_shared<msg::SCMD1900>();
        info->a1_freeRobNum = ::Socket::Int8(free);
        info->a2_totalRobNum = ::Socket::Int8(total);
        info->a3_currentRobNum = ::Socket::Int8(current);
        info->b_shuijingNum = price;
        info->e_canBuyNum = ::Socket::Int32(3);
        auto target = std::make_shared<msg::SCMD1900Node>();
        target->a0_accountId = 300011;
        target->a1_name = "Corvina";
        target->h_gonghuiName = "";
        info->c_roberList = {target};
        push(1900, info);
    }
    // Sends a whole new report list. It takes the place of the earlier one, which is how the first
    // test empties the defence tab.
    void reports(std::vector<std::shared_ptr<msg::SCMD1904Node>> list) {
        auto m = std::make_shared<msg::SCMD1904>();
        m->a_reportList = std::move(list);
        push(1904, m);
    }
    // The main window at `key`'s tab, its layout built.
    std::shared_ptr<view::PVPMainView> openAt(int32_t key) {
        // The layout check uses EXPECT because a fatal ASSERT needs a function returning void.
        // Callers therefore test the returned page themselves before using it.
        open(key);
        auto page = content->mainView();
        EXPECT_TRUE(built(page));
        return page;
    }

    std::shared_ptr<PVPContentCtrl> content;
    std::shared_ptr<Module::pvp::controller::PVPController> pvp;
};

TEST_F(PVPPages, OneKeptWindowServesEveryTabAndItsRequests) {
    // Reports 1 and 2 are of type 2 and new, report 3 is of type 1 and already read. So exactly
    // two defence reports wait to be marked.
    reports({arenatest::plunderReport(1, 2, 1), arenatest::plunderReport(2, 2, 1), arenatest::plunderReport(3, 1, 0)});
    // Throws away what was sent so far, so that the comparison below sees the requests of the
    // opening alone.
    frames();
    auto page = openAt(1902);
    ASSERT_TRUE(page);
    // The key 1902 selects index 2, and the report panel then takes type 2, the defence reports.
    // Key 1901 gives type 1 further down.
    EXPECT_EQ(page->selectIndex(), 2);
    EXPECT_EQ(page->reportView()->parent(), page.get());
    EXPECT_EQ(page->reportView()->type(), 2);
    // Each entry is the command number, a colon and its content. Comparing whole lists also fixes
    // the order and shows that a single 1908 serves both new reports.
    EXPECT_EQ(frames(), (std::vector<std::string>{"1908:0", "1900:1", "1906:"}))
        << "two new defence reports marked read once, then the page's data";
    EXPECT_EQ(PVPManager::getInstance()->newDefendReportNum(), 0);
    // The collected tab events are dropped here, not checked.
    events();
    open(1902);
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "nothing new to mark";
    open(1901);
    EXPECT_EQ(page->reportView()->type(), 1);
    // The note may not have been created yet, so a null pointer and a hidden note both count as no
    // note.
    ASSERT_TRUE(page->reportView()->emptyNote() == nullptr || !page->reportView()->emptyNote()->visible())
        << "no note over reports";
    // The new list holds a type 1 report alone, so the defence tab has nothing left to list while
    // the attack tab still has one.
    reports({arenatest::plunderReport(3, 1, 0)});
    open(1902);
    ASSERT_NE(page->reportView()->emptyNote(), nullptr) << "a defence tab without reports says so";
    EXPECT_TRUE(page->reportView()->emptyNote()->visible());
    // The note joins two texts, 813 and 411, without a separator.
    EXPECT_EQ(page->reportView()->emptyNote()->text(), "T813T411");
    open(1901);
    EXPECT_FALSE(page->reportView()->emptyNote()->visible());
    // Clears the requests of the tabs above, so that the award tab's single 1906 stands alone in
    // the next comparison.
    frames();
    open(1903);
    EXPECT_EQ(frames(), std::vector<std::string>{"1906:"});
    EXPECT_EQ(page->awardView()->parent(), page.get());
    EXPECT_EQ(page->reportView()->parent(), nullptr) << "one panel at a time";
    EXPECT_FALSE(shown(page.get(), "_N_label_kfinfo"));
    EXPECT_FALSE(shown(page.get(), "_N_canvas_mainBg_1"));
    EXPECT_FALSE(shown(page.get(), "_N_label_shengyucishu2"));
    EXPECT_FALSE(shown(page.get(), "_N_btn_mainBtnRefresh"));
    open(1900);
    EXPECT_EQ(content->mainView(), page) << "the same window for every tab";
    EXPECT_EQ(page->robView()->parent(), page.get());
    EXPECT_TRUE(shown(page.get(), "_N_btn_mainBtnRefresh"));
    EXPECT_TRUE(shown(page.get(), "_N_label_kfinfo"));

    // Closed, the window lets go of its bus listeners and stays out of the pool.
    page->splitBack();
    EXPECT_FALSE(GameBase::Main::model::ViewPool::GetInstance().GetView(1900)) << "kept, not pooled";
    // With no free rob left an open window would read T1290, as the last line of this test shows.
    // The unchanged T374 proves that the push did not reach the closed one.
    robInfo(0, 0, 0);
    EXPECT_EQ(textOf(page.get(), "_N_label_shengyucishu"), "T374") << "no listener while closed";
    open(1900);
    EXPECT_EQ(content->mainView(), page);
    robInfo(0, 0, 0);
    EXPECT_EQ(textOf(page.get(), "_N_label_shengyucishu"), "T1290") << "listening again";
}

// Runs one open window through several rob messages, then the purchase, and at last the award tab.
// The window is reused between cases, so each update has to undo what the previous case showed.
TEST_F(PVPPages, TheRobCounterPriceAndBuyButtonFollowTheRobInformation) {
    auto page = openAt(1900);
    ASSERT_TRUE(page);
    struct Case {
        int32_t free, total, current;
        std::string caption, counter;
        bool counterShown, captionShown, buyShown;
    };
    // The counter reads free robs, then total minus current. The first row gives 2 and 5 - 2 = 3,
    // so "2/3"; the last gives 1 and 3 - 3 = 0, so "1/0"; a total of -1 gives "0/-1". With no free
    // rob the counter is hidden, the caption changes to T1290 and the buy button appears.
    for (const Case& c : std::vector<Case>{{2, 5, 2, "T374", "2/3", true, true, false},
                                           {0, -1, 0, "T1290", "0/-1", false, true, true},
                                           {0, 0, 0, "T1290", "0/0", false, true, true},
                                           {1, 3, 3, "T374", "1/0", true, true, false}}) {
        robInfo(c.free, c.total, c.current);
        const std::string what = std::to_string(c.free) + "/" + std::to_string(c.total);
        EXPECT_EQ(textOf(page.get(), "_N_label_shengyucishu"), c.caption) << what;
        EXPECT_EQ(textOf(page.get(), "_N_label_shengyucishu2"), c.counter) << what;
        EXPECT_EQ(shown(page.get(), "_N_label_shengyucishu2"), c.counterShown) << what;
        EXPECT_EQ(shown(page.get(), "_N_label_shengyucishu"), c.captionShown) << what;
        EXPECT_EQ(shown(page.get(), "_N_btn_buy"), c.buyShown) << what;
        // The price label stays hidden in every case but is still filled, so its text is compared
        // apart from its visibility.
        EXPECT_FALSE(shown(page.get(), "_N_label_expensenumber")) << what;
        EXPECT_EQ(textOf(page.get(), "_N_label_expensenumber"), "20") << what;
    }

    // The buy button: only an explicit OK buys, and without a total-0 check.
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    // Crystals and diamonds count together against the price of 20: 15 + 5 = 20 is just enough.
    // Further down 14 + 5 = 19 falls one short and brings the warning T811 in place of the
    // question.
    economy.crystal = 15, economy.diamond = 5;
    robInfo(0, 0, 0);
    // Empties the sent list, so that the 1901 after the tap is known to come from the purchase.
    frames();
    page->buyRobTime();
    // Has to be fatal, because front() on an empty list is undefined.
    ASSERT_EQ(::common::uiComponents::Alert::openAlerts().size(), 1u);
    auto alert = ::common::uiComponents::Alert::openAlerts().front();
    std::shared_ptr<::common::uiComponents::Scale9Button> ok;
    // The button is found by its name and not by its position, so the order of the alert's buttons
    // does not matter.
    for (const auto& b : alert->buttons())
        if (b->name() == "OK") ok = b;
    ASSERT_TRUE(ok);
    tap(ok.get());
    EXPECT_EQ(frames(), std::vector<std::string>{"1901:"});
    economy.crystal = 14;
    // An older tip would satisfy the next check without a new one, so it is cleared first.
    clearTip();
    page->buyRobTime();
    EXPECT_EQ(tip(), "WarnTip: T811");
    // With one free rob the same call opens no question, whatever the player's balance is.
    robInfo(1, 3, 0);
    page->buyRobTime();
    EXPECT_TRUE(::common::uiComponents::Alert::openAlerts().empty()) << "a free rob is left";

    open(1903);
    // Zero free robs would show the button on the rob tab, so it is the award tab that keeps it
    // hidden here. The push is needed because the hiding is done by the update and not by the
    // switch of tab.
    robInfo(0, 0, 0);
    EXPECT_FALSE(shown(page.get(), "_N_btn_buy")) << "hidden by the next update on the award tab";
    EXPECT_FALSE(shown(page.get(), "_N_label_shengyucishu"));
}

// Covers a single target cell on its own, outside the main window: first its labels, then a rob
// attempt without and with heroes, then the tap for the line-up.
TEST_F(PVPPages, ATargetIsRobbedOnlyWithALineUpAndTappedForItsLineUp) {
    robInfo(1, 5, 0);
    // The node is taken back from the manager after the push, and its remaining fields are filled
    // in before the cell is made from it. The cell is built once, so later changes here would not
    // be covered by this test.
    auto target = PVPManager::getInstance()->robInfo()->c_roberList.front();
    target->c_lev = ::Socket::Int8(14);
    target->d_jiangbeiNum = 412;
    target->e_gold = 1860;
    target->f_exp = 220;
    target->g_jiangbei = 12;
    auto cell = std::make_shared<view::PVPRobItem>(target);
    ASSERT_TRUE(built(cell));
    auto* root = cell.get();
    EXPECT_EQ(textOf(root, "_L_label_enemyname"), "Corvina");
    EXPECT_EQ(field(root, "_L_label_enemyname")->fontName(), "Verdana");
    // The target's guild name is an empty string, for which the cell shows text 1292 instead of a
    // blank.
    EXPECT_EQ(textOf(root, "_L_label_guild_2"), "T1292") << "no guild";
    // Five labels are joined with spaces so that one comparison covers level, trophies, gold,
    // experience and trophies to win.
    EXPECT_EQ(textOf(root, "_L_label_enemylevel") + " " + textOf(root, "_L_label_enemypoint") + " " +
                  textOf(root, "_L_label_goldget") + " " + textOf(root, "_L_label_expget") + " " +
                  textOf(root, "_L_label_pointget"),
              "14 412 1860 220 12");
    frames();
    // Takes away the hero that SetUp placed. The attempt must then end in the tip, with no request
    // sent at all.
    lineUp(false);
    clearTip();
    cell->robTouched(nullptr);
    EXPECT_EQ(tip(), "WarnTip: T993");
    EXPECT_EQ(frames(), std::vector<std::string>{});
    lineUp(true);
    cell->robTouched(nullptr);
    // The numbers are the four bytes of account 300011, highest first: 4 * 65536 + 147 * 256 + 235
    // = 262144 + 37632 + 235 = 300011.
    EXPECT_EQ(frames(), std::vector<std::string>{"1902:0 4 147 235"});
    // Carries the same account bytes as the rob request, but under command 1540.
    cell->seeInfo();
    EXPECT_EQ(frames(), std::vector<std::string>{"1540:0 4 147 235"}) << "the player's line-up";
    cell->dispose();
}

// Feeds one report cell three reports in turn and checks sign, colour, wording, picture and
// revenge button after each.
TEST_F(PVPPages, AReportShowsItsTrophyChangeAndOffersRevengeOnlyForADefence) {
    struct Case {
        int32_t type, result, change;
        std::string shown, outcome;
        uint32_t color;
        const char* mark;
    };
    // Type picks the first inner text (377 for type 2, 376 for type 1) and result the second (378
    // for 0, 379 for 1). Colour and picture follow the result, while the sign follows the change
    // alone: 12 becomes "+12", and 0 gets a minus even in the row with result 1.
    const std::vector<Case> cases = {
        {2, 0, -5, "-5", "T380<T377,T378>", 0xFF0000, "Canvas50"},
        {1, 1, 12, "+12", "T380<T376,T379>", 0x00FF00, "Canvas51"},
        {2, 1, 0, "-0", "T380<T377,T379>", 0x00FF00, "Canvas51"},
    };
    // Starts without a report, so the layout must build with no data. Reusing the cell makes the
    // revenge button go from shown to hidden and back, which a cell that never resets it would
    // fail.
    auto cell = std::make_shared<view::PVPReportItem>(nullptr);
    ASSERT_TRUE(built(cell));
    auto* root = cell.get();
    for (const Case& c : cases) {
        auto r = arenatest::plunderReport(40, c.type, 0);
        r->g_result = ::Socket::Int8(c.result);
        r->h_myJiangbei = c.change;
        r->j_gonghuiName = "Iron Oaks";
        cell->setData(r);
        EXPECT_EQ(textOf(root, "_L_label_defenemyreportpoint_2"), c.shown);
        EXPECT_EQ(field(root, "_L_label_defenemyreportpoint_2")->color(), c.color) << c.shown;
        EXPECT_EQ(textOf(root, "_L_label_attackreportresult"), c.outcome);
        EXPECT_EQ(field(root, "_L_label_attackreportresult")->color(), c.color) << c.outcome;
        auto* mark = dynamic_cast<::common::uiComponents::Canvas*>(find(root, "_L_canvas_result_1"));
        // The next line reads through the pointer, so a missing picture or one of another class
        // must stop the test here.
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->currentStyle().name, c.mark) << c.shown;
        EXPECT_EQ(shown(root, "_L_btn_revenge"), c.type == 2) << c.shown;
        EXPECT_EQ(textOf(root, "_L_label_guild_2"), "Iron Oaks");
    }
    cell->dispose();
}

// Sends five results through the same pop-up; a star or colour left over from an earlier result
// would make a later row fail.
TEST_F(PVPPages, TheResultShowsStarsLinesAndTheExtraAward) {
    struct Case {
        int32_t result, wins, awardType, awardNum;
        std::string line1, line2, slot4;
        uint32_t color;
        std::vector<bool> stars;
    };
    // The award type decides how the number is used. Types 1 and 2 put it between two texts, type
    // 6 leaves it out of the second line, and type 4 adds EXP. For type 5 the number is an item
    // id: the line shows the item's name and the slot shows ×1. Type 2 alone has the other colour.
    const std::vector<Case> cases = {
        {1, 2, 1, 300, "2T382", "T387300T383", "×300", 0xFFFFFF, {true, true, false}},
        {1, 3, 2, 40, "3T382", "T38640T384", "×40", 0xFFFF36, {true, true, true}},
        {0, 0, 6, 9, "T381", "T387", "×9", 0xFFFFFF, {false, false, false}},
        {1, 1, 5, arenatest::SWORD, "1T382", "T387Sword", "×1", 0xFFFFFF, {true, false, false}},
        {1, 1, 4, 70, "1T382", "T38770EXP", "×70", 0xFFFFFF, {true, false, false}},
    };
    const auto& pop = content->pvpResultView();
    // Time stands still unless it is advanced, so the wait below moves it by 5 on each poll;
    // otherwise work that depends on the clock could never finish.
    runtime::ScopedManualClock clock;
    ASSERT_TRUE(settles([&] {
        clock->advance(5);
        return pop->skin() != nullptr;
    })) << "the atlas, then the layout";
    auto* root = pop.get();
    for (const Case& c : cases) {
        auto r = std::make_shared<msg::SCMD1903>();
        r->a_result = ::Socket::Int8(c.result);
        r->b_gold = 1860;
        r->c_exp = 220;
        r->d_jiangbei = 12;
        r->e_winNum = c.wins;
        r->f_awardType = ::Socket::Int8(c.awardType);
        r->g_awardNum = c.awardNum;
        pop->setResult(r);
        EXPECT_EQ(textOf(root, "_N_label_resulttime_1"), c.line1);
        EXPECT_EQ(textOf(root, "_N_label_resulttime_2"), c.line2);
        EXPECT_EQ(field(root, "_N_label_resulttime_2")->color(), c.color) << c.line2;
        // Stars are named from 1 but the vector counts from 0, hence i - 1. Two wins light stars 1
        // and 2 and leave 3 dark.
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_EQ(shown(root, "_N_canvas_resultstar_" + std::to_string(i)), c.stars[i - 1]) << c.line2 << i;
        auto* slot4 = pop->slot(4);
        EXPECT_EQ(textOf(slot4, "_N_label_number"), c.slot4) << c.line2;
        EXPECT_EQ(textOf(pop->slot(1), "_N_label_number"), "1860");
        EXPECT_TRUE(shown(pop->slot(3), "_N_canvas_jiangbeiIcon"));
        EXPECT_FALSE(shown(pop->slot(3), "_N_canvas_goldIcon"));
    }
    // The pop-up still holds the last row, type 4, so the fourth slot shows the experience picture
    // and not the goods picture left from the type 5 row before it.
    EXPECT_TRUE(shown(pop->slot(4), "_N_canvas_expIcon"));
    EXPECT_FALSE(shown(pop->slot(4), "_N_canvas_goodsIcon"));
}

// Three slots are filled in a fixed order, crystals, goods, heroes, and what no longer fits is
// left out. The same message is then changed and sent again to check the empty week and a missing
// place.
TEST_F(PVPPages, TheWeeklyAwardShowsCrystalsThenGoodsThenHeroesAndOnlyThree) {
    auto page = openAt(1903);
    ASSERT_TRUE(page);
    auto* award = page->awardView();
    // The page hands out a plain pointer, while the wait takes shared ownership, so the shared
    // pointer is recovered from the object itself.
    ASSERT_TRUE(built(std::static_pointer_cast<view::PVPAwardView>(award->shared_from_this())));
    auto goods = [](int32_t id, int32_t num) {
        auto g = std::make_shared<msg::SCMD1906NodeGoods>();
        g->a_goodsId = id;
        g->b_num = ::Socket::Int16(num);
        return g;
    };
    auto hero = [](int32_t id) {
        auto m = std::make_shared<msg::SCMD1906NodeMerc>();
        m->a_mercCfgId = ::Socket::Int16(id);
        m->b_num = ::Socket::Int16(1);
        return m;
    };
    auto week = std::make_shared<msg::SCMD1906>();
    week->a_rank = 18;
    week->b_jiangbei = 326;
    week->c_shuijing = 120;
    // Slot 1 goes to the 120 crystals. Goods id 0 is passed over, so the sword takes slot 2 and id
    // 502 slot 3, which leaves no room for the two heroes.
    week->d_goodsList = {goods(0, 9), goods(arenatest::SWORD, 2), goods(502, 3)};
    week->e_mercList = {hero(arenatest::HERO), hero(12)};
    week->f_nextRank = 10;
    week->h_goodsList = {};
    // Of the two heroes for next week the first has id 0 and is skipped. One slot is used and the
    // second stays hidden.
    week->i_mercList = {hero(0), hero(arenatest::HERO)};
    push(1906, week);
    auto* root = award;
    EXPECT_EQ(textOf(root, "_N_label_bg_8"), "T37318");
    EXPECT_EQ(textOf(root, "_N_label_rongyu"), "326");
    EXPECT_EQ(textOf(root, "_N_label_bg_nextrank"), "10");
    EXPECT_TRUE(shown(award->weekSlot(1), "_N_canvas_awardIconShuiJing"));
    EXPECT_EQ(textOf(award->weekSlot(1), "_N_label_txtNum"), "×120");
    EXPECT_TRUE(shown(award->weekSlot(2), "_N_bitmapex_awardIconGoods")) << "goods id 0 takes no slot";
    EXPECT_EQ(textOf(award->weekSlot(2), "_N_label_txtNum"), "×2");
    EXPECT_EQ(textOf(award->weekSlot(3), "_N_label_txtNum"), "×3");
    EXPECT_FALSE(find(award->weekSlot(3), view::PVPAwardView::HERO_BAR)) << "the heroes do not fit";
    EXPECT_FALSE(shown(root, "_N_label_low_rank"));
    EXPECT_TRUE(shown(root, "_N_label_tip"));
    EXPECT_TRUE(shown(award->nextWeekSlot(1), view::PVPAwardView::HERO_BAR)) << "hero id 0 skipped";
    EXPECT_FALSE(award->nextWeekSlot(2)->visible());

    // An award week with nothing in it: no crystals, goods or heroes. All three slots have to hide
    // again, and the low-rank label replaces the tip label.
    week->c_shuijing = 0;
    week->d_goodsList = {};
    week->e_mercList = {};
    push(1906, week);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_FALSE(award->weekSlot(i)->visible()) << i;
    EXPECT_TRUE(shown(root, "_N_label_low_rank"));
    EXPECT_FALSE(shown(root, "_N_label_tip"));
    EXPECT_FALSE(shown(root, "_N_canvas_tabnew1"));

    // No place yet: said as the ranking screens say it, not as place 0.
    week->a_rank = 0;
    push(1906, week);
    EXPECT_EQ(textOf(root, "_N_label_bg_8"), "T373T1838");
}

}  // namespace
}  // namespace pvppagestest
