/*
 * Checks the editable stage text and the text field beneath it: typing, composition, selection,
 * view port rules, drawing and metrics. Input is queued on a headless backend, and polling it
 * hands the events to whatever has the stage's focus, so a field needs a stage, a view port and
 * focus before it can be typed into. A font engine with fixed glyph sizes replaces the current one
 * while a test runs, which lets pixel positions be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/text/StageText.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/utils/Clock.h"

namespace {

using namespace runtime;

class StageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the field is made, so the field is measured with the fixed metrics from
        // the start.
        previous = FontEngine::setCurrent(std::make_shared<FixedMetricsFontEngine>());
        field = std::make_shared<StageText>();
        for (const char* type :
             {Event::CHANGE, Event::COMPLETE, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN})
            field->addEventListener(type, Listener([this, type] { events.push_back(type); }));
    }
    void TearDown() override { FontEngine::setCurrent(previous); }
    void focused() {
        field->setStage(stage.get());
        field->setViewPort(Rectangle(10, 20, 100, 16));
        field->assignFocus();
        // Attaching, sizing and focusing report events of their own; dropping them lets a test
        // count only what its input causes.
        events.clear();
    }
    // The headless backend delivers input to the stage's focus.
    void deliver(HeadlessBackend& backend) { backend.poll(*stage); }

    std::vector<std::string> events;  // outlives the field, which reports its last focus loss
    std::shared_ptr<FontEngine> previous;
    // Declared before the field, so it is destroyed after it: the field is given only a raw
    // pointer to the stage.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 240);
    std::shared_ptr<StageText> field;
};

// An empty pattern allows any character. A caret turns what follows into exclusions, so "a-z^m"
// takes n but not m and "^ " takes all but the space; a backslash makes the next character
// literal.
TEST(TextFieldRestrict, FollowsTheRuntimePatterns) {
    struct Case {
        const char* pattern;
        char32_t c;
        bool allowed;
    } cases[] = {
        {"", U'x', true},     {"0-9", U'5', true},    {"0-9", U'a', false},   {"^ ", U'a', true},
        {"^ ", U' ', false},  {"a-z^m", U'm', false}, {"a-z^m", U'n', true},  {"\\-", U'-', true},
        {"\\^a", U'^', true}, {"^0-9", U'你', true},  {"一-龥", U'好', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextField::restrictAllows(c.pattern, c.c), c.allowed) << c.pattern << " " << static_cast<int>(c.c);
}

TEST_F(StageTextTest, TypedTextKeysAndCompositionEditTheFocusedField) {
    field->setMaxChars(6);
    focused();
    EXPECT_TRUE(stage->textEntryActive());
    EXPECT_EQ(stage->textEntryRect().x, 10);
    HeadlessBackend backend;
    backend.textInput("abc");
    backend.keyDown(Keyboard::LEFT);
    // The caret stands between b and c after LEFT, so this removes b and leaves "ac" with the
    // caret at 1, where the composed character goes in.
    backend.keyDown(Keyboard::BACKSPACE);
    backend.composition("ni", 2);
    backend.composition("你", 1);
    backend.textInput("你");
    backend.keyDown(Keyboard::END);
    // Three characters are in the field and the limit is 6, so w, x and y fit and z is dropped.
    backend.textInput("wxyz");
    deliver(backend);
    EXPECT_EQ(field->text(), "a你cwxy");
    EXPECT_EQ(field->selectionActiveIndex(), 6);
    // One each for "abc", the backspace, the committed character and "wxy"; the composition steps
    // report no change.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(Event::CHANGE)), 4);

    backend.keyDown(Keyboard::HOME);
    backend.keyDown(Keyboard::DELETE);
    backend.keyDown(Keyboard::ENTER);  // single line: nothing typed
    deliver(backend);
    EXPECT_EQ(field->text(), "你cwxy");

    stage->setFocus(nullptr);
    EXPECT_FALSE(stage->textEntryActive());
    EXPECT_EQ(events.back(), FocusEvent::FOCUS_OUT);
    backend.textInput("lost");
    deliver(backend);
    EXPECT_EQ(field->text(), "你cwxy");
}

TEST_F(StageTextTest, PreventedKeysAndReadOnlyFieldsChangeNothing) {
    focused();
    // Preventing the key-down stops the backspace from editing, while typed text arrives as a
    // separate event and still goes in.
    field->addEventListener(KeyboardEvent::KEY_DOWN, Listener([](Event* e) { e->preventDefault(); }));
    HeadlessBackend backend;
    backend.textInput("ab");
    backend.keyDown(Keyboard::BACKSPACE);
    deliver(backend);
    EXPECT_EQ(field->text(), "ab");
    field->setEditable(false);
    backend.textInput("c");
    deliver(backend);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(StageTextTest, MultilineFieldTakesLineBreaks) {
    auto multi = std::make_shared<StageText>(StageTextInitOptions{true});
    multi->setStage(stage.get());
    multi->setViewPort(Rectangle(0, 0, 100, 100));
    multi->assignFocus();
    HeadlessBackend backend;
    backend.textInput("a");
    backend.keyDown(Keyboard::ENTER);
    backend.textInput("b");
    deliver(backend);
    EXPECT_EQ(multi->text(), "a\nb");
    EXPECT_EQ(multi->field().numLines(), 2);
}

TEST_F(StageTextTest, SelectionIsClampedToTheText) {
    field->setText("abc");
    // Both ends are clamped to the text, and the lower one is reported as the active index
    // whichever way round they were given: -4 and 9 on "abc" become 0 and 3, and 2 and 0 become 0
    // and 2.
    struct Case {
        int32_t anchor, active, begin, end;
    } cases[] = {{1, 1, 1, 1}, {-4, 9, 0, 3}, {2, 0, 0, 2}};
    for (const auto& c : cases) {
        field->selectRange(c.anchor, c.active);
        EXPECT_EQ(field->selectionActiveIndex(), c.begin);
        EXPECT_EQ(field->selectionAnchorIndex(), c.end);
    }
    field->selectRange(3, 3);
    // Shortening the text pulls the selection back with it, from 3 to 0 here.
    field->setText("");
    EXPECT_EQ(field->selectionActiveIndex(), 0);
}

TEST_F(StageTextTest, CompleteOnEveryNonEmptyViewPortOnAStage) {
    field->setViewPort(Rectangle(0, 0, 50, 10));
    EXPECT_TRUE(events.empty());
    field->setStage(stage.get());
    field->setStage(stage.get());
    field->setViewPort(Rectangle(0, 0, 50, 10));
    field->setViewPort(Rectangle(0, 0, 0, 10));
    // One comes from joining the stage with a view port already set, the other from setting the
    // view port again. Setting the same stage twice adds none, and neither does the zero-width
    // view port.
    EXPECT_EQ(events, (std::vector<std::string>{Event::COMPLETE, Event::COMPLETE}));
    EXPECT_FALSE(field->isComplete());
    const Rectangle negative(0, 0, -1, 5);
    for (const Rectangle* bad : {static_cast<const Rectangle*>(nullptr), &negative}) {
        try {
            field->setViewPort(bad);
            ADD_FAILURE();
        } catch (const RangeError& e) {
            EXPECT_EQ(std::string(e.what()), "The Rectangle value is not valid.");
        }
    }
    // A refused rectangle leaves the last accepted one in place, the one 0 wide and 10 high.
    EXPECT_EQ(field->viewPort().height, 10);
}

TEST_F(StageTextTest, DrawsItsViewPortIntoABitmapOfThatSize) {
    field->setViewPort(Rectangle(5, 5, 40, 16));
    field->setText("ab");
    field->setColor(0xFF0000);
    BitmapData wrong(10, 10);
    // The bitmap must match the view port's 40 by 16; another size or a null pointer throws.
    EXPECT_THROW(field->drawViewPortToBitmapData(&wrong), ArgumentError);
    EXPECT_THROW(field->drawViewPortToBitmapData(nullptr), Error);
    BitmapData picture(40, 16, true, 0);
    field->drawViewPortToBitmapData(&picture);
    // Fixed metrics: glyphs are boxes from x 2 (the gutter), 5.5 pixels a glyph at size 11.
    EXPECT_EQ(picture.getPixel32(3, 8) & 0xFFFFFF, 0xFF0000u);
    // Two glyphs end at 2 + 2 * 5.5 = 13, so this pixel lies past the text and stays transparent.
    EXPECT_EQ(picture.getPixel32(30, 8), 0u);

    // Text longer than the box stays inside it.
    field->setViewPort(Rectangle(0, 0, 20, 16));
    field->setText("abcdefgh");
    BitmapData wide(60, 16, true, 0);
    // Eight glyphs would run to x 46, well past the 20-pixel box, and the bitmap is wide enough to
    // show any that spilled over.
    field->field().drawInto(wide, Matrix(), PixelBox{0, 0, 60, 16}, true);
    EXPECT_NE(wide.getPixel32(10, 8), 0u);
    EXPECT_EQ(wide.getPixel32(30, 8), 0u);
}

// A single line sits in the middle of a taller view port, in the snapshot and in
// the field shown while focused, also after the font grows; a multi-line
// field's lines start at the top.
TEST_F(StageTextTest, ASingleLineSitsInTheMiddleOfItsViewPort) {
    // A line is as high as its font size, with a 2-pixel gutter above and below. At size 10 in a
    // height of 40 the block is 14 high, so it starts at (40 - 14) / 2 = 13 and its ink covers
    // rows 15 to 24. At size 20 it starts at 8, with ink from 10 to 29.
    struct Case {
        bool multiline;
        int32_t height, fontSize;
        int32_t inkTop, inkBottom;  // first and last inked rows of the snapshot
    } cases[] = {
        {false, 40, 10, 15, 24},
        {false, 40, 20, 10, 29},
        {false, 14, 10, 2, 11},  // the line fills the view port
        {true, 40, 10, 2, 11},
    };
    for (const auto& c : cases) {
        StageText text(StageTextInitOptions{c.multiline});
        text.setStage(stage.get());
        text.setViewPort(Rectangle(5, 50, 40, c.height));
        text.setFontSize(c.fontSize);
        text.setText("ab");
        BitmapData picture(40, c.height, true, 0);
        text.drawViewPortToBitmapData(&picture);
        int32_t top = -1, bottom = -1;
        // Column 3 runs through the first glyph's box, so its first and last set pixels give the
        // ink's extent.
        for (int32_t y = 0; y < c.height; ++y)
            if (picture.getPixel32(3, y) != 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        EXPECT_EQ(top, c.inkTop) << c.multiline << " " << c.height << " " << c.fontSize;
        EXPECT_EQ(bottom, c.inkBottom) << c.multiline << " " << c.height << " " << c.fontSize;
        // The field itself, drawn where it stands on the native stage, puts its ink on the same rows.
        BitmapData onStage(60, 100, true, 0);
        text.field().drawInto(onStage, Matrix(1, 0, 0, 1, text.field().x(), text.field().y()),
                              PixelBox{0, 0, 60, 100}, true);
        // Column 3 of the snapshot is column 8 here, since the view port starts at x 5, and its
        // rows are shifted down by 50.
        EXPECT_NE(onStage.getPixel32(8, 50 + c.inkTop), 0u);
        EXPECT_EQ(onStage.getPixel32(8, 50 + c.inkTop - 1), 0u);
        // The field lives only for this pass of the loop, so it leaves the stage before it is
        // destroyed.
        text.setStage(nullptr);
    }
}

// A key refused by the limit frames the focused field for a moment; a snapshot
// of the field (no caret) never keeps the frame.
TEST_F(StageTextTest, AKeyPastTheLimitFramesTheFieldForAMoment) {
    // Manual time lets the test step to the exact millisecond at which the frame goes away.
    ScopedManualClock clock;
    field->setMaxChars(2);
    focused();
    // Samples the bottom right corner, which two short glyphs at the left cannot reach, so colour
    // there comes from the frame. The caret is switched back on afterwards to leave the field as
    // it was focused.
    const auto edge = [this](bool caret) {
        BitmapData picture(100, 16, true, 0);
        field->field().setShowsCaret(caret);
        field->field().drawInto(picture, Matrix(), PixelBox{0, 0, 100, 16}, true);
        field->field().setShowsCaret(true);
        return picture.getPixel32(99, 15) & 0xFFFFFF;
    };
    TextEvent typed(TextEvent::TEXT_INPUT, "ab");
    stage->dispatchInput(typed);
    EXPECT_EQ(edge(true), 0u) << "within the limit";
    TextEvent more(TextEvent::TEXT_INPUT, "c");
    stage->dispatchInput(more);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(edge(true), TextField::REFUSAL_COLOR);
    EXPECT_EQ(edge(false), 0u);
    // The frame is still there one millisecond before REFUSAL_MS and gone when it is reached.
    clock->advance(TextField::REFUSAL_MS - 1);
    EXPECT_EQ(edge(true), TextField::REFUSAL_COLOR);
    clock->advance(1);
    EXPECT_EQ(edge(true), 0u);
}

TEST_F(StageTextTest, FormatChangesAndFallbackNames) {
    // The stage text keeps the alignment name it was given, while the field beneath gets a side:
    // start becomes left and end becomes right.
    struct Case {
        std::string align, stored, applied;
    } cases[] = {{"end", "end", "right"}, {"start", "start", "left"}, {"center", "center", "center"}};
    for (const auto& c : cases) {
        field->setTextAlign(c.align);
        EXPECT_EQ(field->textAlign(), c.stored);
        EXPECT_EQ(field->field().getTextFormat().align, c.applied);
    }
    // An unknown weight falls back to normal instead of being stored.
    field->setFontWeight("heavy");
    EXPECT_EQ(field->fontWeight(), "normal");
    field->setFontWeight("bold");
    EXPECT_EQ(field->fontWeight(), "bold");
}

TEST(TextFieldMetrics, CharactersAndLinesInFieldCoordinates) {
    auto previous = FontEngine::setCurrent(std::make_shared<FixedMetricsFontEngine>());
    TextField f;
    f.setDefaultTextFormat(TextFormat("", 10));
    f.setMultiline(true);
    f.setText("ab\ncd");
    // 5 pixels a glyph, lines 10 high, 2-pixel gutter.
    EXPECT_EQ(f.getCharIndexAtPoint(8, 5), 1);
    // Row 15 is in the second line, which starts at index 3 because the line break counts as a
    // character; x 8 is in its second glyph, giving 4.
    EXPECT_EQ(f.getCharIndexAtPoint(8, 15), 4);
    // A point to the right of the line's last glyph hits no character, not the nearest one.
    EXPECT_EQ(f.getCharIndexAtPoint(30, 5), -1);
    auto box = f.getCharBoundaries(4);
    ASSERT_TRUE(box);
    // Character 4 is the d: one glyph in gives x 2 + 5 = 7, one line down gives y 2 + 10 = 12.
    EXPECT_EQ(box->x, 7);
    EXPECT_EQ(box->y, 12);
    EXPECT_EQ(f.getLineOffset(1), 3);
    EXPECT_EQ(f.getLineLength(0), 3);
    EXPECT_EQ(f.getLineMetrics(0).height, 10);
    EXPECT_THROW(f.getLineOffset(2), RangeError);
    // This test has no fixture, so it puts the earlier font engine back itself.
    FontEngine::setCurrent(previous);
}

}  // namespace
