#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/utils/TouchEventCheck.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Touch.h"

using utils::TouchEventCheck;

namespace {

bool tapAt(const engine::display::DisplayObject& target, double x, double y) {
    engine::events::Touch touch(0);
    touch.setGlobalX(x);
    touch.setGlobalY(y);
    return TouchEventCheck::isEffectTouch(&touch, &target);
}

}  // namespace

TEST(EffectiveTouch, CountsTheAreaAndItsMirrorAboveLeftEdgesIncluded) {
    auto stage = std::make_shared<engine::display::Sprite>();  // the topmost ancestor stands for the stage
    auto parent = std::make_shared<engine::display::Sprite>();
    stage->addChild(parent);
    auto quad = std::make_shared<engine::display::Quad>(100, 50);
    parent->addChild(quad);
    parent->setX(4);
    quad->setX(6);
    quad->setY(20);
    struct Case {
        double x, y;
        bool effective;
    } cases[] = {
        {10, 20, true},                        // on the origin
        {60, 45, true},                        // inside
        {110, 70, true},                       // the far corner
        {110.5, 70, false},                    // just past it
        {5, 15, true},                         // the mirrored area above and to the left
        {-90, -30, true},                      // its far corner
        {-90.5, -30, false}, {60, 10, false},  // above, but right of the origin
    };
    for (const Case& c : cases) EXPECT_EQ(tapAt(*quad, c.x, c.y), c.effective) << c.x << ", " << c.y;
}

TEST(EffectiveTouch, ATurnedTargetIsCaughtByTheMirroredArea) {
    auto stage = std::make_shared<engine::display::Sprite>();
    auto quad = std::make_shared<engine::display::Quad>(100, 50);
    stage->addChild(quad);
    quad->setX(110);
    quad->setY(70);
    quad->setRotation(M_PI);  // covers (10, 20) to (110, 70) on the stage
    EXPECT_TRUE(tapAt(*quad, 60, 45));
    EXPECT_TRUE(tapAt(*quad, 10, 20));
    EXPECT_FALSE(tapAt(*quad, 9, 45));
    EXPECT_FALSE(TouchEventCheck::isEffectTouch(nullptr, quad.get()));
}
