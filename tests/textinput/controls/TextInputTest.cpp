/*
 * Drives a text input from the outside, through touches, keys and typed text, and checks what
 * reaches its text, its events and the native field behind it. SetUp places the input at (20, 40),
 * 200 by 30, but leaves it off the stage, so a test can set properties before the first
 * validation. addAndValidate() then brings the editor and its native field to life, after which
 * editor() and field() can be used. Changes made through the input's setters reach the native
 * field at a later step() or frame(), while typing comes back into the input's text at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/text/StageText.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/textinput/support/TextInputFixture.h"
#include "display/text/BitmapFont.h"
#include "textinput/controls/TextInput.h"
#include "textinput/controls/text/BitmapFontTextRenderer.h"
#include "textinput/controls/text/StageTextTextEditor.h"
#include "textinput/core/ITextRenderer.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "textinput/text/BitmapFontTextFormat.h"

namespace {

using textinput::controls::TextInput;
using textinput::controls::text::StageTextTextEditor;
using textinput::events::InputEventType;

class TextInputTest : public testtextinput::TextInputFixture {
protected:
    void SetUp() override {
        startEngine();
        input = std::make_shared<TextInput>();
        input->setX(20);
        input->setY(40);
        input->setWidth(200);
        input->setHeight(30);
        // The recorded types keep the order in which they were sent. The lambda copies the
        // pointer, since the loop variable is gone by the time an event arrives.
        for (const char* type : {engine::events::Event::CHANGE, InputEventType::ENTER, InputEventType::FOCUS_IN,
                                 InputEventType::FOCUS_OUT})
            input->addEventListener(type, engine::events::EventListener([this, type] { events.push_back(type); }));
    }
    void addAndValidate() {
        stage().addChild(input);
        step();
        step();  // the native field reported "complete" during the first validation
    }
    // Dereferences the cast unchecked, so the input must already have an editor, and one of this
    // class.
    StageTextTextEditor& editor() { return *dynamic_cast<StageTextTextEditor*>(input->textEditor()); }
    // Ask for the field anew after a removal from the stage or a change of "multiline": both end
    // the old native field, and a reference kept from before would dangle. While the input is off
    // the stage there is no field to return.
    runtime::StageText& field() { return *editor().stageText(); }

    std::shared_ptr<TextInput> input;
    std::vector<std::string> events;
};

// One run through the whole cycle: a tap gives the focus, typing changes the text, Enter is
// reported, and hiding the input takes the focus away.
TEST_F(TextInputTest, TapFocusesTheFieldAndTypedTextComesBack) {
    addAndValidate();
    ASSERT_TRUE(input->textEditor());
    const runtime::Rectangle& vp = field().viewPort();
    EXPECT_EQ(vp.x, 20);
    EXPECT_EQ(vp.y, 40);
    EXPECT_EQ(vp.width, 200);

    tap(60, 50);
    EXPECT_TRUE(input->textEditorHasFocus());
    // The native stage's focus is the text field inside the StageText, not the StageText itself.
    EXPECT_EQ(nativeStage->focus(), &field().field());
    EXPECT_TRUE(nativeStage->textEntryActive());
    EXPECT_EQ(events, std::vector<std::string>{InputEventType::FOCUS_IN});

    type("hello");
    EXPECT_EQ(input->text(), "hello");
    type(" you");
    EXPECT_EQ(input->text(), "hello you");
    // One change for each type() call, however many characters it brings: nine characters, two
    // events.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("change")), 2);

    events.clear();
    // In a single-line field Enter is reported as an event and adds nothing to the text.
    key(runtime::Keyboard::ENTER);
    EXPECT_EQ(events, std::vector<std::string>{InputEventType::ENTER});
    EXPECT_EQ(input->text(), "hello you");

    // The validation that pushes the text into the editor reports nothing.
    events.clear();
    step();
    EXPECT_TRUE(events.empty());

    // No step() follows: hiding the input has to release the native focus and end text entry
    // immediately.
    input->setVisible(false);
    EXPECT_FALSE(input->textEditorHasFocus());
    EXPECT_EQ(nativeStage->focus(), nullptr);
    EXPECT_FALSE(nativeStage->textEntryActive());
    EXPECT_EQ(events, std::vector<std::string>{InputEventType::FOCUS_OUT});
}

// The box spans x 20 to 220 and y 40 to 70, so (300, 300) lies outside it. A tap counts only if
// the same finger begins and ends inside. The cases share one input and nothing clears the focus
// between them, so the case that gains it has to stay last.
TEST_F(TextInputTest, TouchesThatDoNotEndOverTheInputLeaveItUnfocused) {
    addAndValidate();
    struct Case {
        const char* name;
        std::vector<std::tuple<int, const char*, double, double>> touches;
        bool focused;
    } cases[] = {
        {"ends outside", {{0, "began", 60, 50}, {0, "moved", 300, 300}, {0, "ended", 300, 300}}, false},
        {"second finger ignored",
         {{0, "began", 60, 50},
          {1, "began", 70, 50},
          {1, "ended", 300, 300},
          {0, "moved", 300, 300},
          {0, "ended", 300, 300}},
         false},
        {"began outside", {{0, "began", 300, 300}, {0, "moved", 60, 50}, {0, "ended", 60, 50}}, false},
        {"tap inside", {{0, "began", 60, 50}, {0, "ended", 61, 50}}, true},
    };
    for (const auto& c : cases) {
        for (const auto& [id, phase, x, y] : c.touches) touch(id, phase, x, y);
        EXPECT_EQ(input->textEditorHasFocus(), c.focused) << c.name;
    }
}

TEST_F(TextInputTest, DisabledOrReadOnlyInputsIgnoreTaps) {
    addAndValidate();
    input->setIsEditable(false);
    step();
    tap(60, 50);
    EXPECT_FALSE(input->textEditorHasFocus());
    // Editable again before the input is disabled, so the second tap is refused for the disabled
    // state alone.
    input->setIsEditable(true);
    input->setIsEnabled(false);
    step();
    tap(60, 50);
    EXPECT_FALSE(input->textEditorHasFocus());
}

// Characters that the restriction refuses do not use up the limit: "ab cd ef gh" without spaces
// and with a limit of 6 gives "abcdef", where counting the spaces would stop at "abcd". A limit of
// 0 means none, and an empty restriction lets everything in.
TEST_F(TextInputTest, EntryRulesReachTheFieldAndLimitTyping) {
    struct Case {
        int32_t maxChars;
        std::string restrict, typed, expected;
    } cases[] = {
        {7, "", "abcdefghij", "abcdefg"},
        {15, "0-9", "tel 0123-456", "0123456"},
        {6, "^ ", "ab cd ef gh", "abcdef"},
        {0, "", "你好，世界", "你好，世界"},
    };
    // Password display changes what the field shows; the cases below still read the typed
    // characters back in plain form.
    input->setDisplayAsPassword(true);
    addAndValidate();
    EXPECT_TRUE(field().displayAsPassword());
    for (const auto& c : cases) {
        // The input carries over from case to case, so the text of the last one must go before new
        // limits are tried.
        input->setText("");
        input->setMaxChars(c.maxChars);
        input->setRestrict(c.restrict);
        step();
        EXPECT_EQ(field().maxChars(), c.maxChars);
        input->setFocus();
        type(c.typed);
        EXPECT_EQ(input->text(), c.expected) << c.typed;
    }
}

// A name field as the role screens make it, through a sequence of keys and a
// drawn name put in from outside: its text, caret and selection after each, and
// whether it shows that a key was refused.
TEST_F(TextInputTest, NameEntryKeepsTheCaretSelectsAllAndRefusesPastItsLimitVisibly) {
    // Time stands still unless a step advances it, so the sign of a refused key stays up for
    // exactly as long as the steps below say.
    runtime::ScopedManualClock clock;
    input->setMaxChars(7);
    addAndValidate();
    tap(60, 50);
    // Sends the key press alone, with no typed text after it: the selection changes while the
    // letter stays out of the text.
    const auto ctrlA = [this] {
        runtime::KeyboardEvent down(runtime::KeyboardEvent::KEY_DOWN, 'a', 'A', 0, true);
        nativeStage->dispatchInput(down);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string text;
        int32_t begin, end;  // the selection; the caret is at `end`
        bool refused;
    };
    // Each step starts from the state the one before it left, so their order matters. "Brenna" has
    // one place free under the limit of 7: of "xyz" the "x" goes in and the rest is refused. With
    // the whole text selected, "Kay" replaces it and is not refused, although the field was full.
    // A name set from outside puts the caret at its end, wherever it stood before.
    const Step steps[] = {
        {"typed", [&] { type("Aldric"); }, "Aldric", 6, 6, false},
        {"left twice", [&] { key(runtime::Keyboard::LEFT), key(runtime::Keyboard::LEFT); }, "Aldric", 4, 4, false},
        {"a drawn name", [&] { input->setText("Brennan"), step(); }, "Brennan", 7, 7, false},
        {"backspace", [&] { key(runtime::Keyboard::BACKSPACE); }, "Brenna", 6, 6, false},
        {"past the limit", [&] { type("xyz"); }, "Brennax", 7, 7, true},
        {"the sign goes", [&] { clock->advance(runtime::TextField::REFUSAL_MS); }, "Brennax", 7, 7, false},
        {"home, then a key on a full field", [&] { key(runtime::Keyboard::HOME), type("q"); }, "Brennax", 0, 0, true},
        {"ctrl+a, when the sign has gone", [&] { clock->advance(runtime::TextField::REFUSAL_MS), ctrlA(); }, "Brennax",
         0, 7, false},
        {"typed over the whole", [&] { type("Kay"); }, "Kay", 3, 3, false},
        {"a shorter drawn name", [&] { input->setText("Bo"), step(); }, "Bo", 2, 2, false},
        {"ctrl+a, backspace", [&] { ctrlA(), key(runtime::Keyboard::BACKSPACE); }, "", 0, 0, false},
    };
    const runtime::TextField& native = field().field();
    for (const Step& s : steps) {
        // Names the step in a failure message, as all of them share the checks below.
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(input->text(), s.text);
        // Input and native field are compared apart, because setText() reaches the native field
        // only with the step() that follows it in the list.
        EXPECT_EQ(native.text(), s.text);
        EXPECT_EQ(native.selectionBeginIndex(), s.begin);
        EXPECT_EQ(native.selectionEndIndex(), s.end);
        EXPECT_EQ(native.caretIndex(), s.end);
        EXPECT_EQ(native.showsRefusal(), s.refused);
    }
}

// Text being composed belongs to the field's display and not to its text. A new composition
// replaces the one before it, so "你" takes the place of "ni". Committing "你好" clears the
// composition and adds the two characters after "ab".
TEST_F(TextInputTest, CompositionShowsInTheFieldUntilCommitted) {
    addAndValidate();
    tap(60, 50);
    type("ab");
    compose("ni");
    compose("你");
    EXPECT_EQ(field().field().composition(), "你");
    EXPECT_EQ(input->text(), "ab");
    EXPECT_EQ(field().field().lineTexts(), std::vector<std::string>{"ab你"});
    // While a composition is open, Backspace must not remove the "b" already entered.
    key(runtime::Keyboard::BACKSPACE);  // the input method's own key
    EXPECT_EQ(input->text(), "ab");
    type("你好");
    EXPECT_EQ(field().field().composition(), "");
    EXPECT_EQ(input->text(), "ab你好");
    // With nothing being composed, the same key deletes again, and it takes one whole character,
    // not one byte of it.
    key(runtime::Keyboard::BACKSPACE);
    EXPECT_EQ(input->text(), "ab你");
}

// The prompt depends on two texts: it shows if the input's text is empty and the prompt itself is
// not. The padding of 5 is taken off on both sides, 200 - 2 * 5 = 190.
TEST_F(TextInputTest, PromptShowsOnlyWhileTheTextIsEmpty) {
    input->setPrompt("Name");
    input->setPadding(5);
    input->promptProperties().setProperty(
        "textFormat", std::make_shared<textinput::text::BitmapFontTextFormat>(std::make_shared<engine::text::BitmapFont>()));
    addAndValidate();
    auto* prompt = input->promptTextRenderer();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), "Name");
    EXPECT_TRUE(prompt->visible());
    EXPECT_EQ(prompt->x(), 5);
    EXPECT_EQ(prompt->actualWidth, 190);  // given the input's box less the padding
    auto* renderer = dynamic_cast<textinput::controls::text::BitmapFontTextRenderer*>(prompt);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->layoutText(), "Name");
    input->setText("x");
    step();
    EXPECT_FALSE(prompt->visible());
    input->setText("");
    step();
    EXPECT_TRUE(prompt->visible());
    input->setPrompt("");
    step();
    EXPECT_FALSE(prompt->visible());
}

// The proxy reports each of the five assignments at once, even the repeats of the same value, but
// the editor keeps its size of 12 until the step. A name the editor does not know passes without
// an error.
TEST_F(TextInputTest, EditorStylesAreAppliedOnceAtTheNextValidation) {
    addAndValidate();
    int changes = 0;
    input->textEditorProperties().addOnChangeCallback(textinput::core::PropertyProxy::OnChange(
        [&](textinput::core::PropertyProxy*, const std::string&) { ++changes; }));
    for (int i = 0; i < 3; ++i) input->textEditorProperties().setProperty("fontSize", 30);
    input->textEditorProperties().setProperty("textAlign", "end");
    input->textEditorProperties().setProperty("noSuchStyle", 1);
    EXPECT_EQ(editor().fontSize(), 12);
    step();
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(editor().fontSize(), 30);
    EXPECT_EQ(field().fontSize(), 30);
    EXPECT_EQ(field().textAlign(), "end");
    // The measuring field gets "right" where the native field gets "end".
    EXPECT_EQ(editor().measureTextField()->defaultTextFormat().align, "right");
}

// Text and focus are asked for while there is no native field to take them, so the input has to
// hold on to the request until its field exists.
TEST_F(TextInputTest, FocusAndSelectionAskedEarlyAreAppliedAfterTheFirstValidation) {
    input->setText("abcdef");
    input->setFocus();
    stage().addChild(input);
    step();
    step();
    EXPECT_TRUE(input->textEditorHasFocus());

    // An end of -1 means the same place as the start, which puts the caret at 2 with nothing
    // selected. The text has six characters, so 6 is the last index allowed and 7 is refused.
    struct Case {
        int32_t start, end;
        std::string error;
    } cases[] = {
        {2, -1, ""},
        {-1, 3, "Expected start index >= 0. Received -1."},
        {0, 7, "Expected end index <= 6. Received 7."},
    };
    for (const auto& c : cases) {
        try {
            input->selectRange(c.start, c.end);
            // Reached only if nothing was thrown, so a case that expects an error fails here.
            EXPECT_EQ(c.error, "");
            EXPECT_EQ(field().selectionActiveIndex(), 2);
            EXPECT_EQ(field().selectionAnchorIndex(), 2);
        } catch (const runtime::RangeError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The third glyph begins at 20 + 2 + 12 = 34. One pixel into it is nearer its left edge and gives
// caret 2; five of its six pixels in is nearer the right edge and gives 3. The text ends at 58, so
// a tap at 170 puts the caret after the last character, at 6.
TEST_F(TextInputTest, TapPlacesTheCaretAtTheTouchedCharacter) {
    input->setText("abcdef");
    addAndValidate();
    // Fixed metrics: 12-pixel font, 6 pixels a glyph, after the 2-pixel gutter.
    struct Case {
        double x;
        int32_t caret;
    } cases[] = {{20 + 2 + 6 * 2 + 1, 2}, {20 + 2 + 6 * 2 + 5, 3}, {20 + 150, 6}};
    for (const auto& c : cases) {
        tap(c.x, 50);
        step();
        EXPECT_EQ(field().field().caretIndex(), c.caret) << c.x;
        // Gives the focus up so that the next tap, too, is one that focuses the field and places
        // the caret in one go.
        editor().clearFocus();
        step();
    }
}

// The editor outlives the removal while its native fields do not. Back on the stage it needs the
// same two steps as the first time before it has a working field again.
TEST_F(TextInputTest, RemovalFromTheStageDisposesTheNativeField) {
    addAndValidate();
    tap(60, 50);
    ASSERT_NE(nativeStage->focus(), nullptr);
    // Counted while the fields are still there, so that the difference shows both of them leaving
    // the native stage.
    size_t nativeChildren = nativeStage->numChildren();
    input->removeFromParent();
    EXPECT_EQ(nativeStage->focus(), nullptr);
    EXPECT_EQ(nativeStage->numChildren(), nativeChildren - 2);  // the field and the measuring field
    EXPECT_FALSE(editor().stageText());
    stage().addChild(input);
    step();
    step();
    ASSERT_TRUE(editor().stageText());
    tap(60, 50);
    EXPECT_TRUE(input->textEditorHasFocus());
}

// With "multiline" set, Enter breaks the line and is not reported as an event. Back is then the
// key that leaves the field, and it keeps the text as it is.
TEST_F(TextInputTest, MultilineEditorKeepsEnterAndBackTakesTheFocus) {
    input->textEditorProperties().setProperty("multiline", true);
    input->setText("ab");
    addAndValidate();
    ASSERT_TRUE(field().multiline());
    tap(60, 50);
    // Puts the caret behind "ab" wherever the tap left it, so the break falls at the end.
    key(runtime::Keyboard::END);
    key(runtime::Keyboard::ENTER);
    type("c");
    EXPECT_EQ(input->text(), "ab\nc");
    events.clear();
    key(runtime::Keyboard::BACK);
    EXPECT_EQ(events, std::vector<std::string>{InputEventType::FOCUS_OUT});
    EXPECT_EQ(nativeStage->focus(), nullptr);

    // Below the last line the caret goes to the end of the text.
    tap(30, 68);
    step();
    // "ab", the break and "c" make four characters, so 4 is the end of the text.
    EXPECT_EQ(field().field().caretIndex(), 4);

    // A single-line editor again: a new native field replaces the old one.
    input->textEditorProperties().setProperty("multiline", false);
    step();
    EXPECT_FALSE(field().multiline());
    EXPECT_TRUE(field().isComplete());
    EXPECT_EQ(field().text(), "ab\nc");
}

// The native field floats over the whole frame: it shows only while focused,
// and a focused field that a pop-up covers or whose panel is hidden (still on
// the stage, so no longer drawn) hides and gives the focus up.
TEST_F(TextInputTest, TheNativeFieldShowsOnlyWhileFocusedAndNothingCoversIt) {
    auto panel = std::make_shared<engine::display::Sprite>();
    stage().addChild(panel);
    panel->addChild(input);
    input->setText("Aldric");
    step();
    step();
    frame();
    EXPECT_FALSE(field().visible()) << "unfocused: the snapshot shows the text";

    tap(60, 50);
    frame();
    EXPECT_TRUE(field().visible());
    // The quad is as large as the stage and added last, so it lies over the panel and the input.
    auto mask = std::make_shared<engine::display::Quad>(320, 480, 0x000000);
    stage().addChild(mask);
    frame();
    EXPECT_FALSE(field().visible()) << "under a pop-up's mask";
    EXPECT_FALSE(input->textEditorHasFocus());
    // Uncovering the input does not bring the field back: the focus was given up, and only a new
    // tap restores it.
    mask->removeFromParent();
    frame();
    EXPECT_FALSE(field().visible());

    tap(60, 50);
    frame();
    ASSERT_TRUE(field().visible());
    panel->setVisible(false);
    frame();
    EXPECT_FALSE(field().visible()) << "its panel closed";
    EXPECT_EQ(nativeStage->focus(), nullptr);
    EXPECT_FALSE(nativeStage->textEntryActive());
    // The same holds for a panel shown again: the input is drawn, but its field waits for a tap.
    panel->setVisible(true);
    frame();
    EXPECT_FALSE(field().visible());
    tap(60, 50);
    frame();
    EXPECT_TRUE(field().visible()) << "focused again once shown";
}

// The holder's place and scale both move the field: 15 + 2 * 20 = 55. Its width stays 200, where
// the holder's scale would have made it 400.
TEST_F(TextInputTest, NativeFieldFollowsTheInputOnTheNextDrawnFrame) {
    auto holder = std::make_shared<engine::display::Sprite>();
    stage().addChild(holder);
    holder->addChild(input);
    step();
    step();
    holder->setX(15);
    holder->setScaleX(2);
    frame();
    EXPECT_EQ(field().viewPort().x, 15 + 40);
    EXPECT_EQ(field().viewPort().width, 200);  // only the editor's own scale counts
}

// A window resized moves and scales the engine's viewport: the native field,
// focused or not, takes the input's new place, size and lettering.
TEST_F(TextInputTest, NativeFieldFollowsAResizedWindow) {
    addAndValidate();
    frame();
    const int32_t letters = field().fontSize();
    tap(60, 50);
    ASSERT_TRUE(input->textEditorHasFocus());
    // Twice the stage size, with its corner at (40, 10): the input's x becomes 40 + 2 * 20 = 80
    // and its y 10 + 2 * 40 = 90.
    engineInstance->setViewPort(runtime::Rectangle(40, 10, 640, 960));  // the stage twice as large, at (40, 10)
    frame();
    frame();
    EXPECT_EQ(field().viewPort(), runtime::Rectangle(40 + 2 * 20, 10 + 2 * 40, 2 * 200, 2 * 30));
    EXPECT_EQ(field().fontSize(), 2 * letters);
    // The resize happened while the user was in the field and must not throw them out of it.
    EXPECT_TRUE(input->textEditorHasFocus());
}

TEST_F(TextInputTest, FallbackFieldServesWhereThePlatformHasNone) {
    // Has to come before the first validation, which is when the native field is created.
    runtime::StageText::setSupported(false);
    addAndValidate();
    EXPECT_EQ(field().className(), "StageTextField");
    tap(60, 50);
    type("42");
    EXPECT_EQ(input->text(), "42");
}

}  // namespace
