/*
 * Compares what is really drawn for a text input with and without focus, by counting red pixels in
 * a captured frame. The text is the only red thing in the input's box, so the count stands for the
 * amount of lettering shown. The test runs one input through unfocused, focused, typed-into and
 * emptied states, each needing a drawn frame before it is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "display/core/FrameCapture.h"
#include "display/display/Image.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/text/StageText.h"
#include "tests/textinput/support/TextInputFixture.h"
#include "textinput/controls/TextInput.h"
#include "textinput/controls/text/StageTextTextEditor.h"
#include "textinput/core/PropertyProxy.h"

namespace {

using textinput::controls::TextInput;
using textinput::controls::text::StageTextTextEditor;

class SnapshotTest : public testtextinput::TextInputFixture {
protected:
    // Red pixels of the last frame inside the input's box.
    int redPixels() {
        auto shot = engine::core::FrameCapture::capture(*engineInstance);
        int count = 0;
        for (int y = 40; y < 70; ++y)
            for (int x = 20; x < 220; ++x) {
                uint32_t p = shot->getPixel32(x, y);
                // Red has to be above 200 and green below 60, so the paler pixels at the edges of
                // the letters may drop out of the count.
                if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60) ++count;
            }
        return count;
    }
};

TEST_F(SnapshotTest, UnfocusedFieldIsDrawnAsItsSnapshotWhileTheNativeFieldIsHidden) {
    try {
        // Tries for a context first and gives it straight back, so a machine without one skips the
        // test instead of failing it.
        runtime::GlesContext3D::createHeadless()->dispose(false);
    } catch (const runtime::Error& e) {
        GTEST_SKIP() << "No OpenGL ES 3 context through EGL on this machine: " << e.what();
    }
    startEngine(false);
    auto input = std::make_shared<TextInput>();
    input->setX(20);
    input->setY(40);
    input->setSize(200, 30);
    input->setText("ABCD");
    input->textEditorProperties().setProperty("color", 0xFF0000u);
    input->textEditorProperties().setProperty("fontSize", 20);
    stage().addChild(input);
    frame();
    frame();

    auto& editor = *dynamic_cast<StageTextTextEditor*>(input->textEditor());
    ASSERT_TRUE(editor.textSnapshot());
    EXPECT_TRUE(editor.textSnapshot()->visible());
    EXPECT_FALSE(editor.stageText()->visible());
    int unfocused = redPixels();
    EXPECT_GT(unfocused, 100);

    // Focused: the native field shows itself (over the frame) and the snapshot hides.
    tap(100, 50);
    frame();
    EXPECT_FALSE(editor.textSnapshot()->visible());
    EXPECT_TRUE(editor.stageText()->visible());
    // The snapshot is hidden by now, so the red counted here comes from the native field.
    EXPECT_GT(redPixels(), 100);

    // Text typed while focused is in the next snapshot.
    type("EFGH");
    editor.clearFocus();
    frame();
    EXPECT_TRUE(editor.textSnapshot()->visible());
    EXPECT_FALSE(editor.stageText()->visible());
    // Eight letters instead of four should give about twice the red; one and a half times leaves
    // room for letters of different shapes.
    EXPECT_GT(redPixels(), unfocused * 3 / 2);

    input->setText("");
    frame();
    EXPECT_FALSE(editor.textSnapshot()->visible());
    EXPECT_EQ(redPixels(), 0);
}

}  // namespace
