// The fairy level-up page over the sample folder's layouts: the fairy to raise
// kept valid, choosing food by hand and automatically, the preview's numbers,
// the blink's frames, the refusals and questions before the feed, and the feed
// frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpList.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace fairytest {
namespace {

using ::common::uiComponents::Alert;
using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::manager::FairyMgr;
using Module::Fairy::view::upLv::FairyUpItem;
using Module::Fairy::view::upLv::FairyUpView;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
// Drives the level-up page against a world whose texts are "t" plus their id, so an expectation
// names the exact text shown. The hero comes from the selection kept under this purpose, the fairy
// to raise from raising() and the food from eaten(); the last two are references into singletons
// that the page reads and writes too. A test therefore either taps, and the page updates itself,
// or writes the state directly and then calls updateAll(), updateExp() or changed(). open() builds
// the page, waits for its cells and drops the frames sent so far.
constexpr int32_t UPLV_PURPOSE = 18;

// Returns the manager's own list, not a copy: assigning to it chooses food without a tap, which
// lets a test put in ids the grid would never offer.
std::vector<int32_t>& eaten() { return FairyMgr::getInstance()->_eatItems; }
// Also a live reference; 0 stands for no fairy to raise.
int32_t& raising() { return Module::emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM; }

class FairyUpPageTest : public FairyEnv {
protected:
    World world() const override {
        World w = FairyEnv::world();
        // Each id listed here is one the page may show, and its text is made from the id: 1212
        // becomes "t1212".
        for (int32_t id : {52, 761, 1209, 1210, 1211, 1212, 1213, 1214, 1531, 1532, 1533, 1534, 1616, 1578})
            w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        // The layout must be in the bundle before the page is first opened, since open() waits for
        // a skin built from it.
        bundle.write(std::string(Config::ConfigManager::UI_FILE_PATH) + FairyUpView::LAYOUT,
                     uiFile(fileText(testsupport::sourceDir() + "/features/fairy/sample/ui/fairy/fairy_lvup.xml")));
        connect();
    }
    // Opening takes the page through the same event as the game. updateAll() runs only when the
    // skin, the sixth slot and the list exist, and settle() then waits for the cells that the
    // update asked for.
    FairyUpView& open() {
        raise("evt_show_ui_110");
        auto page = FairyCtrl::getInstance()->upView();
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return page->skin() && page->slot(6) && page->list(); }));
        page->updateAll();
        settle(*page);
        // Taking the frames and dropping them leaves the queue empty, so a test sees only what its
        // own taps send.
        frames();
        return *page;
    }
    static void settle(FairyUpView& page) {
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            // The animation clock is moved on by a thirtieth of a second at each check, so work
            // queued on the juggler gets done while the loop waits.
            engine::core::Engine::juggler()->advanceTime(1.0 / 30);
            const auto cells = page.list()->getCells();
            for (const auto& c : cells)
                if (!static_cast<FairyUpItem*>(c.get())->skin()) return false;
            for (int32_t n = 1; n <= 6; ++n)
                if (!page.slot(n)->skin()) return false;
            // An empty grid would pass the loop over cells without a check, so it does not count
            // as settled; nor does one with fewer cells than rows of data.
            return !cells.empty() && cells.size() == page.list()->data()->length();
        }));
    }
    // Finds the cell by the item it shows. The blank cells that pad the grid carry world id -1, so
    // food(page, -1) gives the first of them; an id not on display gives null.
    static FairyUpItem* food(FairyUpView& page, int32_t worldId) {
        for (const auto& c : page.list()->getCells()) {
            auto* cell = dynamic_cast<FairyUpItem*>(c.get());
            if (cell && cell->vo() && cell->vo()->world_id == worldId) return cell;
        }
        return nullptr;
    }
    // Reads the list's data and not its cells, so the result is right directly after a change,
    // before new cells are built. A blank reads as -1, a row without an item as 0.
    static std::vector<int32_t> grid(FairyUpView& page) {
        std::vector<int32_t> ids;
        auto rows = page.list()->data();
        for (uint32_t n = 0; n < rows->length(); ++n) {
            auto item = Module::Fairy::view::upLv::FairyUpList::itemOf(rows->getItemAt(static_cast<int32_t>(n)));
            ids.push_back(item ? item->world_id : 0);
        }
        return ids;
    }
    static std::string label(FairyUpView& page, const std::string& name) {
        auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(page.skin().get(), name));
        return field ? field->text() : "<none>";
    }
    // The experience line's runs as "text@RRGGBB|...".
    static std::string expLine(FairyUpView& page) {
        std::string out;
        auto* line = page.expLine();
        for (int32_t i = 0; line && i < line->numChildren(); ++i)
            if (auto* run = dynamic_cast<engine::text::TextField*>(line->getChildAt(i))) {
                // Six hexadecimal digits and the terminator need seven characters.
                char color[8];
                std::snprintf(color, sizeof color, "%06X", run->color());
                out += (out.empty() ? "" : "|") + run->text() + "@" + color;
            }
        return out;
    }
    // A tip of another kind gives an empty string, so a test expecting a warning does not accept
    // it.
    static std::string warning() {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        return shown.kind == "WarnTip" ? shown.content.toString() : "";
    }
    static std::string alertText() {
        const auto& open = Alert::openAlerts();
        // Exactly one alert must be open; with two stacked the text is empty and the comparison
        // fails.
        return open.size() == 1 ? open.front()->text() : "";
    }
    bool pressAlert(const std::string& caption) {
        const auto& open = Alert::openAlerts();
        if (open.size() != 1) return false;
        // The alert is taken out of the list into a local before the tap, because pressing a
        // button may close it and change the list being referred to. Returning right after the tap
        // also ends the walk over its buttons.
        auto alert = open.front();
        for (const auto& b : alert->buttons())
            if (b->text() == caption) {
                tap(b.get());
                return true;
            }
        return false;
    }
    // Tells the listening page that the bag changed. Tests that add or erase items directly call
    // this where the page has to notice.
    static void changed() { ::common::Events::GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE); }
    // The knight wears SPRITE 11 (level 3, 40 into it) and WISP 12 (level 1).
    void wornByKnight() {
        // The arguments after the kind are the wearer, the level and the rank among the worn
        // fairies: rank 1 puts 11 in the first slot and rank 2 puts 12 in the second.
        own(11, SPRITE, KNIGHT, 3, 1)->exp = 40;
        own(12, WISP, KNIGHT, 1, 2);
        YLSelectManager::getInstance()->setSelectArr(UPLV_PURPOSE, {Socket::MercId(KNIGHT)});
    }
};

TEST_F(FairyUpPageTest, TheFairyToRaiseStaysOneOfTheChosenHerosSlots) {
    wornByKnight();
    own(31, SHADE, MAGE, 2, 1);
    // No fairy has world id 99, so this stands for a choice left over from earlier.
    raising() = 99;
    auto& page = open();
    EXPECT_EQ(raising(), 11) << "a fairy not in the slots gives way to the first slot";
    // The choice is mirrored in the manager's dictionary under key 6, and both have to agree.
    EXPECT_EQ(Module::emblem::Manager::EmblemMgr::getInstance()->select_dic[6], 11);
    EXPECT_TRUE(page.slot(1)->checked());
    EXPECT_EQ(label(page, "_N_label_name"), "Sprite");
    EXPECT_EQ(label(page, "_N_label_infoname_1"), "t1578");
    EXPECT_EQ(label(page, "_N_label_name_2"), "");

    tap(page.slot(2));
    EXPECT_EQ(raising(), 12);
    EXPECT_TRUE(page.slot(2)->checked());
    EXPECT_FALSE(page.slot(1)->checked());
    EXPECT_EQ(label(page, "_N_label_name"), "Wisp");
    tap(page.slot(3));
    EXPECT_EQ(raising(), 12) << "an empty slot changes nothing";

    YLSelectManager::getInstance()->setSelectArr(UPLV_PURPOSE, {Socket::MercId(MAGE)});
    // The selection was written straight into its manager, so the page is told to read it again.
    page.updateAll();
    EXPECT_EQ(raising(), 31) << "another hero: its first fairy";
    YLSelectManager::getInstance()->setSelectArr(UPLV_PURPOSE, {Socket::MercId(SCOUT)});
    page.updateAll();
    EXPECT_EQ(raising(), 0) << "a hero wearing none: no fairy to raise";
    EXPECT_EQ(label(page, "_N_label_name"), "Shade") << "the name stays without a fairy";
}

TEST_F(FairyUpPageTest, FoodIsToggledByHandAndChosenAutomaticallyBelowQualityFour) {
    wornByKnight();
    own(21, SPRITE, 0, 2);
    own(22, WISP);
    own(23, GLOW);
    own(24, FEED);
    own(25, SHADE);
    own(26, ROCK);
    auto& page = open();
    // Five of the eight items are offered: the worn 11 and 12 and the ROCK, which is no fairy, are
    // left out. One blank then pads the row to six.
    EXPECT_EQ(grid(page), (std::vector<int32_t>{25, 22, 21, 23, 24, -1})) << "experience fairies too; six at least";

    tap(food(page, 22));
    tap(food(page, 21));
    // The list keeps the order of the taps, not that of the grid, where 22 also comes first but 25
    // would stand before both.
    EXPECT_EQ(eaten(), (std::vector<int32_t>{22, 21}));
    EXPECT_TRUE(food(page, 22)->ticked());
    EXPECT_TRUE(food(page, 22)->parts()._gou->visible());
    EXPECT_EQ(label(page, "_N_label_name_2"), "Sprite (2)");
    tap(food(page, 22));
    EXPECT_EQ(eaten(), (std::vector<int32_t>{21}));
    EXPECT_FALSE(food(page, 22)->parts()._gou->visible());
    EXPECT_EQ(label(page, "_N_label_name_2"), "Wisp (1)") << "the fairy tapped last, even when taken out";
    tap(food(page, -1));
    EXPECT_EQ(eaten(), (std::vector<int32_t>{21})) << "a blank cell is no food";

    tap(testsupport::namedIn(page.skin().get(), "_N_btn_select"));
    // 21 was already chosen and appears once, not twice. 22 (quality 4) and 25 (quality 5) are
    // passed over.
    EXPECT_EQ(eaten(), (std::vector<int32_t>{21, 23, 24})) << "quality below 4, in the bag's order";
    // Erasing from the store sends no event by itself, so the three fairies vanish unnoticed until
    // changed() below.
    Module::Item::Main::ItemManager::getInstance()->baseDic().erase(21);
    Module::Item::Main::ItemManager::getInstance()->baseDic().erase(23);
    Module::Item::Main::ItemManager::getInstance()->baseDic().erase(24);
    changed();
    EXPECT_EQ(eaten(), (std::vector<int32_t>{})) << "eaten fairies drop out at the next preview";
    EXPECT_EQ(grid(page), (std::vector<int32_t>{25, 22, -1, -1, -1, -1}));
    tap(testsupport::namedIn(page.skin().get(), "_N_btn_select"));
    EXPECT_TRUE(eaten().empty()) << "nothing below quality 4 left";
}

TEST_F(FairyUpPageTest, ThePreviewAddsTheFoodsWorthAgainstWhatTheFairyCanTake) {
    wornByKnight();
    own(21, SPRITE, 0, 1);             // worth 10
    // A fairy is worth ten for each level plus the experience it holds, so this one gives 5 * 10 +
    // 30 = 80.
    own(22, SPRITE, 0, 5)->exp = 30;   // worth 50 + 30
    own(23, SPRITE, 0, 2);             // worth 20
    own(24, SPRITE, 0, 6)->exp = 600;  // worth 660: all the raised fairy can take
    own(25, SPRITE, 0, 6)->exp = 601;  // worth 661
    own(26, GLOW);                     // no level rows: worth nothing, still food
    own(27, WISP, 0, 2);               // quality 4: worth 20, asked about
    own(28, FEED);                     // an experience fairy without rows
    own(29, SPRITE, MAGE, 1);          // worn
    own(30, ROCK);                     // no fairy
    auto& page = open();
    // One row is a food list and the preview it must give. kept is what remains of the list after
    // filtering, and newScale is the filled share of the bar at the new level.
    struct Case {
        std::vector<int32_t> food;
        std::vector<int32_t> kept;
        int32_t eatExp, newLv;
        double newScale;
        bool full, high, blink;
        std::string newDes, line;
    };
    // The raised fairy is level 3 with 40 of 100, and the top is level 10, so it can take 7 * 100
    // - 40 = 660. Food 22 and 23 give 80 + 20 = 100, which makes 140: level 4 with 40 left, scale
    // 0.4. Exactly 660 reaches level 10 with nothing over and still counts as fitting; 661 sets
    // full and turns the line red.
    const std::vector<Case> cases = {
        {{}, {}, 0, 3, 0.4, false, false, false, "Sprite 3", "t1214  @FFFFFF|0/660@00FF00"},
        {{21}, {21}, 10, 3, 0.5, false, false, true, "Sprite 3", "t1214  @FFFFFF|10/660@00FF00"},
        {{22, 23}, {22, 23}, 100, 4, 0.4, false, false, true, "Sprite 4", "t1214  @FFFFFF|100/660@00FF00"},
        {{24}, {24}, 660, 10, 0, false, false, true, "Sprite 10", "t1214  @FFFFFF|660/660@00FF00"},
        {{25}, {25}, 661, 10, 0, true, false, true, "Sprite 10", "t1214  @FFFFFF|661/660@FF0000"},
        {{26, 28}, {26, 28}, 0, 3, 0.4, false, false, false, "Sprite 3", "t1214  @FFFFFF|0/660@00FF00"},
        {{27}, {27}, 20, 3, 0.6, false, true, true, "Sprite 3", "t1214  @FFFFFF|20/660@00FF00"},
        {{29, 30, 77, 11, 21}, {21}, 10, 3, 0.5, false, false, true, "Sprite 3", "t1214  @FFFFFF|10/660@00FF00"},
    };
    for (const Case& c : cases) {
        const std::string at = "food " + testing::PrintToString(c.food);
        // The list is written directly so that a row can hold ids no tap could add: worn by
        // another hero, no fairy, not owned, or the raised fairy itself. updateExp() strikes them
        // out in place.
        eaten() = c.food;
        page.updateExp();
        EXPECT_EQ(eaten(), c.kept) << at;
        EXPECT_EQ(page._eatExp, c.eatExp) << at;
        EXPECT_EQ(page._maxExp, 660) << at;
        EXPECT_EQ(page._needExp, 100) << at;
        EXPECT_EQ(page._oldLv, 3) << at;
        EXPECT_EQ(page._newLv, c.newLv) << at;
        EXPECT_EQ(page._maxLv, 10) << at;
        EXPECT_DOUBLE_EQ(page._oldScale, 0.4) << at;
        EXPECT_DOUBLE_EQ(page._newScale, c.newScale) << at;
        EXPECT_EQ(page._isFull, c.full) << at;
        EXPECT_EQ(page._hasHight, c.high) << at;
        // Blinking depends on experience gained and not on food chosen: 26 and 28 stay in the list
        // but are worth nothing, so the bar is still.
        EXPECT_EQ(page._needBlick, c.blink) << at;
        EXPECT_EQ(page._oldDes, "Sprite 3") << at;
        EXPECT_EQ(page._newDes, c.newDes) << at;
        EXPECT_EQ(expLine(page), c.line) << at;
    }

    // At the top: nothing more to take, the line says so in red.
    own(11, SPRITE, KNIGHT, 10, 1);
    // 21 is good food, yet at level 10 there is no room for it, so neither experience nor a blink
    // is expected.
    eaten() = {21};
    page.updateExp();
    EXPECT_EQ(page._maxExp, 0);
    EXPECT_EQ(page._needExp, 0);
    EXPECT_FALSE(page._needBlick);
    EXPECT_EQ(expLine(page), "t761@FF0000");
}

TEST_F(FairyUpPageTest, TheBlinkHoldsFortyFramesAtFullAndSwapsHalvesEveryNinetyOne) {
    wornByKnight();
    own(22, SPRITE, 0, 5)->exp = 30;
    own(23, SPRITE, 0, 2);
    own(21, SPRITE, 0, 1);
    auto& page = open();
    auto* lv = page.levelLine();
    auto* des = page.description();
    auto* bar = page.bar();
    ASSERT_TRUE(lv && des && bar);
    // Each call to startBlick() is one frame. Without food it only sets the still picture and does
    // not count, so the first call after the tap below is frame 1.
    page.startBlick();
    EXPECT_EQ(lv->text(), "Lv.3/10") << "no food: still";
    EXPECT_EQ(lv->color(), 0xF8AD02u);
    EXPECT_EQ(bar->currentStyle().name, "Canvas11");
    EXPECT_DOUBLE_EQ(bar->scaleX(), 0.4);

    // Worth 80 on top of 40 makes 120, so the second half shows level 4 with the bar at 0.2.
    tap(food(page, 22));  // to level 4, 20 into it
    struct Frame {
        int32_t frame;
        double alpha;
        bool after;
    };
    // A half: 24 frames up, 40 held at full, 26 down to 0 and one frame below it.
    const std::vector<Frame> frames = {{1, 0.04, false},  {24, 0.96, false}, {25, 1, false}, {65, 1, false},
                                       {66, 0.96, false}, {90, 0, false},    {91, 0, false}, {92, 0.04, true},
                                       {116, 1, true},    {156, 1, true},    {182, 0, true}, {183, 0.04, false}};
    int32_t at = 0;
    for (const Frame& f : frames) {
        // The blink cannot be set to a frame, so the missing calls are made one by one; the rows
        // must be in rising order.
        while (at < f.frame) {
            page.startBlick();
            ++at;
        }
        const std::string where = "frame " + std::to_string(f.frame);
        EXPECT_NEAR(bar->alpha(), f.alpha, 1e-9) << where;
        EXPECT_NEAR(lv->alpha(), f.alpha, 1e-9) << where << ": the level changes, so the labels blink too";
        EXPECT_NEAR(des->alpha(), f.alpha, 1e-9) << where;
        EXPECT_EQ(lv->text(), f.after ? "Lv.4/10" : "Lv.3/10") << where;
        EXPECT_EQ(des->text(), f.after ? "Sprite 4" : "Sprite 3") << where;
        EXPECT_EQ(lv->color(), f.after ? 0x00FF00u : 0xF8AD02u) << where;
        EXPECT_EQ(des->color(), f.after ? 0x00FF00u : 0xF8AD02u) << where;
        EXPECT_EQ(bar->currentStyle().name, f.after ? "Canvas12" : "Canvas11") << where;
        EXPECT_DOUBLE_EQ(bar->scaleX(), f.after ? 0.2 : 0.4) << where;
    }

    // Food that keeps the level: only the bar blinks; a new preview goes on where the blink was.
    tap(food(page, 22));
    tap(food(page, 21));
    EXPECT_EQ(page._newLv, 3);
    // The loop above ended at frame 183, which is count 1 of a new round. Twenty more calls make
    // 21, and 21 * 0.04 gives the alpha of 0.84.
    for (int32_t n = 0; n < 20; ++n) page.startBlick();
    EXPECT_EQ(page._blick_counter, 21) << "not reset by the preview";
    EXPECT_NEAR(bar->alpha(), 0.84, 1e-9);
    // The level is the same before and after, so the labels stay fully visible while the bar
    // fades.
    EXPECT_EQ(lv->alpha(), 1);
    EXPECT_EQ(des->alpha(), 1);
    EXPECT_EQ(lv->text(), "Lv.3/10");

    tap(food(page, 21));
    page.startBlick();
    EXPECT_EQ(bar->alpha(), 1) << "no food: full and still";
    EXPECT_EQ(bar->currentStyle().name, "Canvas11");
}

TEST_F(FairyUpPageTest, TheButtonRefusesAsksAboutWasteThenRarityAndFeedsOnTheWire) {
    own(21, SPRITE, 0, 6)->exp = 601;  // more than the raised fairy can take
    own(22, WISP, 0, 1);               // rare
    // Neither too much nor rare: the one food here that is fed without a question.
    own(23, SPRITE, 0, 1);
    auto& page = open();
    auto* button = testsupport::namedIn(page.skin().get(), "_N_btn_lvup");
    ASSERT_TRUE(button);
    EXPECT_EQ(static_cast<::common::uiComponents::Scale9Button*>(button)->text(), "t1533");

    tap(button);
    // Nobody wears a fairy yet, and this is refused before the missing food is looked at.
    EXPECT_EQ(warning(), "t1211") << "no fairy to raise";
    wornByKnight();
    // The page is already open, so it has to hear of the change before it takes 11 as the fairy to
    // raise.
    changed();
    tap(button);
    EXPECT_EQ(warning(), "t1212") << "no food";

    // answers and asked run in parallel: asked[n] is the text on the alert that answers[n] closes.
    // sent tells whether the feed goes out at the end.
    struct Case {
        std::vector<int32_t> food;
        std::vector<std::string> answers;  // pressed in turn; the alert texts seen before each
        std::vector<std::string> asked;
        bool sent;
    };
    // "t1210" goes on and "t52" gives up. Food 21 brings 661 against 660 and raises the waste
    // question; 22 is of quality 4 and raises the rarity question. With both, waste comes first,
    // and giving up there means the second is never asked.
    const std::vector<Case> cases = {
        {{23}, {}, {}, true},
        {{21}, {"t1210"}, {"t1209"}, true},
        {{21}, {"t52"}, {"t1209"}, false},
        {{22}, {"t1210"}, {"t1616"}, true},
        {{21, 22}, {"t1210", "t1210"}, {"t1209", "t1616"}, true},
        {{21, 22}, {"t1210", "t52"}, {"t1209", "t1616"}, false},
        {{21, 22}, {"t52"}, {"t1209"}, false},
    };
    for (const Case& c : cases) {
        const std::string at = "food " + testing::PrintToString(c.food);
        eaten() = c.food;
        page.updateExp();
        // Drops what is waiting, so the frames compared below come from this row's tap and
        // answers.
        frames();
        tap(button);
        for (size_t n = 0; n < c.answers.size(); ++n) {
            EXPECT_EQ(alertText(), c.asked[n]) << at;
            EXPECT_TRUE(pressAlert(c.answers[n])) << at;
        }
        // Checked in every row, so a question too many fails here even where none was expected.
        EXPECT_TRUE(Alert::openAlerts().empty()) << at;
        std::vector<std::string> expected;
        if (c.sent) {
            // 4502: the raised fairy 11, then the food in the order chosen.
            std::string line = "00 " + std::string(c.food.size() == 1 ? "0C" : "10") + " 11 96 00 00 00 0B 00 " +
                               (c.food.size() == 1 ? "01" : "02");
            // Each id fills four bytes with the highest first; printing only the last is enough
            // because the ids used here are below 256.
            for (int32_t id : c.food) {
                char word[16];
                std::snprintf(word, sizeof word, " 00 00 00 %02X", id);
                line += word;
            }
            expected.push_back(line);
        }
        // When an answer gave up, expected is empty, so this also proves that nothing was sent.
        EXPECT_EQ(frames(), expected) << at;
        EXPECT_EQ(eaten(), c.food) << at << ": nothing cleared after sending";
    }

    own(11, SPRITE, KNIGHT, 10, 1);
    changed();
    // Set after the change was announced, so food is there at the tap and the refusal can only be
    // about the level.
    eaten() = {23};
    frames();
    tap(button);
    EXPECT_EQ(warning(), "t1213") << "at the top";
    EXPECT_TRUE(frames().empty());
}

TEST_F(FairyUpPageTest, FoodChosenElsewhereIsNotFedWhenThePageIsTakenFromThePool) {
    wornByKnight();
    own(21, SPRITE);
    own(22, SPRITE);
    eaten() = {21, 22};  // chosen on the treasure washing page
    auto& page = open();
    // Opening drops the choice although both fairies are owned and could be eaten.
    EXPECT_TRUE(eaten().empty());
    EXPECT_FALSE(food(page, 21)->ticked());
    tap(testsupport::namedIn(page.skin().get(), "_N_btn_lvup"));
    EXPECT_EQ(warning(), "t1212");
    EXPECT_TRUE(frames().empty());

    // Away to the preview and back the page is held, not pooled: the player's own choice stays.
    tap(food(page, 21));
    // Going inactive stops the listening but must not touch the food list; splitBack() below is
    // the step after which the choice is lost.
    page.onDeactive();
    EXPECT_FALSE(page.listening());
    page.onActive();
    EXPECT_TRUE(page.listening()) << "listening again";
    EXPECT_EQ(eaten(), (std::vector<int32_t>{21}));

    // Closed and opened again: taken from the pool, a fresh choice.
    auto* first = &page;
    // The same object comes back from the pool, so the empty list is due to the reopening and not
    // to a new page.
    page.splitBack();
    EXPECT_EQ(&open(), first);
    EXPECT_TRUE(eaten().empty());
}

}  // namespace
}  // namespace fairytest
