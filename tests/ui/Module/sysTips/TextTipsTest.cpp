// The toast of text pieces (laid out in a row, faded, closed through the tip
// registry) and the title tip that slides like the banners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/text/TextField.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/ui/Module/sysTips/support/TipsFixture.h"
#include "ui/Module/sysTips/tips/TextTip.h"
#include "ui/Module/sysTips/tips/TextTip2.h"
#include "ui/common/uiComponents/Canvas.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"
#include "ui/common/uiComponents/manager/style/CanvasStyle.h"

using common::uiComponents::manager::TipsManager;
using Module::sysTips::tips::TextTip;
using Module::sysTips::tips::TextTip2;

namespace {

// Builds one entry of the toast's data as a map of five keys. The helper below puts such maps in a
// list, because the registry accepts the toast's data only as a list.
runtime::Value piece(int32_t width, int32_t height, const std::string& text, double size, uint32_t color) {
    runtime::Value p = runtime::Value::object();
    p.set("width", width);
    p.set("height", height);
    p.set("text", text);
    p.set("size", size);
    p.set("color", color);
    return p;
}

// Each piece is one pixel taller than the one before, starting at 71: widths {120, 200, 80} get
// heights 71, 72 and 73. The last piece is therefore the tallest, and the background height
// expected in a case can be read from its number of pieces.
runtime::Value piecesOfWidths(const std::vector<int32_t>& widths) {
    runtime::Array list;
    int32_t height = 70;
    for (int32_t width : widths) list.push_back(piece(width, ++height, "t" + std::to_string(width), 30, 0xFF9900));
    return runtime::Value::array(std::move(list));
}

// Sets up both tips: the toast needs its type registered, an atlas and a background style, while
// the title tip needs a layout file. Time has two sources here: tweens() moves the fades and
// slides, and wait() moves the clock that ends a rest.
class TextTipsTest : public testui::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // before anything that needs the GPU is made.
        if (IsSkipped()) return;
        // The registry is static and outlives a test, so it is emptied before the toast's type is
        // registered for show() to find by name.
        TipsManager::clear();
        TipsManager::regist<TextTip>();
        // The toast's background style over a small UI atlas.
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(16, 8, true, 0xFF808080), false);
        // Every canvas starts from the default skin before taking its own style.
        auto xml = runtime::XML::parse(
            "<TextureAtlas imagePath='ui.png'><SubTexture name='face' x='0' y='0' width='8' height='8'/>"
            "<SubTexture name='CanvasSkin' x='8' y='0' width='8' height='8'/></TextureAtlas>");
        // The atlas has to be added under "ui" first, since initUiAtls then refers to it by that
        // name.
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls("ui", std::make_shared<engine::textures::TextureAtlas>(texture, xml.get()));
        textures.initUiAtls("ui");
        // The style is stored under the toast's own background name, and its skin names the 'face'
        // region of the atlas above.
        auto look = std::make_shared<common::uiComponents::manager::style::CanvasStyle>();
        look->name = TextTip::BACKGROUND;
        look->skin = "face";
        common::uiComponents::manager::CssManager::addCss(TextTip::BACKGROUND, look);
        // The root stands at (20, 30), which is where the title tip starts its slide, returns to
        // on a restart and ends.
        writeView(TextTip2::LAYOUT, label(TextTip2::TITLE_LABEL, 0, 0, 200) + label(TextTip2::CONTENT_LABEL, 0, 30, 200),
                  20, 30);
    }
    // Runs after a skipped SetUp too, so the two managers are reset only when SetUp got far enough
    // to fill them. Open tips go first, while the managers and the base fixture's stage still
    // exist.
    void TearDown() override {
        TipsManager::clear();
        TextTip2::resetInstance();
        if (!IsSkipped()) {
            common::uiComponents::manager::CssManager::resetInstance();
            common::uiComponents::manager::TextureManager::resetInstance();
        }
        TipsFixture::TearDown();
    }
    // Moves the clock and then runs what has fallen due in the event loop. Tweens do not advance
    // here, so a slide started by a timer still needs tweens() to move.
    void wait(double ms) {
        clock->advance(ms);
        runtime::EventLoop::instance().runPending();
    }
    // Null when no tip is open, and also when the open tip is of another type.
    static std::shared_ptr<TextTip> currentToast() {
        return std::dynamic_pointer_cast<TextTip>(TipsManager::instance().currTip());
    }
    // The skin must already be loaded and hold a text field of this name, because the result of
    // the cast is used directly.
    static std::string textOf(const std::shared_ptr<engine::display::Sprite>& skin, const char* name) {
        return dynamic_cast<engine::text::TextField*>(skin->getChildByName(name))->text();
    }
};

TEST_F(TextTipsTest, PiecesStandInARowOverlappingByThreeOnABackgroundWiderByAHundred) {
    struct Case {
        std::vector<int32_t> widths;
        std::vector<double> xs;
        double backgroundWidth;
        double backgroundHeight;
    };
    // The first piece stands at 60 and each next one starts 3 before the end of the last: 60 + 120
    // - 3 = 177, then 177 + 200 - 3 = 374. The background takes the plain sum of the widths plus
    // 100, without the overlaps: 120 + 200 + 80 + 100 = 500.
    const Case cases[] = {
        {{120, 200, 80}, {60, 177, 374}, 500, 73},
        {{120}, {60}, 220, 71},
        {{}, {}, 100, 0},  // set directly: nothing to show, still fades
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths.size());
        auto toast = std::make_shared<TextTip>();
        // Setting the data is enough to build the row and start the fade; neither the registry nor
        // a parent is involved.
        toast->setData(piecesOfWidths(c.widths));
        ASSERT_EQ(toast->pieces().size(), c.xs.size());
        // Child 0 is the background, drawn behind the texts, so piece i is child i + 1.
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(toast->pieces()[i]->x(), c.xs[i]);
            EXPECT_EQ(toast->pieces()[i]->y(), 0);
            EXPECT_EQ(toast->pieces()[i]->width(), c.widths[i]);
            EXPECT_EQ(toast->getChildIndex(toast->pieces()[i].get()), static_cast<int32_t>(i + 1));
        }
        EXPECT_EQ(toast->getChildIndex(toast->background().get()), 0);
        EXPECT_EQ(toast->background()->width(), c.backgroundWidth);
        EXPECT_EQ(toast->background()->height(), c.backgroundHeight);
        // Half of the three seconds leaves half of the alpha. The fade is still running then, so
        // the toast is disposed before the next case.
        tweens(1.5);
        EXPECT_NEAR(toast->alpha(), 0.5, 0.01);
        toast->dispose();
    }
}

TEST_F(TextTipsTest, ShownThroughTheRegistryFadesForThreeSecondsAndCloses) {
    runtime::Array list{piece(120, 72, "Victory", 30, 0xFF9900), piece(200, 72, "+50", 30, 0xFFF100)};
    TipsManager::show(TextTip::NAME, runtime::Value::array(std::move(list)), false, 100, 444);
    auto toast = currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->x(), 100);
    EXPECT_EQ(toast->y(), 444);
    EXPECT_FALSE(TipsManager::instance().mask());
    const auto& second = toast->pieces().at(1);
    EXPECT_EQ(second->text(), "+50");
    EXPECT_EQ(second->fontName(), TextTip::FONT);
    EXPECT_EQ(second->fontSize(), 30);
    EXPECT_EQ(second->color(), 0xFFF100u);
    EXPECT_FALSE(second->bold());
    // The toast must still be current at 2.9 seconds and gone at 3.0, so the end of the fade is
    // what closes it. The local pointer keeps the object alive for the check of its parent.
    tweens(2.9);
    EXPECT_EQ(currentToast(), toast);
    tweens(0.1);
    EXPECT_FALSE(TipsManager::instance().currTip());
    EXPECT_FALSE(toast->parent());
}

TEST_F(TextTipsTest, AToastReplacedBeforeItsFadeEndsNeverClosesItsSuccessor) {
    TipsManager::show(TextTip::NAME, piecesOfWidths({120}), false, 0, 0);
    auto first = currentToast();
    ASSERT_TRUE(first);
    // Two of the first toast's three seconds pass before it is hidden. The next 1.5 would bring
    // its fade to 3.5, past the end, where a leftover completion would close whatever tip is
    // current, here the second.
    tweens(2);
    TipsManager::hide();
    EXPECT_FALSE(first->parent());
    const double alphaAtHide = first->alpha();
    TipsManager::show(TextTip::NAME, piecesOfWidths({80}), false, 0, 0);
    auto second = currentToast();
    // The first toast is still held, so its address cannot be reused and the comparison really
    // tells two objects apart.
    ASSERT_TRUE(second && second != first);
    tweens(1.5);  // past the first toast's end
    EXPECT_EQ(currentToast(), second);
    EXPECT_EQ(first->alpha(), alphaAtHide);  // its fade went with it
    tweens(1.5);
    EXPECT_FALSE(TipsManager::instance().currTip());
}

TEST_F(TextTipsTest, RegistryRefusesDataThatIsNotAList) {
    TipsManager::show(TextTip::NAME, runtime::Value("words"), false, 0, 0);
    EXPECT_FALSE(TipsManager::instance().currTip());
}

TEST_F(TextTipsTest, TitleTipShowsTextsGivenBeforeItsLayoutAndRestartsCleanlyDuringTheRest) {
    auto& tip = TextTip2::getInstance();
    // Neither call can show anything until the layout has loaded; the tip keeps the texts, and the
    // later call wins.
    tip.showTip("early", "before the layout");
    tip.showTip("Arena", "rank 3");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(tip.isShown());
    EXPECT_EQ(textOf(tip.skin(), TextTip2::TITLE_LABEL), "Arena");
    EXPECT_EQ(textOf(tip.skin(), TextTip2::CONTENT_LABEL), "rank 3");
    // One second carries the slide the whole way, from 30 to 80.
    tweens(1.0);
    EXPECT_EQ(tip.skin()->y(), 80);
    wait(1500);  // resting
    // The layout is loaded by now, so the restart takes effect within the call: the skin is back
    // at its start before any tween runs.
    tip.showTip("Arena", "rank 2");
    EXPECT_EQ(tip.skin()->x(), 20);
    EXPECT_EQ(tip.skin()->y(), 30);
    EXPECT_EQ(textOf(tip.skin(), TextTip2::CONTENT_LABEL), "rank 2");
    tweens(1.0);
    wait(1000);  // the first rest would have ended here
    // The first rest's timer would be 2500 ms old here, the second's only 1000. A timer left from
    // the first would have begun the slide back, and this half second would move the tip off 80.
    tweens(0.5);
    EXPECT_EQ(tip.skin()->y(), 80);
    // The second rest is now 2000 ms old and over, and one more second slides the tip back to 30
    // and hides it.
    wait(1000);
    tweens(1.0);
    EXPECT_EQ(tip.skin()->y(), 30);
    EXPECT_FALSE(tip.isShown());
}

}  // namespace
