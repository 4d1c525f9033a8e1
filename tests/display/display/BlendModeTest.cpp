/*
 * Checks the lookup and registration of blend factors, which are kept in two process-wide tables,
 * one for straight and one for premultiplied alpha. A lookup picks the table by its flag, and an
 * unknown name is an error. Since registrations outlive a test, the tests either use a fresh name
 * or put the old factors back.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/display/BlendMode.h"
#include "display/errors/Errors.h"
#include "platform/runtime/lang/Error.h"

using engine::display::BlendMode;
using Factors = BlendMode::Factors;

TEST(BlendMode, BuiltInFactorTables) {
    struct Case {
        const char* mode;
        Factors straight, premultiplied;
    };
    const Case cases[] = {
        {BlendMode::NONE, {"one", "zero"}, {"one", "zero"}},
        {BlendMode::NORMAL, {"sourceAlpha", "oneMinusSourceAlpha"}, {"one", "oneMinusSourceAlpha"}},
        {BlendMode::ADD, {"sourceAlpha", "destinationAlpha"}, {"one", "one"}},
        {BlendMode::MULTIPLY, {"destinationColor", "oneMinusSourceAlpha"}, {"destinationColor", "oneMinusSourceAlpha"}},
        {BlendMode::SCREEN, {"sourceAlpha", "one"}, {"one", "oneMinusSourceColor"}},
        {BlendMode::ERASE, {"zero", "oneMinusSourceAlpha"}, {"zero", "oneMinusSourceAlpha"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode, false), c.straight) << c.mode;
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode, true), c.premultiplied) << c.mode;
        // Without the flag the lookup must give the premultiplied factors.
        EXPECT_EQ(BlendMode::getBlendFactors(c.mode), c.premultiplied) << c.mode;
    }
}

TEST(BlendMode, UnknownNamesAreRefused) {
    // "auto" stands for the parent's mode and has no factors of its own, so it must be resolved
    // before a lookup. "Normal" shows that case matters.
    for (const char* mode : {"auto", "Normal", "", "bogus"}) {
        for (bool pma : {true, false}) {
            try {
                BlendMode::getBlendFactors(mode, pma);
                ADD_FAILURE() << mode;
            } catch (const runtime::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid blend mode");
            }
        }
    }
}

TEST(BlendMode, RegisterFillsTheOtherTableOnlyOnce) {
    // The tables are process-wide and keep what is registered: a name no earlier
    // run of this test has registered.
    static int runs = 0;
    const std::string glow = "glow" + std::to_string(++runs);
    // Without a flag this writes the premultiplied table, and the straight one too because the
    // name is still missing there.
    BlendMode::register_(glow, "one", "one");
    EXPECT_EQ(BlendMode::getBlendFactors(glow, true), Factors({"one", "one"}));
    EXPECT_EQ(BlendMode::getBlendFactors(glow, false), Factors({"one", "one"}));

    // The premultiplied table already knows the name, so only the straight entry changes.
    BlendMode::register_(glow, "zero", "one", false);
    EXPECT_EQ(BlendMode::getBlendFactors(glow, false), Factors({"zero", "one"}));
    EXPECT_EQ(BlendMode::getBlendFactors(glow, true), Factors({"one", "one"}));

    BlendMode::register_("normal", "one", "zero");
    EXPECT_EQ(BlendMode::getBlendFactors("normal", true), Factors({"one", "zero"}));
    EXPECT_EQ(BlendMode::getBlendFactors("normal", false), Factors({"sourceAlpha", "oneMinusSourceAlpha"}));
    BlendMode::register_("normal", "one", "oneMinusSourceAlpha");  // the table is process-wide: restore it
}

// The constructor can be called, but it throws: the class is used through its static members only.
TEST(BlendMode, CannotBeConstructed) {
    try {
        BlendMode mode;
        ADD_FAILURE();
    } catch (const engine::errors::AbstractClassError& e) {
        EXPECT_STREQ(e.what(), "Cannot instantiate abstract class");
    }
}
