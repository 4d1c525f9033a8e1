/*
 * Drives the scrolling announcement line one frame at a time and checks its queue, its position
 * and its visibility. The fixture swaps in a fixed-metrics font, so text widths and therefore
 * frame counts are exact. Texts enter through stackNotic, frame() stands in for the running clock,
 * and the tests read back the shown text, the x position and the parent layer. The line is a
 * singleton, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "platform/runtime/text/FontEngine.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/display/support/EngineFixture.h"
#include "ui/Module/sysTips/tips/SysNotic.h"

using GameBase::LayerMgr::LayerMgr;
using Module::sysTips::tips::SysNotic;

namespace {

// Glyphs advance half the font size: a character of the line is 14 wide.
class SysNoticTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // The previous engine is kept because the current one is global; TearDown puts it back
        // last, after the display engine has gone.
        previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
        startEngine();
        common::Events::GameDispatcher::dispose();
        LayerMgr::TopLayer = std::make_shared<engine::display::Sprite>();
    }
    void TearDown() override {
        // Reset while the layer still exists, so that no queue or running text reaches the next
        // test.
        SysNotic::resetInstance();
        LayerMgr::TopLayer.reset();
        common::Events::GameDispatcher::dispose();
        EngineFixture::TearDown();
        runtime::FontEngine::setCurrent(previousFonts);
    }

    // The event goes straight to the bar, so one call is exactly one step, whatever the real time.
    static void frame(SysNotic& line) { line.bar()->dispatchEventWith(engine::events::Event::ENTER_FRAME); }
    static std::string shown(SysNotic& line) {
        auto* field = dynamic_cast<engine::text::TextField*>(line.text()->getChildAt(0));
        return field ? field->text() : "";
    }
    static bool onLayer(SysNotic& line) { return line.bar()->parent() == LayerMgr::TopLayer.get(); }

    std::shared_ptr<runtime::FontEngine> previousFonts;
};

TEST_F(SysNoticTest, QueuesFiveBehindTheRunningTextAndScrollsEachOffTheLeftEdge) {
    auto& line = *SysNotic::getInstance();
    for (int i = 1; i <= 7; ++i) line.stackNotic("n" + std::to_string(i));
    EXPECT_TRUE(line.running());
    EXPECT_TRUE(onLayer(line));
    EXPECT_EQ(shown(line), "n1");
    EXPECT_EQ(line.waiting(), 5u);  // n2..n6; n7 was dropped
    EXPECT_EQ(line.text()->x(), 640);
    EXPECT_EQ(line.text()->y(), 812);
    EXPECT_EQ(line.text()->size, 28);

    // "n1" is 28 wide: it leaves once x is below -28, i.e. after 335 steps of 2.
    for (int i = 0; i < 335; ++i) frame(line);
    EXPECT_EQ(line.text()->x(), -30);
    EXPECT_EQ(shown(line), "n1");
    frame(line);
    EXPECT_EQ(shown(line), "n2");
    EXPECT_EQ(line.text()->x(), 640);

    // A 28-wide text needs 335 steps to reach -30 and one more frame to be replaced, hence 336
    // frames for each.
    for (int text = 3; text <= 6; ++text) {
        for (int i = 0; i < 336; ++i) frame(line);
        EXPECT_EQ(shown(line), "n" + std::to_string(text));
    }
    for (int i = 0; i < 336; ++i) frame(line);
    EXPECT_FALSE(line.running());
    EXPECT_FALSE(onLayer(line));

    // Idle again: the next broadcast starts a fresh line from the right edge.
    line.stackNotic("again");
    EXPECT_TRUE(onLayer(line));
    EXPECT_EQ(shown(line), "again");
    EXPECT_EQ(line.waiting(), 0u);
}

TEST_F(SysNoticTest, CopySceneHidesTheTextWhileItKeepsScrolling) {
    auto& line = *SysNotic::getInstance();
    line.stackNotic("news");
    common::Events::GameDispatcher::sendNotify(SysNotic::VISIBLE_NOTIFY, false);
    EXPECT_FALSE(line.text()->visible());
    frame(line);
    // One step from 640, taken while hidden: visibility does not pause the scroll.
    EXPECT_EQ(line.text()->x(), 638);
    common::Events::GameDispatcher::sendNotify(SysNotic::VISIBLE_NOTIFY, "yes");  // only true shows it
    EXPECT_FALSE(line.text()->visible());
    common::Events::GameDispatcher::sendNotify(SysNotic::VISIBLE_NOTIFY, true);
    EXPECT_TRUE(line.text()->visible());
}

}  // namespace
