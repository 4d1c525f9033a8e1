/*
 * Pins the style and colour lookups, the shared helpers with their menu-tip flags, and the text
 * field that adapts its size to its font. The lookups are pure tables, tested through known keys
 * and through keys that must reach a fallback. The menu-tip flags are static state announced
 * through GameDispatcher, so that test listens first and clears the dispatcher at the end. The
 * text field test runs on an engine fixture and follows one remembered size through several font
 * changes.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "services/common/Consts/TextFieldC.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/display/support/EngineFixture.h"

using common::Consts::Color;
using common::Consts::Global;

TEST(Consts, GradeTablesFollowBothNumberingsAndFallBackForOthers) {
    // grade, colour, head, rank, fight, tab
    const std::tuple<int, uint32_t, const char*, const char*, const char*, const char*> rows[] = {
        {0, 0xeb6100, "Canvas62", "Canvas73", "Canvas62", "Canvas69"},
        {5, 0xeb6100, "Canvas62", "Canvas73", "Canvas62", "Canvas69"},
        {6, 0xff0000, "Canvas102", "Canvas103", "Canvas102", "Canvas7"},
        {22, 0x00ff00, "Canvas59", "Canvas70", "Canvas1", "Canvas66"},
        {26, 0xff0000, "Canvas102", "Canvas103", "Canvas1", "Canvas7"},
        {7, 0xffffff, "Canvas2", "Canvas47", "Canvas1", "Canvas7"},
        {20, 0xffffff, "Canvas2", "Canvas47", "Canvas1", "Canvas7"},
        {-1, 0xffffff, "Canvas2", "Canvas47", "Canvas1", "Canvas7"},
    };
    // The same grade goes through all five lookups, because their fallbacks differ: grade 22 has
    // its own head, rank and tab styles but already gets the fallback Canvas1 for fight.
    for (const auto& [grade, color, head, rank, fight, tab] : rows) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(Color::StarColor(grade), color);
        EXPECT_EQ(Color::StarHeadTab(grade), head);
        EXPECT_EQ(Color::StarRankTab(grade), rank);
        EXPECT_EQ(Color::StarFightTab(grade), fight);
        EXPECT_EQ(Color::StarTab(grade), tab);
    }
    // The text form keeps leading zeros, so the result has six digits after 0x.
    EXPECT_EQ(Color::StarColorStr(3), "0x00ffff");
    EXPECT_EQ(Color::StarColorStr(0), "0xeb6100");
}

TEST(Consts, StylesByLevelAndKind) {
    EXPECT_EQ(Color::getAdvanUp(2), "Canvas110");
    EXPECT_EQ(Color::getAdvanUp(9), "Canvas124");
    EXPECT_EQ(Color::getAdvanDown(9), "Canvas125");
    // Levels 1 and 10 lie just outside the styled ones and share the fallback Canvas0.
    EXPECT_EQ(Color::getAdvanUp(1), "Canvas0");
    EXPECT_EQ(Color::getAdvanDown(10), "Canvas0");
    EXPECT_EQ(Color::rankStytle(2), "Canvas105");
    EXPECT_EQ(Color::rankStytle(3), "Canvas81");
    EXPECT_EQ(Color::attStyle(2), "Canvas26");
    EXPECT_EQ(Color::attStyle(9), "Canvas27");
    EXPECT_EQ(Color::VipColor(3), 0xff00ffu);
    EXPECT_EQ(Color::VipColor(4), 0xeb6100u);
    EXPECT_EQ(Color::VipColor(-1), 0xeb6100u);
}

TEST(Consts, GlobalHelpers) {
    EXPECT_TRUE(Global::career2type(0).isNull());
    EXPECT_TRUE(Global::career2type(6).isNull());
    EXPECT_EQ(Global::career2type(2).get("type3").toInt(), 11);
    // Careers 1, 3, 4 and 5 do return an object, only without a type3 entry; careers 0 and 6
    // return null as a whole.
    for (int career : {1, 3, 4, 5}) EXPECT_TRUE(Global::career2type(career).get("type3").isUndefined());
    EXPECT_EQ(*Global::CAREER_ICON()[11], "Canvas19");
    EXPECT_FALSE(Global::CAREER_ICON()[0].has_value());

    // Progress is rounded to two decimals, with 0.005 going up to 0.01, and held between 0 and 1.
    EXPECT_DOUBLE_EQ(Global::getLoadProgress(0.123), 0.12);
    EXPECT_DOUBLE_EQ(Global::getLoadProgress(0.005), 0.01);
    EXPECT_DOUBLE_EQ(Global::getLoadProgress(1.7), 1);
    EXPECT_DOUBLE_EQ(Global::getLoadProgress(-0.2), 0);
    // Only the quotation marks go; the space before the empty pair stays.
    EXPECT_EQ(Global::delQuotationMarks("say \"hi\" \"\""), "say hi ");
    // Comparing addresses shows that repeated calls hand out one shared object.
    EXPECT_EQ(&Global::date(), &Global::date());
}

TEST(Consts, MenuTipFlagsAnnounceWhetherEitherIsSet) {
    std::vector<bool> shown;
    common::Events::GameDispatcher::addNotify(
        Global::NEW_TIP_STATUS_CHANGE,
        runtime::Listener([&](common::Events::ParamEvent* e) { shown.push_back(e->param.get("show").toBoolean()); }));
    // The payload is the OR of both flags: the second call clears one while the other is still
    // set, so it announces true, and only the third announces false.
    Global::setShowMenuTipSys(true);
    Global::setShowMenuTipZh(false);
    Global::setShowMenuTipSys(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    // The listener captures a local vector by reference, so it must not outlive this test.
    common::Events::GameDispatcher::dispose();
}

class TextFieldCTest : public testdisplay::EngineFixture {};

TEST_F(TextFieldCTest, SystemFontShrinksTheRememberedSizeAndOthersRestoreIt) {
    startEngine();
    common::Consts::TextFieldC field(100, 20, "x", Global::NORMAL_FONT, 20);
    EXPECT_EQ(field.oriFontSize, 20);
    // The special font takes 4 off the remembered size, 20 to 16 and later 30 to 26. Going back
    // restores the remembered size and does not add 4.
    field.setFontName(Global::SPECIAL_FONT);
    EXPECT_EQ(field.fontSize(), 16);
    field.setFontName(Global::NORMAL_FONT);
    EXPECT_EQ(field.fontSize(), 20);
    field.setFontSize(30);
    field.setFontName(Global::SPECIAL_FONT);
    EXPECT_EQ(field.fontSize(), 26);

    common::Consts::TextFieldC small(100, 20, "x", Global::SPECIAL_FONT, 5);
    // The plain subtraction would give 1 here; very small sizes end at 2, while the remembered
    // size stays 5.
    EXPECT_EQ(small.fontSize(), 2);
    EXPECT_EQ(small.oriFontSize, 5);
}
