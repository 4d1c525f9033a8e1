// Labels drawn by the headless GPU context and compared with reference images.
// Set VELMORA_UPDATE_GOLDEN=1 to write the references from the current output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/text/TextField.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/text/FontEngine.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/display/support/GoldenImage.h"

namespace {

using engine::text::TextField;
using runtime::BitmapData;

// Base for the label tests: it starts an engine on a small view and offers the two checks, a count
// of drawn pixels and a comparison with a stored image.
class TextGolden : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // The view is 200 by 48, so a label of 190 by 38 placed at (5, 5) leaves a margin of 5 on
        // all four sides.
        startEngine(false, 200, 48);
        // A skip in SetUp also keeps the test body from running, so nothing draws without a
        // context.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context: " << engine().fatalError();
        // Must stay the same colour as the opaque 0xFF203040 in inkedPixels, or the whole
        // background would count as ink.
        stage().setColor(0x203040);
    }

    void expectMatchesGolden(const BitmapData& actual, const std::string& name, int tolerance, int allowedMisses) {
        testdisplay::expectMatchesGolden(actual, "text/" + name, tolerance, allowedMisses);
    }

    // How many pixels differ from the background.
    int inkedPixels(const BitmapData& bitmap) {
        int count = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) count += bitmap.getPixel32(x, y) != 0xFF203040;
        return count;
    }
};

TEST_F(TextGolden, MiniFontLabelNeedsNoFile) {
    auto label = std::make_shared<TextField>(190, 38, "Velmora 1.4.1: mini text, wrapped!", "mini", -2, 0xFFE070);
    label->setX(5);
    label->setY(5);
    stage().addChild(label);
    std::shared_ptr<BitmapData> frame = stage().drawToBitmapData();
    // A label that draws nothing fails here, even in a run that rewrites the references from the
    // current output.
    EXPECT_GT(inkedPixels(*frame), 200);
    // Unfiltered sampling of white glyphs: the output is exact.
    expectMatchesGolden(*frame, "mini-label.png", 2, 0);
}

TEST_F(TextGolden, DeviceFontLabel) {
    auto fonts = std::make_shared<runtime::FreeTypeFontEngine>();
    if (!fonts->usable()) GTEST_SKIP() << "no device font installed";
    // The font engine is shared state: setCurrent returns the one it replaces, which is put back
    // once the frame is drawn.
    auto previous = runtime::FontEngine::setCurrent(fonts);
    auto label = std::make_shared<TextField>(190, 38, "Velmora Ágq 123", "Verdana", 16, 0xFFFFFF, true);
    label->setX(5);
    label->setY(5);
    stage().addChild(label);
    std::shared_ptr<BitmapData> frame = stage().drawToBitmapData();
    runtime::FontEngine::setCurrent(previous);
    EXPECT_GT(inkedPixels(*frame), 200);
    // Looser than the mini font's limits of 2 and 0, because the glyphs come from whatever font
    // the machine has installed.
    expectMatchesGolden(*frame, "device-label.png", 8, 10);
}

}  // namespace
