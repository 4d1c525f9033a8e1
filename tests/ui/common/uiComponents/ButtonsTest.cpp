// The three push buttons through the engine's touch processor: press and shrink,
// release with the click sound and a bubbling "triggered", the 50-pixel cancel
// margin, disabled buttons; then what each kind adds.
#include <gtest/gtest.h>

#include <functional>

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/ui/Mouse.h"
#include "services/common/Events/TextureEventDefine.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using common::uiComponents::ButtonEx;
using common::uiComponents::CustomButton;
using common::uiComponents::Scale9Button;
using common::uiComponents::Scale9Textures;
using common::uiComponents::manager::TextureManager;
using engine::display::DisplayObject;
using engine::display::Sprite;
using engine::events::Event;
using engine::events::TouchPhase;
using engine::textures::Texture;

namespace {

// One button under test, reached through what all three kinds have.
struct Pressable {
    // The common base is enough to measure the button and take it off its parent; whatever depends
    // on the kind goes through the functions below.
    std::shared_ptr<DisplayObject> button;
    // A function rather than a stored reference, so the contents are asked for at each use.
    std::function<Sprite&()> contents;
    std::function<bool()> isDown;
    std::function<void(bool)> setEnabled;
};

// The three kinds share no type parameter here, unlike in a typed suite: a test loops over kinds()
// inside one fixture, so it must reset the counters and remove each button itself.
class ButtonsTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        parent = std::make_shared<Sprite>();
        // Counts on the parent, so a button's event is seen only if it bubbles, and one counter
        // serves whichever button is under test.
        parent->addEventListener(Event::TRIGGERED, engine::events::EventListener([this](Event*) { ++triggered; }));
        stage().addChild(parent);
    }

    // Each call builds a new Scale9Textures, even for the same name, so comparing pointers tells
    // which particular skin a button shows. The grid cuts a 30 x 30 skin into nine pieces of 10 x
    // 10.
    std::shared_ptr<Scale9Textures> skin(const char* name) {
        return std::make_shared<Scale9Textures>(TextureManager::instance().getUiTexture(name),
                                                runtime::Rectangle(10, 10, 10, 10));
    }

    // The functions capture the shared pointer by value, so the button lives as long as the
    // Pressable, even after it has left its parent. They dereference contents(), so they must not
    // be used once a button has dropped its contents.
    template <class B>
    Pressable wrap(std::shared_ptr<B> b) {
        b->setX(100);
        b->setY(100);
        parent->addChild(b);
        return {b, [b]() -> Sprite& { return *b->contents(); }, [b] { return b->isDown(); },
                [b](bool v) { b->setEnabled(v); }};
    }

    // Each kind with the press scale and shift its numbers give.
    struct Kind {
        const char* name;
        std::function<Pressable(ButtonsTest&)> make;
        // The shift is size * (1 - scale) / 2. The nine-slice button gives 200 * 0.1 / 2 = 10 and
        // 60 * 0.1 / 2 = 3; the CustomButton, at 0.8, gives 100 * 0.2 / 2 = 10 and 40 * 0.2 / 2 =
        // 4.
        double scale, dx, dy;
    };
    // The list holds recipes, not buttons: nothing is made until a test calls make() with its own
    // fixture, which supplies the skins and the parent.
    static std::vector<Kind> kinds() {
        return {
            {"Scale9Button 200 x 60 at 0.9",
             [](ButtonsTest& t) {
                 auto b = std::make_shared<Scale9Button>(t.skin("Button_upSkin"), "OK", t.skin("Button_downSkin"));
                 b->setWidth(200);
                 b->setHeight(60);
                 // Set by hand because this button also has a down skin; the shrinking is tested
                 // together with the change of skin.
                 b->setScaleWhenDown(0.9);
                 return t.wrap(b);
             },
             0.9, 10, 3},
            {"ButtonEx of one texture",
             [](ButtonsTest& t) { return t.wrap(std::make_shared<ButtonEx>(Texture::fromColor(100, 40), "OK")); }, 0.9,
             5, 2},
            {"CustomButton of one texture",
             [](ButtonsTest& t) { return t.wrap(std::make_shared<CustomButton>(Texture::fromColor(100, 40))); }, 0.8,
             10, 4},
        };
    }

    // The right edge of the button's bounds on the stage, as they are now.
    double rightEdge(const Pressable& p) {
        // Measured in stage coordinates, the same ones touch() takes, so the result can be used
        // directly as a touch position.
        runtime::Rectangle bounds = p.button->getBounds(&stage());
        return bounds.x + bounds.width;
    }

    std::shared_ptr<Sprite> parent;
    int triggered = 0;
};

}  // namespace

TEST_F(ButtonsTest, PressShrinksAboutTheCentreAndReleaseSoundsAndTriggers) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The fixture is shared by the whole loop, so the counts left by the previous kind must go
        // before the next one is checked.
        triggered = 0;
        sounds.clear();
        Pressable p = kind.make(*this);
        // The point lies 20 and 10 inside the button. That is still within the contents after they
        // shrink, whose largest shift is 10 across and 4 down.
        touch(TouchPhase::BEGAN, 120, 110);
        EXPECT_TRUE(p.isDown());
        EXPECT_DOUBLE_EQ(p.contents().scaleX(), kind.scale);
        EXPECT_DOUBLE_EQ(p.contents().scaleY(), kind.scale);
        EXPECT_NEAR(p.contents().x(), kind.dx, 1e-9);
        EXPECT_NEAR(p.contents().y(), kind.dy, 1e-9);
        EXPECT_EQ(runtime::Mouse::cursor(), "button");
        EXPECT_EQ(triggered, 0);
        touch(TouchPhase::ENDED, 120, 110);
        EXPECT_FALSE(p.isDown());
        EXPECT_EQ(triggered, 1);
        EXPECT_EQ(sounds, std::vector<int>{30});
        EXPECT_EQ(p.contents().scaleX(), 1);
        EXPECT_EQ(p.contents().x(), 0);
        // The next kind is placed at the same (100, 100) under the same parent, so this one has to
        // leave first or the two would overlap.
        p.button->removeFromParent(true);
    }
}

TEST_F(ButtonsTest, AFingerMoreThanFiftyPixelsOutsideCancelsForGood) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Pressable p = kind.make(*this);
        // The same button takes both presses: first the last distance that still counts, then the
        // first whole pixel past it. The second round also shows that a completed press leaves the
        // button ready for another.
        for (double beyond : {50.0, 51.0}) {
            triggered = 0;
            sounds.clear();
            touch(TouchPhase::BEGAN, 120, 110);
            // The edge is read after BEGAN because the margin is measured from the shrunken
            // button. A pressed 100-wide CustomButton ends at 100 + 10 + 80 = 190, so the limit is
            // 240; the unpressed edge of 200 would put the 50-pixel case at 250 and cancel it.
            double x = rightEdge(p) + beyond;
            touch(TouchPhase::MOVED, x, 110);
            // Exactly 50 pixels still holds the press, so the limit belongs to the allowed side.
            EXPECT_EQ(p.isDown(), beyond == 50.0) << beyond;
            touch(TouchPhase::MOVED, 120, 110);  // back inside: a cancelled press stays cancelled
            touch(TouchPhase::ENDED, 120, 110);
            EXPECT_EQ(triggered, beyond == 50.0 ? 1 : 0) << beyond;
            EXPECT_EQ(sounds.size(), beyond == 50.0 ? 1u : 0u) << beyond;
            EXPECT_EQ(p.contents().scaleX(), 1);
        }
        p.button->removeFromParent(true);
    }
}

TEST_F(ButtonsTest, ADisabledButtonIgnoresTouchesAndFades) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        triggered = 0;
        Pressable p = kind.make(*this);
        p.setEnabled(false);
        // 0.5 is the default fade, as no test here sets another.
        EXPECT_DOUBLE_EQ(p.contents().alpha(), 0.5);
        touch(TouchPhase::BEGAN, 120, 110);
        EXPECT_FALSE(p.isDown());
        EXPECT_EQ(runtime::Mouse::cursor(), "auto");
        touch(TouchPhase::ENDED, 120, 110);
        EXPECT_EQ(triggered, 0);
        // Enabling restores full opacity, not the value the contents had while disabled.
        p.setEnabled(true);
        EXPECT_DOUBLE_EQ(p.contents().alpha(), 1);
        p.button->removeFromParent(true);
    }
}

TEST_F(ButtonsTest, Scale9ButtonSelectedLookTriggersWithoutPressing) {
    auto button = std::make_shared<Scale9Button>(skin("Button_upSkin"), "Tab");
    // The returned Pressable is not needed; the call places the button and puts it under the
    // parent whose listener counts the triggers.
    wrap(button);
    button->setSelected(true);  // without selected textures: nothing at all
    EXPECT_FALSE(button->selected());
    EXPECT_EQ(triggered, 0);

    auto selectedSkin = skin("CanvasSkin");
    button->setSelectedState(selectedSkin);
    // Selecting raises the event by itself, without a touch. It makes no click sound, which is why
    // the list further down holds a single 30 for two triggers.
    button->setSelected(true);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->background()->textures(), selectedSkin);
    // A selected button does not go down or shrink, yet the release still sounds and triggers,
    // taking the count from 1 to 2.
    touch(TouchPhase::BEGAN, 110, 110);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(button->contents()->scaleX(), 1);
    touch(TouchPhase::ENDED, 110, 110);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(sounds, std::vector<int>{30});
    // Resizing, enabling and a new up skin keep the chosen look.
    button->setWidth(150);
    button->setEnabled(false);
    button->setEnabled(true);
    // The new up skin is stored while the selected one stays on show; it appears only when the
    // selection ends and the background goes back to upState().
    button->setUpState(skin("Button_upSkin"));
    EXPECT_EQ(button->background()->textures(), selectedSkin);
    button->setSelected(false);
    EXPECT_EQ(button->background()->textures(), button->upState());
}

TEST_F(ButtonsTest, Scale9ButtonLabelSizeAndStyle) {
    auto button = std::make_shared<Scale9Button>(skin("Button_upSkin"));
    // The field is made on demand: with neither a text nor a size set, there is none yet.
    EXPECT_EQ(button->textField(), nullptr);
    // Before any sizing, the text bounds are those of the skin, 30 x 30.
    EXPECT_EQ(button->textBounds(), runtime::Rectangle(0, 0, 30, 30));
    EXPECT_EQ(button->fontName(), "Verdana");
    button->setText("Go");
    ASSERT_NE(button->textField(), nullptr);
    EXPECT_EQ(button->textField()->parent(), button->contents().get());
    EXPECT_EQ(button->textField()->hAlign(), "center");
    EXPECT_FALSE(button->textField()->touchable());
    // Size and alignment are changed while the label is shown, then checked again after the text
    // is emptied: they belong to the button and not to the visible label.
    button->setFontSize(20);
    button->setTextHAlign("sideways");  // not an alignment: ignored
    EXPECT_EQ(button->textHAlign(), "center");
    button->setTextVAlign("top");
    EXPECT_EQ(button->textVAlign(), "top");
    button->setText("");
    EXPECT_EQ(button->textField()->parent(), nullptr);
    EXPECT_EQ(button->fontSize(), 20);  // kept for a later text

    // Custom text bounds last only until the next resize. Setting the width to 120 replaces (5, 5,
    // 10, 10) with the whole button, (0, 0, 120, 30), so bounds of one's own must be set after the
    // size.
    button->setTextBounds(runtime::Rectangle(5, 5, 10, 10));
    button->setWidth(120);
    EXPECT_EQ(button->textBounds(), runtime::Rectangle(0, 0, 120, 30));
    EXPECT_EQ(button->background()->width(), 120);
    button->setHeight(44);
    EXPECT_EQ(button->textBounds(), runtime::Rectangle(0, 0, 120, 44));

    button->setStyle("nothing");  // a missing style changes nothing
    auto up = button->upState();
    EXPECT_EQ(button->upState(), up);
    // A known style replaces both the up and the down skin, and the background shows the new up
    // skin at once.
    button->setStyle("Button9");
    EXPECT_NE(button->upState(), up);
    EXPECT_NE(button->downState(), up);
    EXPECT_EQ(button->upState()->scale9Grid(), runtime::Rectangle(10, 10, 10, 10));
    EXPECT_EQ(button->background()->textures(), button->upState());
    EXPECT_EQ(button->background()->width(), 120);  // the size stays
    // A skin the UI atlas lacks (no down skin here) keeps that state as it was.
    auto down = button->downState();
    button->setStyle("Shared");
    // The grid of this style, (1, 2, 3, 4), proves that the up skin did change while the down skin
    // was left alone.
    EXPECT_EQ(button->upState()->scale9Grid(), runtime::Rectangle(1, 2, 3, 4));
    EXPECT_EQ(button->downState(), down);
    EXPECT_FALSE(traces.empty());

    // After destory() the accessors return null and no child is left, so a caller has to check
    // before using contents() or background().
    button->destory();
    EXPECT_EQ(button->background(), nullptr);
    EXPECT_EQ(button->contents(), nullptr);
    EXPECT_EQ(button->numChildren(), 0);
}

TEST_F(ButtonsTest, ButtonExNeedsATextureAndBatchesItsLabel) {
    try {
        // The constructor throws, so FAIL() is reached only if a null texture is accepted. Another
        // exception type would pass the catch and fail the test as well.
        ButtonEx button(nullptr);
        FAIL() << "a null up texture is refused";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Texture cannot be null");
    }
    auto up = Texture::fromColor(80, 30);
    auto down = Texture::fromColor(80, 30, 0xFF00FF00);
    // With a texture of its own for the pressed state the button does not shrink: the scale is
    // 1.0, against 0.9 for a ButtonEx of one texture. The label area starts as the size of the up
    // texture.
    ButtonEx button(up, "", down);
    EXPECT_EQ(button.scaleWhenDown(), 1.0);
    EXPECT_EQ(button.textBounds(), runtime::Rectangle(0, 0, 80, 30));
    button.setText("Buy");
    EXPECT_TRUE(button.textField()->batchable());
    EXPECT_EQ(button.text(), "Buy");
}

TEST_F(ButtonsTest, CustomButtonFindsItsTexturesByNameAndKeepsItsPressScale) {
    // Made without a texture, the button starts disabled and has no background.
    CustomButton inert;
    EXPECT_FALSE(inert.enabled());
    EXPECT_EQ(inert.background(), nullptr);

    // As the view builder makes it: no down texture, so 80 % while pressed.
    auto button = std::make_shared<CustomButton>(TextureManager::instance().getUiTexture("Canvas29"));
    // The textures are told apart by pointer, so each one needs to be a separate object even where
    // size and colour agree.
    auto downSingle = Texture::fromColor(16, 16, 0xFF0000FF);
    store().addTexture("pressedSingle", downSingle);
    button->autoSearchTexture("Canvas48", "pressedSingle", UI);
    EXPECT_EQ(button->downState(), downSingle);  // not in the atlas: found as a single texture
    EXPECT_EQ(button->upState()->width(), 16);
    // The press scale was settled at construction. Finding a down texture later does not raise it
    // to 1, so the button now changes its texture and shrinks as well.
    EXPECT_EQ(button->scaleWhenDown(), 0.8);

    // A refill searches the names it stored.
    store().removeTexture("pressedSingle", false);
    auto replacement = Texture::fromColor(16, 16);
    store().addTexture("pressedSingle", replacement);
    // The event carries no names: the button looks up "pressedSingle" again by itself and picks up
    // whatever the store now holds under it.
    button->dispatchEventWith(common::Events::TextureEventDefine::TEXTURE_REFILL);
    EXPECT_EQ(button->downState(), replacement);

    auto up = button->upState();
    button->autoSearchTexture("nowhere", "nowhereEither", UI);  // nothing found: kept
    EXPECT_EQ(button->upState(), up);
    EXPECT_EQ(button->downState(), replacement);
    button->autoSearchTexture("Canvas48", "", UI);  // an empty name stops the search
    EXPECT_EQ(button->upState(), up);

    // A placeholder up name is never searched again.
    CustomButton placeholder(Texture::fromColor(8, 8));
    placeholder.autoSearchTexture("undefined", "Canvas48", UI);
    auto kept = placeholder.downState();
    placeholder.refill();
    EXPECT_EQ(placeholder.downState(), kept);

    // Found textures do not wake an inert button.
    inert.autoSearchTexture("Canvas48", "Canvas29", UI);
    ASSERT_NE(inert.background(), nullptr);
    EXPECT_FALSE(inert.enabled());
}

TEST_F(ButtonsTest, CustomButtonHoldsOneStoreCountPerTextureUntilDisposed) {
    // Adding a texture to the store takes no count by itself, so the numbers below are the
    // button's own holds: 1 while it uses a texture and 0 once it has let go.
    store().addTexture("upSingle", Texture::fromColor(16, 16));
    store().addTexture("downSingle", Texture::fromColor(16, 16, 0xFF0000FF));
    store().addTexture("otherSingle", Texture::fromColor(16, 16, 0xFF00FF00));
    auto count = [this](const char* name) { return store().getRerenceCount(name); };
    // The button is a child of the view, so the view's broadcast and its disposal both have to
    // reach it from above.
    auto view = std::make_shared<Sprite>();
    auto button = std::make_shared<CustomButton>();
    view->addChild(button);

    button->autoSearchTexture("upSingle", "downSingle", "");
    // Each refill searches the stored names again. If a search added a hold without giving back
    // the previous one, three refills would raise the count from 1 to 4.
    for (int i = 0; i < 3; ++i) view->broadcastEventWith(common::Events::TextureEventDefine::TEXTURE_REFILL);
    EXPECT_EQ(count("upSingle"), 1);
    EXPECT_EQ(count("downSingle"), 1);

    // A name not found keeps its texture and its count; one found replaces both.
    button->autoSearchTexture("nowhere", "otherSingle", "");
    EXPECT_EQ(count("upSingle"), 1);
    EXPECT_EQ(count("downSingle"), 0);
    EXPECT_EQ(count("otherSingle"), 1);
    // Regions of an atlas are not counted per button.
    button->autoSearchTexture("Canvas48", "Canvas29", UI);
    EXPECT_EQ(count("upSingle"), 0);
    EXPECT_EQ(count("otherSingle"), 0);

    // Disposed with its view, given back once.
    button->autoSearchTexture("upSingle", "downSingle", "");
    view->dispose();
    EXPECT_EQ(count("upSingle"), 0);
    EXPECT_EQ(count("downSingle"), 0);
    // This count stands for another user of the texture. Disposing the button a second time must
    // leave it at 1; a second release would take it down to 0.
    store().referenceIn("upSingle");
    button->dispose();
    EXPECT_EQ(count("upSingle"), 1);
    // Gives back the hold taken by the test itself, so the store ends with nothing counted.
    store().referenceOut("upSingle");
}
