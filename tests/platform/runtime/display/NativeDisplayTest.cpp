/*
 * Walks one small display tree through moves, reorders and refused calls, checking parent, index
 * and stage links on the way. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/display/NativeStage.h"

using namespace runtime;

TEST(NativeDisplay, ChildrenMoveBetweenParentsAndCyclesAreRefused) {
    auto stage = std::make_shared<Stage>(640, 960);
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    stage->addChild(a);
    a->addChild(b);
    EXPECT_EQ(b->stage(), stage.get());
    stage->addChild(b);  // moves
    EXPECT_EQ(a->numChildren(), 0u);
    EXPECT_EQ(stage->getChildIndex(b.get()), 1);
    // b already sits under stage, so taking stage as its child would close a loop.
    EXPECT_THROW(b->addChild(stage), ArgumentError);
    EXPECT_THROW(stage->addChildAt(a, 9), RangeError);
    EXPECT_EQ(a->parent(), stage.get());  // a refused move leaves the child where it was
    // b moved to stage above, so a no longer owns it.
    EXPECT_THROW(a->removeChild(b), ArgumentError);
    stage->setChildIndex(b, 0);
    EXPECT_EQ(stage->getChildAt(0), b);
    stage->addChild(b);  // a child of the same container goes to the top
    EXPECT_EQ(stage->getChildAt(1), b);
    EXPECT_EQ(stage->numChildren(), 2u);
    stage->removeChildren();
    EXPECT_EQ(b->stage(), nullptr);
}
