// The style sheet read from the fixture sheet: defaults, the flag and number
// rules, forward references, one name space, and the text utilities.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/runtime/lang/XML.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"
#include "ui/common/uiComponents/manager/style/CanvasStyle.h"
#include "ui/common/uiComponents/manager/style/PanelStyle.h"
#include "ui/common/uiComponents/manager/style/ScrollBarStyle.h"
#include "ui/common/uiComponents/manager/style/TabBarStyle.h"
#include "ui/common/uiComponents/manager/style/TextFormatStyle.h"
#include "ui/common/uiComponents/utils/StringUtil.h"

using common::uiComponents::manager::CssManager;
using common::uiComponents::utils::StringUtil;
namespace style = common::uiComponents::manager::style;

namespace {

// Loads a fixture style sheet into the CssManager singleton before each fixture test and checks
// what lookups by name give back. Styles of different kinds share one table, so a lookup can miss
// because the name is absent or because the name holds another kind of style. Components refer to
// text formats by name, and the tests compare pointers to show that the stored object itself is
// shared. Rectangle parsing and the text helpers are also called directly, without going through
// the sheet. Resetting the singleton on both sides of a test keeps styles added or deleted by one
// test out of the next.
class CssManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CssManager::resetInstance();
        // Binary mode hands the parser the bytes as they are stored, with no newline translation
        // on any platform.
        std::ifstream in(testsupport::fixturePath("ui/uiCss.xml"), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CssManager::instance().initCss(runtime::XML::parse(text));
    }
    void TearDown() override { CssManager::resetInstance(); }
};

runtime::Rectangle r(double x, double y, double w, double h) { return runtime::Rectangle(x, y, w, h); }

}  // namespace

TEST_F(CssManagerTest, TextFormatsTakeTheirDefaultsAndFlagRules) {
    auto bare = CssManager::getStyleAs<style::TextFormatStyle>("Bare");
    // The asserts on null stop the test here, because the lines below dereference the pointer.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->font, "Verdana");
    EXPECT_EQ(bare->size, 12);
    EXPECT_EQ(bare->color, "0x000000");
    EXPECT_EQ(bare->align, "left");
    EXPECT_FALSE(bare->bold || bare->italic || bare->underline);
    EXPECT_EQ(bare->leading + bare->indent + bare->leftMargin + bare->rightMargin, 0);

    auto text = CssManager::getStyleAs<style::TextFormatStyle>("ButtonText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->bold);  // the text "false" is still a value
    EXPECT_EQ(text->size, 16);
    EXPECT_EQ(text->color, "0xFFFFFF");
    EXPECT_EQ(text->align, "center");

    auto odd = CssManager::getStyleAs<style::TextFormatStyle>("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->size, 12);  // not a number
    EXPECT_TRUE(odd->italic);  // "0"
    EXPECT_TRUE(odd->underline);
    EXPECT_EQ(odd->leading, 2);
    // A leading minus is accepted, so number fields are not limited to zero and above.
    EXPECT_EQ(odd->indent, -3);
    EXPECT_EQ(odd->leftMargin, 0);
    EXPECT_EQ(odd->rightMargin, 4);
    EXPECT_EQ(odd->target, "_blank");
    EXPECT_EQ(odd->url, "http://example.org/");
}

TEST_F(CssManagerTest, ComponentsResolveTextFormatsFromAnywhereAndShareOneNameSpace) {
    auto button = CssManager::getStyleAs<style::ButtonStyle>("Button9");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->upSkin, "Button_upSkin");
    EXPECT_EQ(button->downSkin, "Button_downSkin");
    EXPECT_EQ(button->disabledSkin, "Button_upSkin");
    EXPECT_EQ(button->rect, r(10, 10, 10, 10));
    // Defined further down the file, still found.
    EXPECT_EQ(button->textFormat, CssManager::getStyle("ButtonText"));
    EXPECT_EQ(button->filters, nullptr);
    EXPECT_EQ(CssManager::getStyleAs<style::ButtonStyle>("ButtonPlain")->filters, nullptr);
    // An empty reference does not pick up the text format stored without a name.
    EXPECT_EQ(CssManager::getStyleAs<style::ButtonStyle>("Unnamed")->textFormat, nullptr);

    // The button style, read after every text format, replaces the one of its name.
    EXPECT_NE(CssManager::getStyleAs<style::ButtonStyle>("Shared"), nullptr);
    // The name is present but holds a button style. The typed lookup answers null on a kind
    // mismatch instead of casting to the wrong type.
    EXPECT_EQ(CssManager::getStyleAs<style::TextFormatStyle>("Shared"), nullptr);

    auto panel = CssManager::getStyleAs<style::PanelStyle>("PanelNo");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->closeUpSkin, "Button_upSkin");
    // A skin that ends up unset is an empty string, so a caller tests for emptiness and not for
    // null.
    EXPECT_EQ(panel->closeDisabledSkin, "");
    EXPECT_EQ(panel->titleHeight, 32);
    EXPECT_EQ(panel->titleStyle, 0);
    auto bar = CssManager::getStyleAs<style::ScrollBarStyle>("ScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->paddingLeft, 3);
    EXPECT_EQ(bar->trackRect, r(10, 10, 10, 10));
    EXPECT_EQ(bar->thumbRect, r(0, 0, 0, 0));
    auto tabs = CssManager::getStyleAs<style::TabBarStyle>("TabBarNo");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedUpSkin, "CanvasSkin");
    // This compares pointers: the tab bar must hold the very object in the table, as the button
    // does, and not an equal copy.
    EXPECT_EQ(tabs->textFormat, CssManager::getStyle("ButtonText"));

    // Other component names and elements are skipped.
    EXPECT_EQ(CssManager::getStyle("LabelStyle"), nullptr);
    EXPECT_EQ(CssManager::getStyle("Stray"), nullptr);
    EXPECT_EQ(CssManager::getStyle("nothing"), nullptr);
}

TEST_F(CssManagerTest, RectanglesNeedExactlyFourParts) {
    EXPECT_EQ(CssManager::getStyleAs<style::CanvasStyle>("CanvasNo")->rect, r(10, 20, 30, 40));
    // A wrong number of parts rejects the whole rectangle. The parts that are present are not
    // kept, so three numbers give the same zero rectangle as an empty text.
    EXPECT_EQ(CssManager::getStyleAs<style::CanvasStyle>("CanvasThree")->rect, r(0, 0, 0, 0));
    EXPECT_EQ(CssManager::getStyleAs<style::CanvasStyle>("CanvasEmpty")->rect, r(0, 0, 0, 0));
    // In "-1.9, x ,3e1, 0x10" the fraction is cut towards zero (-1, where rounding down would give
    // -2), the non-number x becomes 0, 3e1 is 30 and 0x10 is 16. An empty part still counts:
    // "1,,3,4" has four parts and reads as 1, 0, 3, 4. The separator is matched as a whole:
    // cutting "1::2::3::4" at single colons would give seven parts and so a zero rectangle.
    struct Case {
        const char* text;
        const char* separator;
        runtime::Rectangle expected;
    } cases[] = {
        {"1,2,3,4,5", ",", r(0, 0, 0, 0)},   {"-1.9, x ,3e1, 0x10", ",", r(-1, 0, 30, 16)},
        {"1;2;3;4", ";", r(1, 2, 3, 4)},     {"1,,3,4", ",", r(1, 0, 3, 4)},
        {"1::2::3::4", "::", r(1, 2, 3, 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::parseFormatString(c.text, c.separator), c.expected) << c.text;
}

TEST_F(CssManagerTest, StylesAddedByCodeLiveInTheSameTable) {
    auto filter = std::make_shared<style::CanvasStyle>();
    // "Bare" already names a text format from the sheet. Adding under a taken name replaces the
    // entry, even with a style of another kind.
    CssManager::addCss("Bare", filter);
    EXPECT_EQ(CssManager::getStyle("Bare"), filter);
    CssManager::delCss("Bare");
    // Deleting leaves the name empty; the text format that the sheet first stored there does not
    // come back.
    EXPECT_EQ(CssManager::getStyle("Bare"), nullptr);
    // A sheet never loaded: every lookup misses.
    CssManager::resetInstance();
    EXPECT_EQ(CssManager::getStyle("Button9"), nullptr);
}

TEST(StringUtilTest, MoneyTakesTheLargestUnitThatFits) {
    // The unit suffixes come from the text table, so short stand-alone letters are installed for
    // the length of this test.
    testsupport::ScopedTexts texts({{StringUtil::HUNDRED_MILLION_TEXT, "Y"}, {StringUtil::TEN_THOUSAND_TEXT, "W"}});
    EXPECT_EQ(StringUtil::formatMoney(123456789), "1Y");
    // Units are whole and the rest is dropped, not rounded: 99999 / 10000 gives 9, though 10 would
    // be nearer. In the same way 123456789 holds one full hundred million and prints as "1Y".
    EXPECT_EQ(StringUtil::formatMoney(99999), "9W");
    EXPECT_EQ(StringUtil::formatMoney(9999), "9999");
    // Negative amounts are printed in full. By size alone -50000 would reach the ten thousand
    // unit, but the unit is not applied below zero.
    EXPECT_EQ(StringUtil::formatMoney(-50000), "-50000");
    EXPECT_EQ(StringUtil::firstUpCase("button"), "Button");
    EXPECT_EQ(StringUtil::firstUpCase(""), "");
}
