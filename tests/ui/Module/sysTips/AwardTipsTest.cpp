// The award tips over fixture layouts: deferred showing, the icon and name of
// each award kind (icons 44 and 45 pair with kinds 3 and 4 differently in the
// single tip and in the list), closing, the list's merging, the item tip.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/ScopedTexts.h"
#include "tests/ui/Module/sysTips/support/TipsFixture.h"
#include "ui/Module/sysTips/tips/AwardList.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "core/common/Consts/ColorTxt.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"
#include "ui/Module/sysTips/tips/AwardTip2Asks.h"
#include "ui/Module/sysTips/tips/AwardTip3Asks.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/Module/sysTips/tips/AwardTip4.h"
#include "ui/common/uiComponents/BitmapEx.h"

using GameBase::LayerMgr::LayerMgr;
using common::Seams::ScopedProvider;
using common::Seams::Seam;
using Module::sysTips::tips::AwardHeroAsks;
using Module::sysTips::tips::AwardHeroRecord;
using Module::sysTips::tips::AwardItem;
using Module::sysTips::tips::AwardItemAsks;
using Module::sysTips::tips::AwardItemRecord;
using Module::sysTips::tips::AwardRecords;
using Module::sysTips::tips::AwardTip;
using Module::sysTips::tips::AwardTip3;
using Module::sysTips::tips::AwardTip2;
using Module::sysTips::tips::AwardTip2Asks;
using Module::sysTips::tips::AwardTip3Asks;
using Module::sysTips::tips::AwardTip4;

namespace {

// The two ids the fake tables below know. Any other id gets no record from them, so a test that
// expects a name, a star colour or a picture of an item or hero has to use these.
constexpr int32_t SWORD = 501;  // an item
constexpr int32_t KNIGHT = 7;   // a hero

// Every icon is a picture as wide as its number, so the filled image tells which was loaded.
const std::vector<int> kGoodsIcons = {42, 43, 44, 45, 52, 55, 70, 152, 241, 243};

// The item table: one sword, six of them owned.
struct Items : AwardItemAsks {
    std::optional<AwardItemRecord> item(int32_t id) override {
        if (id != SWORD) return std::nullopt;
        // The description holds a backslash followed by the letter n, two characters and no line
        // break. The list cell is expected to show them unchanged, the item tip to turn them into
        // a real break. The 3 is the star grade behind the expected name colour, StarColor(3).
        return AwardItemRecord{SWORD, "Sword", "Assets/icon/sword.png", "sharp\\nold", 3, KNIGHT};
    }
    // The six reach the item tip as "own: 6"; any other id counts as none owned.
    int32_t ownedCount(int32_t id) override { return id == SWORD ? 6 : 0; }
};

// The hero table: one knight, of the rank the test sets.
struct Heroes : AwardHeroAsks {
    // Keeps a reference to the caller's rank, not a copy, so a rank changed after SetUp shows in
    // the next lookup. The referred integer has to outlive this object.
    explicit Heroes(const int32_t& rank) : rank(rank) {}
    std::optional<AwardHeroRecord> hero(int32_t id) override {
        if (id != KNIGHT) return std::nullopt;
        // 88 names the head picture: SetUp writes Head/88.png 88 wide, so a hero's icon is
        // recognised by the width 88. The 4 leads to the expected StarColor(4).
        return AwardHeroRecord{"Knight", 88, 4, rank};
    }
    const int32_t& rank;
};

// Records the heroes opened.
struct HeroWindow : AwardTip3Asks {
    void openHeroInfo(int32_t heroId) override { opened.push_back(heroId); }
    std::vector<int32_t> opened;
};

// Records the answers to help requests.
struct GuildHelp : AwardTip2Asks {
    // Stored as answer first, account second: accepting for account 42 is kept as {1, 42},
    // rejecting as {0, 42}.
    void answerHelp(int32_t answer, int32_t account) override { answers.emplace_back(answer, account); }
    std::vector<std::pair<int32_t, int32_t>> answers;
};

// Puts pictures, layouts, texts and the two fake tables in place before a test first asks for a
// tip. A test then calls showTip() and idle(), after which the skin is built and can be read by
// child name. The tips are single instances that would carry their state into the next test, so
// TearDown resets all four.
class AwardTipsTest : public testui::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // A skip in the base set-up leaves only that function, so it has to be checked again here
        // before anything is written into the fixture. GoogleTest still runs TearDown after a
        // skip.
        if (IsSkipped()) return;
        // Kinds 3 and 4 have two sets of names: 301 and 302 for the single tip, 296 and 297 for
        // the list cell. The "l-" prefix shows which set was read, and 296 is gems while 297 is
        // gold, the other way round from 301 and 302.
        texts.emplace(std::initializer_list<std::pair<int32_t, std::string>>{
            {301, "gold"}, {302, "gems"}, {303, "honour"}, {304, "exp"}, {296, "l-gems"}, {297, "l-gold"},
            {1353, "own: "}});
        for (int icon : kGoodsIcons) bundle.write("Assets/GoodsIcon/" + std::to_string(icon) + ".png", pngOf(icon, 4));
        // Width 11 is shared with no goods icon and not with the head picture, so it identifies
        // the sword.
        bundle.write("Assets/icon/sword.png", pngOf(11, 4));
        bundle.write("Assets/ModelPic/Player/Head/88.png", pngOf(88, 4));
        Seam<AwardItemAsks>::provide(std::make_shared<Items>());
        Seam<AwardHeroAsks>::provide(std::make_shared<Heroes>(heroRank));
        // The single tip and the list cell get the same children, so what the tests see differ
        // between them comes from their code and not from the layouts.
        const std::string fields = label("_txt1", 0, 0, 200) + label("_txt2", 0, 40, 200) +
                                   label("_txt3", 0, 80, 200) + label("_txt4", 0, 120, 200);
        writeView(AwardTip::LAYOUT, fields + bitmap("_itemPic", 10, 160));
        writeView(AwardItem::LAYOUT, fields + bitmap("_itemPic", 10, 160));
        writeView(AwardTip3::LAYOUT, label("_txt1", 0, 0, 200) + bitmap("_btn", 0, 300) +
                                         "<component type='Sprite' name='_tab' x='0' y='40'/>");
        // The buttons are 80 wide and stand 100 apart (0 to 80, 100 to 180, 200 to 280), so none
        // covers another.
        writeView(AwardTip2::LAYOUT, label("_txt1", 0, 0, 200) + label("_txt2", 0, 40, 200) + button("_btn", 0) +
                                         button("_btn_2", 100) + button("_btn_3", 200));
        // The labels have an odd width on purpose of the centring check: an even stage width minus
        // an odd skin width cannot be halved without rounding.
        writeView(AwardTip4::LAYOUT, label("_N_label_itemname", 0, 0, 301) + label("_N_label_itemdes", 0, 40, 301) +
                                         label("_N_label_itemnum", 0, 80, 301) + bitmap("_N_bitmap_icon", 0, 120));
    }
    // The tips go first, while the seams, the texts and the base fixture they were built on are
    // still there. After a skipped SetUp the same calls run with no tip shown and no texts
    // installed.
    void TearDown() override {
        AwardTip::resetInstance();
        AwardTip3::resetInstance();
        AwardTip4::resetInstance();
        AwardTip2::resetInstance();
        Seam<AwardItemAsks>::withdraw();
        Seam<AwardHeroAsks>::withdraw();
        texts.reset();
        TipsFixture::TearDown();
    }

    // A missing child, or one that is no text field, gives "?", so the comparison fails with a
    // readable value. The skin itself is not checked: call this only once it is built.
    static std::string textOf(Module::sysTips::tips::AwardTip& tip, const char* name) {
        auto* field = dynamic_cast<engine::text::TextField*>(tip.skin()->getChildByName(name));
        return field ? field->text() : "?";
    }
    // Gives null for an unknown name, and the callers dereference the result at once. Use it for
    // labels the layouts in SetUp declare.
    static engine::text::TextField* field(const std::shared_ptr<engine::display::Sprite>& skin, const char* name) {
        return dynamic_cast<engine::text::TextField*>(skin->getChildByName(name));
    }
    // Width of the picture filled into the named bitmap, 0 for none.
    static double iconWidth(const std::shared_ptr<engine::display::Sprite>& skin, const char* name) {
        // Each link from child to texture may be absent, and a wrong child name ends in 0 as well.
        // An expected 0 therefore does not prove that the bitmap exists.
        auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(skin->getChildByName(name));
        return bitmap && bitmap->image() && bitmap->image()->texture() ? bitmap->image()->texture()->width() : 0;
    }
    // Makes a new entry on each call, so no two rows share one. The id passes through Int16, which
    // the 20000 of the long-list test still fits (limit 32767); the count stays a full int32_t,
    // which the range test needs.
    static std::shared_ptr<Socket::itemCmd::SCMD1299Info> award(int32_t kind, int32_t id, int32_t count) {
        auto entry = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        entry->a_type = Socket::Int8(kind);
        entry->b_cfg = Socket::Int16(id);
        entry->c_num = count;
        return entry;
    }

    // The style "TipButton" is only named here. A test that builds this layout has to register it
    // with buttonStyle() first.
    static std::string button(const std::string& name, double x) {
        return "<component type='Button' name='" + name + "' styleName='TipButton' x='" + std::to_string(x) +
               "' y='300' width='80' height='40' scaleX='1' scaleY='1' visible='true' enabled='true' size='16' text=''/>";
    }
    // Fetches the instance anew on each call because the two-line test resets it between cases; a
    // kept pointer would refer to the previous skin. Needs a built skin.
    common::uiComponents::Scale9Button* tip2Button(const char* name) {
        return dynamic_cast<common::uiComponents::Scale9Button*>(AwardTip2::getInstance().skin()->getChildByName(name));
    }

    int32_t heroRank = 0;
    // Optional so that the texts begin in SetUp, after the base is ready, and end in TearDown
    // before the base goes, instead of living as long as the fixture object.
    std::optional<testsupport::ScopedTexts> texts;
};

// One tip serves all cases without being closed, so each showTip() has to replace the name, colour
// and picture of the case before. The order matters at the end: kind 7 is expected to keep "exp"
// and picture 241, which belong to the last row of the table.
TEST_F(AwardTipsTest, SingleTipShowsEachKindWithItsIconAndName) {
    struct Case {
        int32_t type;
        int32_t cfg;
        double icon;
        std::string name;
        uint32_t color;
    };
    // Kinds 1 and 2 take name and colour from the fake tables, kinds 3 to 6 a text and plain
    // white. Here kind 3 pairs with picture 44 and kind 4 with 45; the list cell has them
    // reversed.
    const Case cases[] = {
        {1, SWORD, 11, "Sword", common::Consts::Color::StarColor(3)},
        {2, KNIGHT, 88, "Knight", common::Consts::Color::StarColor(4)},
        {3, 0, 44, "gold", 0xFFFFFF},
        {4, 0, 45, "gems", 0xFFFFFF},
        {5, 0, 43, "honour", 0xFFFFFF},
        {6, 0, 241, "exp", 0xFFFFFF},
    };
    auto& tip = AwardTip::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        tip.showTip(c.type, c.cfg, 3, "for you");
        ASSERT_TRUE(idle());
        ASSERT_NE(tip.skin(), nullptr);
        EXPECT_TRUE(tip.isOpen());
        EXPECT_EQ(textOf(tip, "_txt1"), "for you");
        // The single tip writes the multiplication sign before the count, whereas the list cell
        // writes the letter x.
        EXPECT_EQ(textOf(tip, "_txt3"), "\u00D73");
        EXPECT_EQ(textOf(tip, "_txt2"), c.name);
        EXPECT_EQ(field(tip.skin(), "_txt2")->color(), c.color);
        EXPECT_EQ(iconWidth(tip.skin(), "_itemPic"), c.icon);
    }
    // A kind outside the table keeps the previous name and icon and still opens.
    tip.showTip(7, 0, 1, "more");
    ASSERT_TRUE(idle());
    EXPECT_EQ(textOf(tip, "_txt2"), "exp");
    EXPECT_EQ(iconWidth(tip.skin(), "_itemPic"), 241);
    EXPECT_TRUE(tip.isOpen());
    // The dimming image lies under the layout's content.
    EXPECT_NE(dynamic_cast<engine::display::Image*>(tip.skin()->getChildAt(0)), nullptr);
}

TEST_F(AwardTipsTest, SingleTipAskedBeforeItsLayoutShowsOnceBuiltAndClosesOnAnEndedTouch) {
    auto& tip = AwardTip::getInstance();
    tip.showTip(1, SWORD, 3, "made");
    // Proves that the request really came before the layout; otherwise the deferred path would not
    // be tested.
    EXPECT_EQ(tip.skin(), nullptr);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tip.isOpen());
    EXPECT_EQ(textOf(tip, "_txt2"), "Sword");
    EXPECT_EQ(count("Assets/icon/sword.png"), 1);

    // Putting the finger down or moving it must leave the tip open; the lift is what closes it.
    touchOn(stage3DStage(), engine::events::TouchPhase::BEGAN);
    touchOn(stage3DStage(), engine::events::TouchPhase::MOVED);
    EXPECT_TRUE(tip.isOpen());
    touchOn(stage3DStage(), engine::events::TouchPhase::ENDED);
    EXPECT_FALSE(tip.isOpen());
    EXPECT_EQ(count("Assets/icon/sword.png"), 0);  // the icon's texture is given back
}

// Kind 0 differs from an unknown kind such as 7: the skin is built, yet the tip stays closed,
// while 7 opens with the old name and icon.
TEST_F(AwardTipsTest, SingleTipOfKindZeroShowsNothingOnceBuilt) {
    auto& tip = AwardTip::getInstance();
    tip.showTip(0, 0, 1, "nothing");
    ASSERT_TRUE(idle());
    ASSERT_NE(tip.skin(), nullptr);
    EXPECT_FALSE(tip.isOpen());
}

TEST_F(AwardTipsTest, ListMergesWhileOpenAndStartsAfreshAfterClosing) {
    auto& tip = AwardTip3::getInstance();
    tip.showTip({award(1, SWORD, 5)}, "first");  // before the layout
    // Both lists arrive before the skin exists, so merging cannot depend on it. The sword finds
    // its earlier row and becomes 5 + 2 = 7. The two kind 3 entries find no row from an earlier
    // list and are appended as 1 and 4, not joined to 5. The caption stays that of the list that
    // began the tip.
    tip.showTip({award(1, SWORD, 2), award(3, 0, 1), award(3, 0, 4)}, "second");
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tip.isOpen());
    EXPECT_EQ(tip.caption(), "first");
    ASSERT_EQ(tip.list().size(), 3u);  // equal entries new in one list stay apart
    EXPECT_EQ(tip.list()[0]->c_num, 7);
    EXPECT_EQ(tip.list()[1]->c_num, 1);
    EXPECT_EQ(tip.list()[2]->c_num, 4);
    EXPECT_EQ(field(tip.skin(), "_txt1")->text(), "first");

    // Lifted outside the close button after touching it: still closes.
    touchOn(tip.skin()->getChildByName("_btn"), engine::events::TouchPhase::ENDED);
    EXPECT_FALSE(tip.isOpen());
    EXPECT_TRUE(tip.list().empty());
    // Closing emptied the list, so the sword counts 2 again and not 9, and the new caption is
    // taken.
    tip.showTip({award(1, SWORD, 2)}, "again");
    EXPECT_EQ(tip.caption(), "again");
    ASSERT_EQ(tip.list().size(), 1u);
    EXPECT_EQ(tip.list()[0]->c_num, 2);
}

TEST_F(AwardTipsTest, MergedCountsStayWithinTheCountsRange) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    // Sums beyond the range stop at its end: MAX + 1 stays MAX and MIN - 1 stays MIN, with no wrap
    // to the other sign. MAX + MIN is within the range and has to come out exactly, as -1.
    const std::array<int32_t, 3> cases[] = {{3, 4, 7}, {MAX, 1, MAX}, {MAX, MAX, MAX}, {MIN, -1, MIN}, {MAX, MIN, -1}};
    for (const auto& [first, second, merged] : cases) {
        // Without a new instance the counts of the case before would be merged into this one, as
        // the tip is never closed here.
        AwardTip3::resetInstance();
        auto& tip = AwardTip3::getInstance();
        tip.showTip({award(1, SWORD, first)}, "merged");
        tip.showTip({award(1, SWORD, second)}, "merged");
        ASSERT_EQ(tip.list().size(), 1u);
        EXPECT_EQ(tip.list()[0]->c_num, merged) << first << " + " << second;
    }
}

// A later award adds to every listed row of its kind, also to the twins one list brought;
// long lists merge by kind in one pass (a fuzzed 1298 once spent seconds here).
TEST_F(AwardTipsTest, LongListsMergeIntoEveryRowOfTheirKind) {
    auto& tip = AwardTip3::getInstance();
    std::vector<AwardTip3::Award> first;
    // Row numbers follow from this order: cfg n stands at index n - 1, so cfg 7 is at 6, and its
    // twin, added last, at 20000.
    for (int32_t cfg = 1; cfg <= 20000; ++cfg) first.push_back(award(3, cfg, 1));
    first.push_back(award(3, 7, 5));  // a twin, kept apart
    tip.showTip(first, "long");
    std::vector<AwardTip3::Award> second;
    // Each later entry adds 2 to its rows: 1 + 2 = 3, and 5 + 2 = 7 for the twin. Comparing all
    // 20001 entries with all 20001 rows would take about 400 million steps, which a lookup by kind
    // avoids.
    for (int32_t cfg = 20000; cfg >= 1; --cfg) second.push_back(award(3, cfg, 2));
    second.push_back(award(1, SWORD, 9));
    tip.showTip(second, "long");
    ASSERT_EQ(tip.list().size(), 20002u);
    EXPECT_EQ(tip.list()[0]->c_num, 3);
    EXPECT_EQ(tip.list()[6]->c_num, 3);       // cfg 7
    EXPECT_EQ(tip.list()[20000]->c_num, 7);   // its twin, merged too
    EXPECT_EQ(tip.list()[20001]->c_num, 9);   // new in the second list
    // Whatever the merge uses to find rows must go with the instance: cfg 7 comes back with 1, not
    // added to an old row.
    AwardTip3::resetInstance();
    auto& again = AwardTip3::getInstance();
    again.showTip({award(3, 7, 1)}, "after");
    ASSERT_EQ(again.list().size(), 1u);
    EXPECT_EQ(again.list()[0]->c_num, 1);
}

TEST_F(AwardTipsTest, ListCellShowsEachKindWithItsIconAndName) {
    struct Case {
        int32_t kind;
        int32_t cfg;
        double icon;
        std::string name;
        uint32_t color;
        std::string count;
    };
    // The last column is what _txt3 shows. For an item that is the description, unchanged, and the
    // count moves to _txt4; the other kinds have the count in _txt3.
    const Case cases[] = {
        {1, SWORD, 11, "Sword", common::Consts::Color::StarColor(3), "sharp\\nold"},
        {2, KNIGHT, 88, "Knight", common::Consts::Color::StarColor(4), "x9"},
        {3, 0, 45, "l-gold", 0xFFFFFF, "x9"},
        {4, 0, 44, "l-gems", 0xFFFFFF, "x9"},
        {14, 0, 42, "木材", 0x00FF00, "x9"},
        {16, 0, 70, "跨服竞技积分", 0xEB6100, "x9"},
        {17, 0, 0, "", 0xFFFFFF, "x9"},  // outside the table: the count alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto cell = std::make_shared<AwardItem>(award(c.kind, c.cfg, 9));
        ASSERT_TRUE(idle());
        ASSERT_NE(cell->skin(), nullptr);
        EXPECT_EQ(field(cell->skin(), "_txt2")->text(), c.name);
        // The row without a name has no meaningful colour; its white only fills the column.
        if (!c.name.empty()) {
            EXPECT_EQ(field(cell->skin(), "_txt2")->color(), c.color);
        }
        EXPECT_EQ(field(cell->skin(), "_txt3")->text(), c.count);
        EXPECT_EQ(iconWidth(cell->skin(), "_itemPic"), c.icon);
    }
    auto item = std::make_shared<AwardItem>(award(1, SWORD, 9));
    ASSERT_TRUE(idle());
    EXPECT_EQ(field(item->skin(), "_txt4")->text(), "x9");
}

TEST_F(AwardTipsTest, HeroCellTapOpensTheHeroAndClosesTheList) {
    auto window = std::make_shared<HeroWindow>();
    // Provided for this test alone. The test keeps its own pointer to the window and so can read
    // what was opened.
    ScopedProvider<AwardTip3Asks> provided(window);
    const auto& opened = window->opened;
    auto& tip = AwardTip3::getInstance();
    tip.showTip({award(2, KNIGHT, 1)}, "heroes");
    ASSERT_TRUE(idle());
    // The cells are made on their own and not taken from the list. The hero cell still closes it,
    // so it reaches the list through the shared instance.
    auto cell = std::make_shared<AwardItem>(award(1, SWORD, 1));
    auto hero = std::make_shared<AwardItem>(award(2, KNIGHT, 1));
    ASSERT_TRUE(idle());
    // A tap on an item's picture does nothing, which shows that the reaction belongs to kind 2.
    touchOn(cell->skin()->getChildByName("_itemPic"), engine::events::TouchPhase::ENDED);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(tip.isOpen());
    touchOn(hero->skin()->getChildByName("_itemPic"), engine::events::TouchPhase::ENDED);
    EXPECT_EQ(opened, std::vector<int32_t>{KNIGHT});
    EXPECT_FALSE(tip.isOpen());
}

TEST_F(AwardTipsTest, ItemTipShowsTheItemCentredAndClosesWithItsMask) {
    auto& tip = AwardTip4::getInstance();
    // showTip() takes no argument here, so the record has to be set before it is called.
    tip.itemCfg = AwardRecords::findItem(SWORD);
    tip.showTip();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(tip.isOpen());
    EXPECT_EQ(field(tip.skin(), "_N_label_itemname")->text(), "Sword");
    EXPECT_EQ(field(tip.skin(), "_N_label_itemdes")->text(), "sharp\nold");
    EXPECT_EQ(field(tip.skin(), "_N_label_itemnum")->text(), "own: 6");
    EXPECT_EQ(iconWidth(tip.skin(), "_N_bitmap_icon"), 11);
    // The stage is 320 x 480.
    EXPECT_EQ(tip.skin()->x(), static_cast<int32_t>(320 - tip.skin()->width()) >> 1);
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 2);  // the mask below the skin
    tip.onTouchHandler();
    EXPECT_FALSE(tip.isOpen());
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
    // Closing a closed tip again has to be harmless.
    tip.onTouchHandler();
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
}

TEST_F(AwardTipsTest, TheTwoLineTipConfirmsOrAnswersAHelpRequestOnce) {
    // Has to come before the first showTip(), since the layout's buttons look for this style when
    // they are built.
    buttonStyle("TipButton");
    struct Case {
        const char* name;
        bool special;
        int32_t account;
        const char* press;
        std::vector<std::pair<int32_t, int32_t>> answers;
        bool staysOpen;
    };
    // An account of 0 means there is nobody to answer: the press sends nothing and leaves the tip
    // open. The plain tip closes on its one button without an answer.
    const std::vector<Case> cases = {
        {"plain confirm", false, 0, "_btn", {}, false},
        {"accept", true, 42, "_btn_2", {{1, 42}}, false},
        {"reject", true, 42, "_btn_3", {{0, 42}}, false},
        {"accept without account", true, 0, "_btn_2", {}, true},
        {"reject without account", true, 0, "_btn_3", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto guild = std::make_shared<GuildHelp>();
        // A new recorder for each case, so the comparison below also catches an answer given
        // twice.
        ScopedProvider<AwardTip2Asks> provided(guild);
        const auto& answers = guild->answers;
        auto& tip = AwardTip2::getInstance();
        tip.showTip("line one", "line two", c.special, c.account);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(tip.isOpen());
        EXPECT_EQ(tip2Button("_btn")->visible(), !c.special);
        EXPECT_EQ(tip2Button("_btn_2")->visible(), c.special);
        EXPECT_EQ(tip2Button("_btn_3")->visible(), c.special);
        EXPECT_EQ(tip.line(0)->fontName(), c.special ? "Verdana" : "QV_Font");
        touchOn(tip2Button(c.press), engine::events::TouchPhase::BEGAN);
        touchOn(tip2Button(c.press), engine::events::TouchPhase::ENDED);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(tip.isOpen(), c.staysOpen);
        // Two cases leave the tip open; the next one has to start from a closed, freshly built
        // tip.
        AwardTip2::resetInstance();
    }
}

TEST_F(AwardTipsTest, WithoutTheFeaturesAwardsHaveNoRecordsAndAHeroTapOnlyClosesTheList) {
    // With nobody providing the tables, lookups fall back to no record, 0 and an empty text. The
    // hero window is not provided either, so the tap has nothing to open but must still close the
    // list.
    Seam<AwardItemAsks>::withdraw();
    Seam<AwardHeroAsks>::withdraw();
    EXPECT_FALSE(AwardRecords::findItem(SWORD));
    EXPECT_FALSE(AwardRecords::findHero(KNIGHT));
    EXPECT_EQ(AwardRecords::owned(SWORD), 0);
    EXPECT_EQ(AwardRecords::attribute("att", 5), "");
    auto& tip = AwardTip3::getInstance();
    tip.showTip({award(2, KNIGHT, 1)}, "heroes");
    ASSERT_TRUE(idle());
    auto hero = std::make_shared<AwardItem>(award(2, KNIGHT, 1));
    ASSERT_TRUE(idle());
    touchOn(hero->skin()->getChildByName("_itemPic"), engine::events::TouchPhase::ENDED);
    EXPECT_FALSE(tip.isOpen());
}

}  // namespace
