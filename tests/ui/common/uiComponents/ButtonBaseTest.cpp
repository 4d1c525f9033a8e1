// The press, cancel, enable and label rules every push button takes from its
// base, run over each of the four buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/display/Button.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/ui/Mouse.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using engine::display::Sprite;
using engine::events::Event;
using engine::events::TouchPhase;
using engine::textures::Texture;

namespace {

// How to make each button (100 x 40, pressed scale 0.9) and reach its parts.
template <class B>
struct Kind;

// The engine's own button hands out its contents by reference, while the three kinds below return
// a pointer that their Kind dereferences. Tests written against Kind see a Sprite& either way.
template <>
struct Kind<engine::display::Button> {
    // False makes expectedSounds() give an empty list, so the tests also check that this button
    // stays silent on release.
    static constexpr bool clickSound = false;
    static std::shared_ptr<engine::display::Button> make() {
        return std::make_shared<engine::display::Button>(Texture::fromColor(100, 40));
    }
    static Sprite& contents(engine::display::Button& b) { return b.contents(); }
};

template <>
struct Kind<common::uiComponents::ButtonEx> {
    static constexpr bool clickSound = true;
    static std::shared_ptr<common::uiComponents::ButtonEx> make() {
        return std::make_shared<common::uiComponents::ButtonEx>(Texture::fromColor(100, 40));
    }
    static Sprite& contents(common::uiComponents::ButtonEx& b) { return *b.contents(); }
};

template <>
struct Kind<common::uiComponents::Scale9Button> {
    static constexpr bool clickSound = true;
    static std::shared_ptr<common::uiComponents::Scale9Button> make() {
        auto skin = std::make_shared<common::uiComponents::Scale9Textures>(
            common::uiComponents::manager::TextureManager::instance().getUiTexture("Button_upSkin"),
            runtime::Rectangle(10, 10, 10, 10));
        auto b = std::make_shared<common::uiComponents::Scale9Button>(skin);
        // Left at its skin's own size, 30 x 30, the button would end at x 130 once placed at x
        // 100, and the touches at (150, 120) would miss it.
        b->setWidth(100);
        b->setHeight(40);
        b->setScaleWhenDown(0.9);
        return b;
    }
    static Sprite& contents(common::uiComponents::Scale9Button& b) { return *b.contents(); }
};

template <>
struct Kind<common::uiComponents::CustomButton> {
    static constexpr bool clickSound = true;
    static std::shared_ptr<common::uiComponents::CustomButton> make() {
        auto b = std::make_shared<common::uiComponents::CustomButton>(Texture::fromColor(100, 40));
        // With one texture a CustomButton shrinks to 0.8 by default, which would shift the
        // contents by 10 and 4 instead of the 5 and 2 that the shared tests expect.
        b->setScaleWhenDown(0.9);
        return b;
    }
    static Sprite& contents(common::uiComponents::CustomButton& b) { return *b.contents(); }
};

template <class B>
class ButtonBaseTest : public testui::UiFixture {
protected:
    // startUi() runs before the button is made because the nine-slice make() already asks the
    // TextureManager for a skin.
    void SetUp() override {
        startUi();
        parent = std::make_shared<Sprite>();
        // The listener sits on the parent, not on the button, so the count rises only when the
        // event bubbles.
        parent->addEventListener(Event::TRIGGERED, engine::events::EventListener([this](Event*) { ++triggered; }));
        stage().addChild(parent);
        button = Kind<B>::make();
        button->setX(100);
        button->setY(100);
        parent->addChild(button);
    }
    Sprite& contents() { return Kind<B>::contents(*button); }
    // The parentheses pick the count-and-value constructor: two clicks give {30, 30}, or {} for a
    // kind without the click sound. Braces would build a list of two numbers instead.
    std::vector<int> expectedSounds(int clicks) { return std::vector<int>(Kind<B>::clickSound ? clicks : 0, 30); }

    std::shared_ptr<Sprite> parent;
    std::shared_ptr<B> button;
    int triggered = 0;
};

using Buttons = ::testing::Types<engine::display::Button, common::uiComponents::ButtonEx,
                                 common::uiComponents::Scale9Button, common::uiComponents::CustomButton>;
// Each TYPED_TEST body runs once per type in the list, with a new fixture each time. A type added
// to the list needs its own Kind specialization first.
TYPED_TEST_SUITE(ButtonBaseTest, Buttons);

// The label rules, for the buttons that have a label (a CustomButton is a
// picture only).
template <class B>
class ButtonLabelTest : public ButtonBaseTest<B> {};
using LabelButtons =
    ::testing::Types<engine::display::Button, common::uiComponents::ButtonEx, common::uiComponents::Scale9Button>;
TYPED_TEST_SUITE(ButtonLabelTest, LabelButtons);

}  // namespace

// The fixture is a template, so its members depend on the type parameter and are found only
// through this->.
TYPED_TEST(ButtonBaseTest, PressShrinksAboutTheCentreAndTheReleaseTriggersOnce) {
    this->touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_TRUE(this->button->isDown());
    EXPECT_DOUBLE_EQ(this->contents().scaleX(), 0.9);
    // Shrinking about the centre leaves half of the lost size on each side: 100 * (1 - 0.9) / 2 =
    // 5 across and 40 * 0.1 / 2 = 2 down.
    EXPECT_NEAR(this->contents().x(), 5, 1e-9);
    EXPECT_NEAR(this->contents().y(), 2, 1e-9);
    EXPECT_EQ(runtime::Mouse::cursor(), "button");
    EXPECT_EQ(this->triggered, 0);

    this->touch(TouchPhase::ENDED, 150, 120);
    EXPECT_FALSE(this->button->isDown());
    EXPECT_EQ(this->triggered, 1);
    EXPECT_EQ(this->sounds, this->expectedSounds(1));
    EXPECT_EQ(this->contents().scaleX(), 1);
    EXPECT_EQ(this->contents().x(), 0);
    EXPECT_EQ(this->contents().y(), 0);
}

TYPED_TEST(ButtonBaseTest, StrayingBeyondTheMarginCancelsForGood) {
    // Pressed bounds reach x 195; the margin keeps the press up to 245.
    struct Case {
        double moveX;
        bool stillDown;
        int triggers;
    };
    // Both cases press the same button and triggered is not reset between them, so the expected
    // count is a running total: 1 after the move to 245, and still 1 after the cancelled press at
    // 246.
    int total = 0;
    for (Case c : {Case{245, true, 1}, Case{246, false, 0}}) {
        this->touch(TouchPhase::BEGAN, 150, 120);
        this->touch(TouchPhase::MOVED, c.moveX, 120);
        EXPECT_EQ(this->button->isDown(), c.stillDown) << c.moveX;
        // Coming back inside must change nothing: a press that was kept is still down, and one
        // that was cancelled does not start again.
        this->touch(TouchPhase::MOVED, 150, 120);
        EXPECT_EQ(this->button->isDown(), c.stillDown) << c.moveX;
        this->touch(TouchPhase::ENDED, 150, 120);
        total += c.triggers;
        EXPECT_EQ(this->triggered, total) << c.moveX;
        EXPECT_EQ(this->sounds, this->expectedSounds(total)) << c.moveX;
        EXPECT_EQ(this->contents().scaleX(), 1) << c.moveX;
    }
}

TYPED_TEST(ButtonBaseTest, DisablingPutsItUpFadesItAndIgnoresTouches) {
    // The button is disabled while a finger holds it, so setEnabled(false) itself has to undo the
    // press, scale included.
    this->touch(TouchPhase::BEGAN, 150, 120);
    this->button->setAlphaWhenDisabled(0.3);
    this->button->setEnabled(false);
    EXPECT_FALSE(this->button->isDown());
    EXPECT_EQ(this->contents().scaleX(), 1);
    EXPECT_DOUBLE_EQ(this->contents().alpha(), 0.3);
    // This ends the touch begun before the disabling, so the next BEGAN is a new press on a
    // disabled button.
    this->touch(TouchPhase::ENDED, 150, 120);
    this->touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_FALSE(this->button->isDown());
    EXPECT_EQ(runtime::Mouse::cursor(), "auto");
    this->touch(TouchPhase::ENDED, 150, 120);
    EXPECT_EQ(this->triggered, 0);

    this->button->setEnabled(true);
    EXPECT_DOUBLE_EQ(this->contents().alpha(), 1);
    // Without the hand cursor the press itself still works; only the cursor stays at "auto".
    this->button->setUseHandCursor(false);
    this->touch(TouchPhase::BEGAN, 150, 120);
    EXPECT_TRUE(this->button->isDown());
    EXPECT_EQ(runtime::Mouse::cursor(), "auto");
}

TYPED_TEST(ButtonLabelTest, TheLabelComesAndGoesAboveTheBackgroundWithOneField) {
    auto& b = *this->button;
    EXPECT_EQ(b.fontName(), "Verdana");
    EXPECT_EQ(b.fontSize(), 12);
    EXPECT_EQ(b.text(), "");
    // Sizing a nine-slice button lays out a label already; none is shown yet.
    if (b.textField()) { EXPECT_EQ(b.textField()->parent(), nullptr); }

    b.setText("OK");
    // Holding the field keeps it alive while it is detached, so the later checks can ask for its
    // parent and prove that the same object comes back.
    auto field = b.textField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->parent(), &this->contents());
    EXPECT_EQ(this->contents().getChildIndex(field.get()), 1);
    EXPECT_FALSE(field->touchable());
    // The style is changed before the text is emptied, to show below that colour and boldness
    // outlast a spell without a label.
    b.setFontColor(0xFF0000);
    b.setFontBold(true);

    // An empty text takes the field out of the contents but does not discard it; the next text
    // puts the same field back.
    b.setText("");
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_EQ(b.text(), "");
    b.setText("Again");
    EXPECT_EQ(b.textField(), field);
    EXPECT_EQ(field->parent(), &this->contents());
    EXPECT_EQ(b.fontColor(), 0xFF0000u);
    EXPECT_TRUE(b.fontBold());

    // New bounds reach the existing field at once, with no new text needed: x becomes 10 and the
    // width 60.
    b.setTextBounds(runtime::Rectangle(10, 5, 60, 20));
    EXPECT_EQ(field->x(), 10);
    EXPECT_EQ(field->width(), 60);
    auto bounds = b.textBounds();
    bounds.x = 30;  // a copy: the button's own stay
    EXPECT_EQ(b.textBounds().x, 10);
    EXPECT_EQ(bounds.x, 30);
}
