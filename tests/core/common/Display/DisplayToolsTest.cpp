/*
 * Checks the display helpers on small object trees built inside the tests: finding the rectangle
 * edge nearest to a point, emptying and detaching engine sprites, and switching native stage
 * children by a list. The last test works through the process-wide StageProxy, so it resets it
 * before and after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/StageManager/StageProxy.h"
#include "core/common/Display/DisplayTools.h"
#include "display/display/Sprite.h"
#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/display/NativeStage.h"

using common::Display::DisplayTools;

TEST(DisplayTools, NearestEdgeKeepsTheEarlierOnTies) {
    struct Case {
        double x, y;
        int32_t edge;
    };
    // (50, 50) is equally far from all four edges and yields the left one. (99, 99.5) is 1 from
    // the right but 0.5 from the bottom. (100, 0) lies on both the right and the top edge, and
    // right wins.
    const Case cases[] = {
        {5, 50, DisplayTools::EDGE_L},    {50, 50, DisplayTools::EDGE_L},  {50, 98, DisplayTools::EDGE_B},
        {99, 99.5, DisplayTools::EDGE_B}, {97, 40, DisplayTools::EDGE_R},  {50, 1, DisplayTools::EDGE_T},
        {100, 0, DisplayTools::EDGE_R},   {-20, 50, DisplayTools::EDGE_L},
    };
    runtime::Rectangle rect(0, 0, 100, 100);
    for (const Case& c : cases)
        EXPECT_EQ(DisplayTools::GetNearestEdge(runtime::Point(c.x, c.y), rect), c.edge) << c.x << "," << c.y;
}

TEST(DisplayTools, ClearingEmptiesEveryContainerOfTheTree) {
    auto root = std::make_shared<engine::display::Sprite>();
    auto inner = std::make_shared<engine::display::Sprite>();
    auto leaf = std::make_shared<engine::display::Sprite>();
    inner->addChild(leaf);
    root->addChild(inner);
    root->addChild(std::make_shared<engine::display::Sprite>());

    // Only root is passed, yet inner must lose leaf too. The local pointers keep the sprites alive
    // for the checks.
    DisplayTools::clearChildren(root.get(), false);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(leaf->parent(), nullptr);
    root->addChild(inner);  // intact, usable again
    EXPECT_EQ(inner->parent(), root.get());

    DisplayTools::SafeRemove(inner.get());
    EXPECT_EQ(root->numChildren(), 0);
    // Inner has no parent by now, so this call and the null ones must simply do nothing.
    DisplayTools::SafeRemove(inner.get());
    DisplayTools::SafeRemove(nullptr);
    DisplayTools::clearChildren(nullptr, true);
}

TEST(DisplayTools, NativeStageChildrenShownOrHiddenByTheList) {
    runtime::Stage stage(640, 960);
    auto logo = std::make_shared<runtime::Sprite>();
    auto bar = std::make_shared<runtime::Sprite>();
    auto back = std::make_shared<runtime::Sprite>();
    for (const auto& child : {logo, bar, back}) stage.addChild(child);
    std::vector<const runtime::DisplayObject*> listed{logo.get(), bar.get()};

    StageManager::StageProxy::reset();
    DisplayTools::visibleDisplayObjects(&listed, false);  // no native stage published: nothing
    EXPECT_TRUE(logo->visible());

    StageManager::StageProxy::setNativeStage(&stage);
    DisplayTools::visibleDisplayObjects(&listed, false);
    EXPECT_FALSE(logo->visible());
    EXPECT_FALSE(bar->visible());
    EXPECT_TRUE(back->visible());
    // The flag applies to listed children and its opposite to the others, so back is hidden here.
    DisplayTools::visibleDisplayObjects(&listed, true);
    EXPECT_TRUE(logo->visible());
    EXPECT_FALSE(back->visible());
    DisplayTools::visibleDisplayObjects(nullptr, false);
    EXPECT_TRUE(logo->visible());
    // The proxy was given the address of a local stage, so it must let go before that stage is
    // destroyed.
    StageManager::StageProxy::reset();
}
