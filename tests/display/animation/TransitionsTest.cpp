/*
 * Checks the easing curves and the registry that finds them by name. The same expected numbers are
 * compared twice, once by calling the curve function directly and once through a tween stepped
 * over the same ratios, which separates a wrong curve from a wrong tween. The registry is shared
 * by the whole process, so a test that replaces a built-in curve has to put it back.
 */
#include <gtest/gtest.h>

#include <array>

#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/errors/Errors.h"
#include "tests/support/TweenTarget.h"

using engine::animation::Transitions;

// Each curve, both as a function and as a tween of x from 0 to 1000 over one second.
TEST(Transitions, BuiltInCurves) {
    // Progress at ratios 0, 0.2, 0.5, 0.8 and 1, worked out from the formulas.
    const std::array<double, 5> ratios = {0, 0.2, 0.5, 0.8, 1};
    struct Case {
        const char* name;
        std::array<double, 5> progress;
    };
    // The later rows of a family follow from its easeIn row. easeOut(r) is 1 - easeIn(1 - r), so
    // 0.2 gives 1 - 0.512 = 0.488; easeInOut(0.2) is half of easeIn(0.4), 0.064 / 2 = 0.032.
    const Case cases[] = {
        {"linear", {0, 0.2, 0.5, 0.8, 1}},
        {"easeIn", {0, 0.008, 0.125, 0.512, 1}},
        {"easeOut", {0, 0.488, 0.875, 0.992, 1}},
        {"easeInOut", {0, 0.032, 0.5, 0.968, 1}},
        {"easeOutIn", {0, 0.392, 0.5, 0.608, 1}},
        {"easeInBack", {0, -0.04645056, -0.0876975, 0.29419776, 1}},
        {"easeOutBack", {0, 0.70580224, 1.0876975, 1.04645056, 1}},
        {"easeInOutBack", {0, -0.04967584, 0.5, 1.04967584, 1}},
        {"easeOutInBack", {0, 0.51451376, 0.5, 0.48548624, 1}},
        {"easeInElastic", {0, -0.001953125, -0.015625, -0.125, 1}},
        {"easeOutElastic", {0, 1.125, 1.015625, 1.001953125, 1}},
        {"easeInOutElastic", {0, 0.0078125, 0.5, 0.9921875, 1}},
        {"easeOutInElastic", {0, 0.515625, 0.5, 0.484375, 1}},
        {"easeInBounce", {0, 0.06, 0.234375, 0.6975, 1}},
        {"easeOutBounce", {0, 0.3025, 0.765625, 0.94, 1}},
        {"easeInOutBounce", {0, 0.11375, 0.5, 0.88625, 1}},
        {"easeOutInBounce", {0, 0.455, 0.5, 0.545, 1}},
    };
    for (const Case& c : cases) {
        auto f = Transitions::getTransition(c.name);
        // Fatal, because an unknown name yields an empty function and the loop below calls it.
        ASSERT_TRUE(f) << c.name;
        for (size_t i = 0; i < ratios.size(); ++i)
            EXPECT_NEAR(f(ratios[i]), c.progress[i], 1e-12) << c.name << " at " << ratios[i];

        auto target = std::make_shared<testsupport::TweenTarget>();
        engine::animation::Tween tween(target, 1.0, c.name);
        tween.animate("x", 1000);
        for (size_t i = 1; i < ratios.size(); ++i) {
            // advanceTime takes a step, not a position, so the differences 0.2, 0.3, 0.3 and 0.2
            // add up to the full second that isComplete() needs.
            tween.advanceTime(ratios[i] - ratios[i - 1]);
            EXPECT_NEAR(target->x(), 1000 * c.progress[i], 1e-9) << c.name << " at " << ratios[i];
        }
        EXPECT_TRUE(tween.isComplete()) << c.name;
    }
}

TEST(Transitions, ExactValuesTheGameCanSee) {
    // Compared without tolerance: the rounded result is just below 1, and an algebraically equal
    // rewrite of the formula could change it while still passing the 1e-12 check above.
    EXPECT_EQ(Transitions::getTransition("easeInBack")(1.0), 0.9999999999999998);
    EXPECT_EQ(Transitions::getTransition("easeOutBounce")(1.0), 1.0);
    EXPECT_EQ(Transitions::getTransition("easeOutBounce")(0.5), 0.765625);
    EXPECT_EQ(Transitions::getTransition("easeOutElastic")(0.5), 1.015625);
    // Elastic curves return 0 and 1 exactly at their ends.
    EXPECT_EQ(Transitions::getTransition("easeInElastic")(1.0), 1.0);
    EXPECT_EQ(Transitions::getTransition("easeOutElastic")(0.0), 0.0);
}

TEST(Transitions, RegistryLooksUpAndReplacesByName) {
    EXPECT_FALSE(Transitions::getTransition("unknown"));
    // Names are case-sensitive, and a miss gives an empty function instead of throwing.
    EXPECT_FALSE(Transitions::getTransition("EaseIn"));

    Transitions::register_("half", [](double r) { return r / 2; });
    EXPECT_EQ(Transitions::getTransition("half")(0.5), 0.25);

    auto builtIn = Transitions::getTransition("linear");
    Transitions::register_("linear", [](double r) { return 1 - r; });
    // A non-fatal check, so the restoring call below runs even when this one fails.
    EXPECT_EQ(Transitions::getTransition("linear")(0.25), 0.75);
    Transitions::register_("linear", builtIn);  // process-wide: restore it
    EXPECT_EQ(Transitions::getTransition("linear")(0.25), 0.25);
}

TEST(Transitions, CannotBeConstructed) {
    EXPECT_THROW(Transitions(), engine::errors::AbstractClassError);
}
