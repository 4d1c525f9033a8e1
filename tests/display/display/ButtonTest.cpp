// Pressing, cancelling and triggering a button through the engine's touch processor.
#include "display/display/Button.h"

#include <gtest/gtest.h>

#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/ui/Mouse.h"
#include "tests/display/support/EngineFixture.h"

using engine::display::Button;
using engine::display::Sprite;
using engine::events::Event;
using engine::events::EventListener;
using engine::events::TouchPhase;
using engine::textures::Texture;

namespace {

// Sends touches through the engine's real touch processor and counts the triggers that arrive at
// the parent of the buttons.
class ButtonTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        startEngine();
        up = Texture::fromColor(100, 40, 0xFFFF0000);
        down = Texture::fromColor(100, 40, 0xFF00FF00);
        parent = std::make_shared<Sprite>();
        // The listener sits on the parent, so the count rises only if the event bubbles up from
        // the button.
        parent->addEventListener(Event::TRIGGERED, EventListener([this](Event*) { ++triggered; }));
        stage().addChild(parent);
    }

    // The button covers x 100 to 200 and y 100 to 140, so a touch at (150, 120) hits its centre.
    std::shared_ptr<Button> addButton(std::shared_ptr<Texture> downState = nullptr) {
        auto button = std::make_shared<Button>(up, "", downState);
        button->setX(100);
        button->setY(100);
        parent->addChild(button);
        return button;
    }

    // enqueue() only stores the touch. Advancing the processor right after it delivers the event,
    // so the caller can check the button at once.
    void touch(const char* phase, double x, double y) {
        engine().touchProcessor()->enqueue(0, phase, x, y);
        engine().touchProcessor()->advanceTime(0.1);
    }

    std::shared_ptr<Texture> up, down;
    std::shared_ptr<Sprite> parent;
    int triggered = 0;
};

}  // namespace

TEST_F(ButtonTest, PressShrinksAboutTheCentreAndReleaseTriggersOnceBubbling) {
    auto button = addButton();
    touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_TRUE(button->isDown());
    // Shrinking to 0.9 about the centre moves the contents by half of what is lost: 100 * 0.1 / 2
    // = 5 across and 40 * 0.1 / 2 = 2 down.
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 0.9);
    EXPECT_NEAR(button->contents().x(), 5, 1e-9);
    EXPECT_NEAR(button->contents().y(), 2, 1e-9);
    EXPECT_EQ(runtime::Mouse::cursor(), "button");
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(triggered, 1);
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 1.0);
    EXPECT_EQ(button->contents().x(), 0);

    // With a down texture only the texture changes.
    auto withDown = addButton(down);
    // Moved away from the first button, which is still at (100, 100), so that the touch at (10,
    // 310) can only hit this one.
    withDown->setX(0);
    withDown->setY(300);
    touch(TouchPhase::BEGAN, 10, 310);
    EXPECT_TRUE(withDown->isDown());
    EXPECT_DOUBLE_EQ(withDown->contents().scaleX(), 1.0);
    EXPECT_EQ(withDown->contents().x(), 0);
}

TEST_F(ButtonTest, StrayingBeyondTheMarginCancelsForGood) {
    // Pressed bounds: x 105 .. 195. Margin 50: up to 245 keeps the press.
    struct Case {
        double moveX;
        bool stillDown;
        int triggers;
    };
    // The margin is measured from the shrunken bounds: 195 + 50 = 245 still holds the press, while
    // 255 lies outside and cancels it.
    for (Case c : {Case{245, true, 1}, Case{255, false, 0}}) {
        triggered = 0;
        auto button = addButton();
        touch(TouchPhase::BEGAN, 150, 120);
        touch(TouchPhase::MOVED, c.moveX, 120);
        EXPECT_EQ(button->isDown(), c.stillDown) << c.moveX;
        touch(TouchPhase::MOVED, 150, 120);  // coming back does not press it again
        EXPECT_EQ(button->isDown(), c.stillDown) << c.moveX;
        // The release is over the button in both cases. Only a press that was never cancelled
        // turns it into a trigger.
        touch(TouchPhase::ENDED, 150, 120);
        EXPECT_EQ(triggered, c.triggers) << c.moveX;
        EXPECT_FALSE(button->isDown());
        // The next case puts its button in the same place, so this one must not stay behind and
        // take part in the touches.
        button->removeFromParent(true);
    }
}

TEST_F(ButtonTest, DisablingWhilePressedPutsItUpAndSendsNothing) {
    auto button = addButton();
    touch(TouchPhase::BEGAN, 150, 120);
    // Disabling ends the press at once, without waiting for the finger to lift, and the later
    // release finds nothing to trigger.
    button->setEnabled(false);
    EXPECT_FALSE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents().alpha(), 0.5);
    touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(runtime::Mouse::cursor(), "auto");

    button->setAlphaWhenDisabled(0.2);
    EXPECT_DOUBLE_EQ(button->contents().alpha(), 0.5);  // not until the next change
    // The alpha is applied when the enabled state changes, so the button has to go on and off
    // again before 0.2 shows.
    button->setEnabled(true);
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->contents().alpha(), 0.2);
}

TEST_F(ButtonTest, LabelComesAndGoesWithTheSameTextField) {
    EXPECT_THROW(Button(nullptr), runtime::ArgumentError);
    auto button = addButton();
    EXPECT_EQ(button->fontName(), "Verdana");
    EXPECT_EQ(button->fontSize(), 12);
    // An empty label creates no text field; the first text does.
    EXPECT_FALSE(button->textField());

    button->setText("OK");
    auto field = button->textField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->parent(), &button->contents());
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ(field->hAlign(), "center");
    EXPECT_FALSE(field->touchable());

    // Emptying the text only detaches the field. The button keeps the object, and the next text
    // brings the same one back.
    button->setText("");
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_EQ(button->text(), "");
    button->setText("Again");
    EXPECT_EQ(button->textField(), field);
    EXPECT_EQ(field->parent(), &button->contents());

    auto bounds = button->textBounds();
    bounds.x = 30;  // a copy: neither the button nor its field moves
    EXPECT_NE(button->textBounds().x, bounds.x);
    EXPECT_EQ(field->x(), 0);

    auto other = addButton();
    // Setting a font property creates the field even without a text, but it stays out of the
    // contents as long as there is nothing to show.
    other->setFontSize(20);
    EXPECT_TRUE(other->textField());
    EXPECT_EQ(other->textField()->parent(), nullptr);
}
