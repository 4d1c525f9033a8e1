// The filter panel: shown by its button, hidden at the second completed touch
// (the first is the one that opened it), and shown again afresh.
#include <gtest/gtest.h>

#include "display/display/Sprite.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPanel.h"

using Module::YingLingNew::YLCailiao::YLFilterPanel;

namespace {

TEST(FilterPanel, ClosesAtTheNextCompletedTouchAndCountsAfreshWhenShownAgain) {
    engine::display::Sprite sprite;
    YLFilterPanel panel;
    panel.setPanel(&sprite);
    EXPECT_FALSE(panel.shown());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel.show();
        EXPECT_TRUE(panel.shown());
        panel.touchEnded();  // the touch that opened it
        EXPECT_TRUE(panel.shown());
        panel.touchEnded();
        EXPECT_FALSE(panel.shown());
    }
    panel.show();
    panel.touchEnded();
    panel.hide();  // closed by the page (deactivated): the next showing counts from nothing
    panel.show();
    panel.touchEnded();
    EXPECT_TRUE(panel.shown());
}

}  // namespace
