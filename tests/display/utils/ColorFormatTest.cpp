#include <gtest/gtest.h>

#include <numbers>

#include "display/utils/Color.h"
#include "display/utils/ScaleMode.h"
#include "display/utils/deg2rad.h"
#include "display/utils/formatString.h"
#include "display/utils/rad2deg.h"

using namespace engine::utils;

TEST(Color, ComponentsRoundTrip) {
    const uint32_t color = 0x80FF4020;
    EXPECT_EQ(Color::getAlpha(color), 0x80);
    EXPECT_EQ(Color::getRed(color), 0xFF);
    EXPECT_EQ(Color::getGreen(color), 0x40);
    EXPECT_EQ(Color::getBlue(color), 0x20);
    EXPECT_EQ(Color::argb(0x80, 0xFF, 0x40, 0x20), color);
    EXPECT_EQ(Color::rgb(0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(Color::getAlpha(0xFFFFFFFF), 0xFF);  // unsigned shift
    // components are not masked
    EXPECT_EQ(Color::rgb(0x1FF, 0, 0), 0x1FF0000u);
}

TEST(ScaleMode, IsValidIsExactAndCaseSensitive) {
    EXPECT_TRUE(ScaleMode::isValid("none"));
    EXPECT_TRUE(ScaleMode::isValid("noBorder"));
    EXPECT_TRUE(ScaleMode::isValid("showAll"));
    EXPECT_FALSE(ScaleMode::isValid("noborder"));
    EXPECT_FALSE(ScaleMode::isValid(""));
}

TEST(formatString, ReplacesNumberedPlaceholders) {
    struct Case {
        const char* format;
        std::vector<runtime::Value> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}-{1}-{0}", {"a"}, "a-{1}-a"},
        {"[{0} type=\"{1}\" bubbles={2}]", {"Event", "added", false}, "[Event type=\"added\" bubbles=false]"},
        {"{0}", {nullptr}, "null"},
        {"{0} {1}", {1.5, 10}, "1.5 10"},
        {"no placeholders", {"x"}, "no placeholders"},
        {"{00} {1}", {"a", "b"}, "{00} b"},
        // a later pass replaces placeholders brought in by an earlier argument
        {"{0}", {"{1}", "b"}, "b"},
        // the argument is a replacement text: $$ $& $` $' are interpreted
        {"<{0}>", {"$$"}, "<$>"},
        {"<{0}>", {"$&"}, "<{0}>"},
        {"<{0}>", {"$`|$'"}, "<<|>>"},
        {"<{0}>", {"$1 $"}, "<$1 $>"},
        {"{0}{0}", {"ab"}, "abab"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatString(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(formatString("Touch {0}: phase={1}", 3, "began"), "Touch 3: phase=began");
    EXPECT_EQ(formatString("{0}"), "{0}");
}

TEST(Angles, ConversionsFollowTheRuntimeOrder) {
    EXPECT_EQ(deg2rad(180), std::numbers::pi);
    EXPECT_EQ(rad2deg(std::numbers::pi), 180);
    for (double x : {-720.0, -33.3, 0.0, 45.0, 1e6}) EXPECT_NEAR(rad2deg(deg2rad(x)), x, 1e-9 * (1 + std::abs(x)));
}
