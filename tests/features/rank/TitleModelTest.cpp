// The titles' model: the table, the queries of the main screen, chat and the
// pop-up, as tables of cases over one fixture table.
#include <gtest/gtest.h>

#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/vo/TitleInfoVo.h"
#include "features/social/GameBase/chat/view/ChatTitleAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/features/rank/RankEnv.h"

VELMORA_FEATURE_MODULE_DECLARATION(rank)

using namespace ranktest;
using Module::title::manager::TitleMgr;
using Strings = std::vector<std::string>;

namespace {

class TitleModel : public RankEnv {
protected:
    TitleMgr& mgr() { return *TitleMgr::getInstance(); }
    // Packs each holder into one number, so place 4 of type 2 reads 402. A missing result and an
    // empty one both give an empty vector; tests that must tell them apart look at the optional
    // itself.
    static std::vector<int32_t> placesOf(const std::optional<std::vector<TitleMgr::Holder>>& rows) {
        std::vector<int32_t> out;
        if (rows)
            for (const auto& r : *rows) out.push_back(r->b_rank->value * 100 + r->a_titleType->value);
        return out;
    }
};

TEST_F(TitleModel, TableIsKeyedByTypeAndIdWithLaterRowsWinning) {
    auto row = mgr().getTitleBuyTypeAndId(1, 2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleName, "Mightiest");
    EXPECT_EQ(row->uid(), "1_2");
    EXPECT_EQ(row->attrValue, 40);
    // Type comes before id in the key: (2, 1) is a different entry from (1, 2).
    EXPECT_FALSE(mgr().getTitleBuyTypeAndId(2, 1) == nullptr);
    EXPECT_EQ(mgr().getTitleBuyTypeAndId(1, 9), nullptr);
    EXPECT_EQ(mgr().titleDic.size(), 5u);
}

TEST_F(TitleModel, OwnTitlesKeepTheSeparatorOfTheStoredList) {
    // Until a 4800 reply is stored, both queries give an empty list.
    EXPECT_TRUE(mgr().getMyTitle().empty());
    EXPECT_TRUE(mgr().getMyAttrs().empty());
    struct Case {
        std::vector<Own> own;
        Strings titles;
    };
    // The bytes C2 B7 are the UTF-8 middle dot, which with a space forms the separator. It follows
    // each shown title except the last one stored, so {1, 2}, {3, 9} gives "Mightiest" with it and
    // "Rich" without.
    const Case cases[] = {
        {{{1, 2}, {3, 9}}, {"Mightiest\xC2\xB7 ", "Rich"}},
        // The last stored title has no row: the shown last keeps its separator.
        {{{1, 2}, {3, 77}}, {"Mightiest\xC2\xB7 "}},
        {{{9, 9}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        mgr().scmd4800 = ownTitles(c.own);
        EXPECT_EQ(textsOf(mgr().getMyTitle()), c.titles) << c.own.size();
    }
}

TEST_F(TitleModel, AttributesSortTheStoredTitlesByType) {
    // The types 3, 1, 2, 3 sort to 1, 2, 3, 3. Title 77 has no row and adds no attribute, so three
    // texts remain.
    mgr().scmd4800 = ownTitles({{3, 9}, {1, 2}, {2, 1}, {3, 77}});
    EXPECT_EQ(textsOf(mgr().getMyAttrs()), (Strings{"Attack+40", "Defence+12", "HP+200"}));
    // The sort stays: the own titles now follow the types too.
    EXPECT_EQ(textsOf(mgr().getMyTitle()), (Strings{"Mightiest\xC2\xB7 ", "Brave\xC2\xB7 ", "Rich\xC2\xB7 "}));
}

TEST_F(TitleModel, HoldersByPlace) {
    EXPECT_FALSE(mgr().getShowItemInfos());
    EXPECT_FALSE(mgr().getTourToTenTitleByType(2));
    mgr().scmd4803 = holders({});
    EXPECT_FALSE(mgr().getShowItemInfos());
    // The places 0, 5, 10 and 11 lie just around the two ranges asked for: 1 to 4 for the shown
    // items, 4 to 10 for a type's further holders. Place 4 belongs to both, so type 2 has 402 in
    // either result.
    mgr().scmd4803 = holders({{1, 0, 2, 1, "Zero"},
                              {1, 1, 2, 1, "One"},
                              {2, 4, 1, 2, "Four"},
                              {2, 5, 1, 3, "Five"},
                              {2, 10, 1, 4, "Ten"},
                              {2, 11, 1, 5, "Eleven"},
                              {1, 4, 2, 6, "OtherFour"},
                              {2, 3, 1, 7, "Three"}});
    // Place * 100 + type, in list order.
    EXPECT_EQ(placesOf(mgr().getShowItemInfos()), (std::vector<int32_t>{101, 402, 401, 302}));
    EXPECT_EQ(placesOf(mgr().getTourToTenTitleByType(2)), (std::vector<int32_t>{402, 502, 1002}));
    EXPECT_EQ(placesOf(mgr().getTourToTenTitleByType(3)), (std::vector<int32_t>{}));
}

TEST_F(TitleModel, PlayerAndGuildTitles) {
    EXPECT_TRUE(mgr().getPlayerTitleById(PLAYER).empty());
    EXPECT_TRUE(mgr().getPlayerTitleByFamilyId(GUILD).empty());
    // A player shows one title per type, the first in list order that has a row: 77 is passed
    // over, 9 is taken, 8 comes too late. Type 4 is left out of a player's titles and is what the
    // guild query reads. Unlike the own titles, the last one here keeps its separator too.
    mgr().scmd4803 = holders({{3, 1, 77, PLAYER, "Ann"},  // no row: not the type's first shown
                              {3, 2, 9, PLAYER, "Ann"},
                              {1, 1, 2, PLAYER, "Ann"},
                              {3, 3, 8, PLAYER, "Ann"},
                              {4, 1, 1, PLAYER, "Ann"},
                              {4, 1, 1, GUILD, "Clan"},
                              {2, 4, 1, 99, "Bo"}});
    struct Case {
        int32_t id;
        bool guild;
        Strings titles;
    };
    const Case cases[] = {
        {PLAYER, false, {"Rich\xC2\xB7 ", "Mightiest\xC2\xB7 "}},
        {99, false, {"Brave\xC2\xB7 "}},
        {GUILD, false, {}},
        {GUILD, true, {"Clan\xC2\xB7 "}},
        {99, true, {}},
    };
    for (const auto& c : cases) {
        auto runs = c.guild ? mgr().getPlayerTitleByFamilyId(c.id) : mgr().getPlayerTitleById(c.id);
        EXPECT_EQ(textsOf(runs), c.titles) << c.id << " " << c.guild;
    }
    // The chat rows ask the rank module for the same titles.
    const auto saved = GameBase::Main::controller::MainHooks::table();
    velmora::features::install_rank();
    GameBase::Main::controller::MainHooks::table() = saved;
    auto& chat = common::Seams::Seam<GameBase::chat::view::ChatTitleAsks>::ask();
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(c.guild ? chat.familyTitles(c.id) : chat.playerTitles(c.id)), c.titles) << c.id;
}

}  // namespace
