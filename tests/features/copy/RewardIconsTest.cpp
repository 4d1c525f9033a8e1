// Reward icon rows: the grid of heroes then items, icon reuse, and what one icon
// draws from its table record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIconAsks.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/copy/GameBase/MinorFight/view/ui/MercIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/MercIconBar.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "tests/features/copy/support/Find.h"
#include "tests/features/copy/support/ResultEnv.h"
#include "tests/support/LogLines.h"

using namespace copytest;
using GameBase::MinorFight::view::ui::GoodsIcon;
using GameBase::MinorFight::view::ui::IconBar;
using GameBase::MinorFight::view::ui::MercIcon;
using GameBase::MinorFight::view::ui::MercIconBar;
using runtime::Value;

namespace {

// Each entry has the same id and num. A count of 0 gives an empty array and not null, a difference
// the tests below depend on.
Value entries(int32_t id, int count, int32_t num = 1) {
    runtime::Array list;
    for (int i = 0; i < count; ++i) list.push_back(Value::object({{"id", Value(id)}, {"num", Value(num)}}));
    return Value::array(std::move(list));
}

// Entries numbered 1, 2, ... in their count, to tell which ones were shown.
Value numbered(int32_t id, int count) {
    runtime::Array list;
    for (int i = 0; i < count; ++i) list.push_back(Value::object({{"id", Value(id)}, {"num", Value(i + 1)}}));
    return Value::array(std::move(list));
}

class RewardIcons : public ResultEnv {};

// Cells are 98 apart and four make a row, so position 2 is at x 196, position 4 starts the second
// row at y 98 and position 8 the third at y 196. Three heroes fill positions 0 to 2, and the first
// item ends their row instead of opening a new one.
TEST_F(RewardIcons, GridPutsHeroesFirstFourALine) {
    auto bar = std::make_shared<IconBar>();
    bar->showIcons(entries(KNIGHT, 3), entries(SWORD, 6));
    ASSERT_EQ(bar->icons().size(), 9u);
    struct Cell {
        size_t position;
        bool hero;
        double x, y;
    };
    for (const auto& cell : {Cell{0, true, 0, 0}, Cell{2, true, 196, 0}, Cell{3, false, 294, 0}, Cell{4, false, 0, 98},
                             Cell{8, false, 0, 196}}) {
        const auto& icon = bar->icons()[cell.position];
        SCOPED_TRACE(cell.position);
        EXPECT_EQ(dynamic_cast<MercIcon*>(icon.get()) != nullptr, cell.hero);
        EXPECT_EQ(icon->x(), cell.x);
        EXPECT_EQ(icon->y(), cell.y);
        EXPECT_EQ(icon->parent(), bar.get());
    }
    // An item where a hero stood takes the place of the hero icon.
    bar->showIcons(entries(KNIGHT, 1), entries(SWORD, 2));
    // Position 1 held a hero in the first call, so the icon there has to change its type. One hero
    // and two items also leave 3 children of the earlier 9.
    EXPECT_NE(dynamic_cast<GoodsIcon*>(bar->icons()[1].get()), nullptr);
    EXPECT_EQ(bar->numChildren(), 3);
    bar->dispose();
}

TEST_F(RewardIcons, ShorterListsDetachIconsAndKeepThemForLater) {
    auto bar = std::make_shared<IconBar>();
    bar->showIcons(entries(KNIGHT, 5), entries(SWORD, 0));
    // This copy of the pointer lets the test check later that the very same icon comes back, not
    // just an equal one.
    auto third = bar->icons()[2];
    bar->showIcons(entries(KNIGHT, 2), entries(SWORD, 0));
    // The icon list does not shrink with the rewards: all five stay in it, and the three that are
    // not needed merely lose their parent.
    ASSERT_EQ(bar->icons().size(), 5u);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(bar->icons()[i]->parent(), nullptr) << i;
    EXPECT_EQ(bar->numChildren(), 2);
    // Null for either list changes nothing; empty lists detach every icon.
    bar->showIcons(Value::null(), entries(SWORD, 4));
    EXPECT_EQ(bar->numChildren(), 2);
    bar->showIcons(entries(KNIGHT, 0), entries(SWORD, 0));
    EXPECT_EQ(bar->numChildren(), 0);
    // Three heroes need position 2 again, which was detached twice over by the shorter lists. The
    // icon kept there is attached once more and no new one is made.
    bar->showIcons(entries(KNIGHT, 3), entries(SWORD, 0));
    EXPECT_EQ(bar->icons()[2], third);
    EXPECT_EQ(third->parent(), bar.get());
    bar->dispose();

    auto line = std::make_shared<MercIconBar>();
    line->showMercs(entries(MAGE, 3));
    line->showMercs(entries(MAGE, 1));
    ASSERT_EQ(line->icons().size(), 3u);
    EXPECT_EQ(line->numChildren(), 1);
    // The hero line spaces its icons by 100, not by the grid's 98, so the second one is at x 100.
    // It was detached by the one-hero call and has to be attached again.
    line->showMercs(entries(MAGE, 2));
    EXPECT_EQ(line->icons()[1]->x(), 100);
    EXPECT_EQ(line->icons()[1]->parent(), line.get());
    line->dispose();
}

TEST_F(RewardIcons, LongListsShowTheFirstIconsAndLogTheRestOnce) {
    std::vector<std::string> log;
    testsupport::logLinesTo(log);
    constexpr int cap = static_cast<int>(IconBar::MAX_ICONS);
    struct Case {
        int heroes, goods;
        int heroesShown, goodsShown;
    };
    // The first case fills the bar exactly to the cap and so must not be reported as cut. Heroes
    // take their places first: 150 of them leave cap - 150 for items, and cap + 50 of them leave
    // none, so the 10 items vanish along with 50 heroes.
    for (const Case& c : {Case{cap - 80, 80, cap - 80, 80}, Case{150, 3000, 150, cap - 150}, Case{0, 5000, 0, cap},
                          Case{cap + 50, 10, cap, 0}}) {
        SCOPED_TRACE(std::to_string(c.heroes) + " heroes, " + std::to_string(c.goods) + " items");
        log.clear();
        auto bar = std::make_shared<IconBar>();
        bar->showIcons(numbered(KNIGHT, c.heroes), numbered(SWORD, c.goods));
        const int shown = c.heroesShown + c.goodsShown;
        ASSERT_EQ(bar->icons().size(), static_cast<size_t>(shown));
        EXPECT_EQ(bar->numChildren(), shown);
        for (int i = 0; i < shown; ++i) {
            const auto* hero = dynamic_cast<MercIcon*>(bar->icons()[i].get());
            const auto* item = dynamic_cast<GoodsIcon*>(bar->icons()[i].get());
            ASSERT_EQ(hero != nullptr, i < c.heroesShown) << i;
            const Value& entry = hero ? hero->merc() : item->goodsInfo();
            // Heroes and items are each numbered from 1, so the count restarts where the items
            // begin. With 150 heroes, position 150 must show the item numbered 150 - 150 + 1 = 1.
            // This shows that the cut takes the end of a list and keeps the order.
            EXPECT_EQ(entry.get("num").toInt(), hero ? i + 1 : i - c.heroesShown + 1) << i;
        }
        const auto& last = bar->icons().back();
        // The division is done on whole numbers before the cast, which gives the row of the last
        // icon: 9 icons would give 8 / 4 = row 2. Casting first would yield a fraction of a row.
        EXPECT_EQ(last->y(), static_cast<double>((shown - 1) / 4) * IconBar::ICON_SIZE);
        const auto dropped = std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("[IconBar]") != std::string::npos;
        });
        const bool cut = shown < c.heroes + c.goods;
        EXPECT_EQ(dropped, cut ? 1 : 0);
        if (cut) {
            // The log line names the number of rewards given, not the number shown or dropped: 150
            // heroes and 3000 items are reported as 3150.
            const std::string given = std::to_string(c.heroes + c.goods);
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
                return line.find("[IconBar] " + given + " rewards") != std::string::npos;
            }));
        }
        bar->dispose();
    }
}

TEST_F(RewardIcons, IconsDrawTheirRecords) {
    auto row = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
    row->a_cfgId = Socket::Int16(MAGE);
    row->b_num = 2;
    auto bar = std::make_shared<IconBar>();
    // Position 0 is a mage from a message record, 1 a knight from a plain object, 2 a sword with
    // num 0 and 3 a sword with num 3. The at(0) takes the single entry out of its list.
    bar->showIcons(Value::array({Value(row), entries(KNIGHT, 1).at(0)}),
                   Value::array({entries(SWORD, 1, 0).at(0), entries(SWORD, 1, 3).at(0)}));
    // The layouts arrive through the event loop, and the named parts looked up below can be found
    // only once each icon has its skin.
    ASSERT_TRUE(until([&] {
        for (const auto& icon : bar->icons())
            if (!static_cast<GameBase::WindowMgr::view::BaseView*>(icon.get())->skin()) return false;
        return true;
    }));
    auto text = [&](size_t i, const char* name) {
        auto* field = findNamed<engine::text::TextField>(bar->icons()[i].get(), name);
        return field ? field->text() : std::string("<none>");
    };
    auto visible = [&](size_t i, const char* name) {
        auto* part = findNamed(bar->icons()[i].get(), name);
        return part && part->visible();
    };
    // A result row is read as {a_cfgId, b_num}.
    EXPECT_EQ(static_cast<MercIcon*>(bar->icons()[0].get())->merc().get("id").toInt(), MAGE);
    EXPECT_EQ(text(0, "_N_label_costnumber"), "6");
    EXPECT_TRUE(visible(0, "_N_canvas_jingying"));
    EXPECT_EQ(text(1, "_N_label_costnumber"), "4");
    EXPECT_FALSE(visible(1, "_N_canvas_jingying"));
    // A num of 0 leaves the label blank and its dark backing hidden, while 3 is written as "X3"
    // with the backing shown.
    EXPECT_EQ(text(2, "_N_label_number"), "");
    EXPECT_FALSE(visible(2, "_N_canvas_black"));
    EXPECT_EQ(text(3, "_N_label_number"), "X3");
    EXPECT_TRUE(visible(3, "_N_canvas_black"));

    int32_t compared = 0;
    // Writes the asked id straight into the test's local variable. That variable is declared
    // before the provider and so outlives it.
    struct Comparison : GameBase::MinorFight::view::ui::GoodsIconAsks {
        explicit Comparison(int32_t& target) : target(target) {}
        void compareTarget(int32_t id) override { target = id; }
        int32_t& target;
    };
    ::common::Seams::ScopedProvider<GameBase::MinorFight::view::ui::GoodsIconAsks> comparison(
        std::make_shared<Comparison>(compared));
    tap(findNamed(bar->icons()[3].get(), GoodsIcon::SKIN_NAME));
    EXPECT_EQ(compared, SWORD);
    EXPECT_EQ(events, std::vector<std::string>{GoodsIcon::SHOW_COMPARE});
    bar->dispose();
}

}  // namespace
