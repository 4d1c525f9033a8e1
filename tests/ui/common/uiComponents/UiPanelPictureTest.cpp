// The widgets drawn by the headless GPU context: a panel of them against a
// reference image, trimmed skins drawn like untrimmed ones, and the grey filter's
// colours (cached and not).
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/events/TouchPhase.h"
#include "display/filters/ColorMatrixFilter.h"
#include "display/text/BitmapFont.h"
#include "display/textures/TextureSmoothing.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/UIConst.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

using namespace common::uiComponents;
using engine::display::Quad;
using engine::events::TouchPhase;
using runtime::Rectangle;

namespace {

// Draws real pixels, so it needs a GPU context and skips where there is none. Tests put widgets on
// a 320 by 200 stage, draw it into a bitmap and check the pixels, either against a stored image or
// against values worked out by hand.
class UiPanelPicture : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi(false, 320, 200);
        // A skip in SetUp also keeps the test body from running, so the tests can draw without
        // checking for a context.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context: " << engine().fatalError();
        stage().setColor(0x203040);
    }

    // The rectangle is the part of the texture that stretches; the 10 pixels to its left and above
    // it keep their size, so corners are not distorted.
    std::shared_ptr<Scale9Textures> skin(const char* name) {
        return std::make_shared<Scale9Textures>(manager::TextureManager::instance().getUiTexture(name),
                                                Rectangle(10, 10, 10, 10));
    }

    // Adds on top of what is already there, so the order of calls is the drawing order. The
    // pointer is handed back with its own type for further setup.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> object, double x, double y) {
        object->setX(x);
        object->setY(y);
        stage().addChild(object);
        return object;
    }

    // Drops the alpha byte, so a pixel read back can be compared with a plain colour.
    static uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }
    // The shift picks the channel: 16 for red, 8 for green, 0 for blue.
    static int channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }
};

}  // namespace

TEST_F(UiPanelPicture, PanelOfWidgetsMatchesTheReference) {
    // Placed first, so the other widgets are drawn over it.
    auto panel = place(std::make_shared<Scale9Image>(skin("CanvasSkin")), 10, 10);
    panel->setWidth(300);
    panel->setHeight(180);

    auto ok = std::make_shared<Scale9Button>(skin("Button_upSkin"), "OK");
    ok->setStyle("Button9");
    ok->setWidth(130);
    ok->setHeight(44);
    ok->setFontName(engine::text::BitmapFont::MINI);
    ok->setFontSize(-2);
    place(ok, 30, 30);

    auto pressed = std::make_shared<Scale9Button>(skin("Button_upSkin"), "", skin("Button_downSkin"));
    pressed->setWidth(110);
    pressed->setHeight(44);
    pressed->setScaleWhenDown(0.9);
    place(pressed, 180, 30);
    // The point lies inside the button, which covers 180 to 290 by 30 to 74. It has to be on the
    // stage already to receive the touch, and no end is sent, so the picture shows the down skin
    // at 0.9 scale.
    touch(TouchPhase::BEGAN, 200, 50);  // held down while the picture is taken
    ASSERT_TRUE(pressed->isDown());

    auto coin = std::make_shared<ButtonEx>(manager::TextureManager::instance().getUiTexture(UIConst::TEXTURE_JINBI));
    place(coin, 30, 100);
    auto star = std::make_shared<CustomButton>();
    star->autoSearchTexture(UIConst::TEXTURE_STAR_BRIGHT, UIConst::TEXTURE_STAR_BRIGHT, UI);
    place(star, 56, 100);

    auto frame = std::make_shared<Bitmap9Ex>();
    frame->setScale9Rect(Rectangle(10, 10, 10, 10));
    frame->setWidth(120);
    frame->setHeight(60);
    frame->autoSearchTexture("frame_trimmed", UI);
    place(frame, 90, 100);

    auto greyed = std::make_shared<BitmapEx>();
    // This one takes its size from the texture, while the icon below is given a fixed 32 by 32, so
    // the picture covers both ways of sizing.
    greyed->setAutoSize(true);
    greyed->autoSearchTexture("Button_downSkin", UI);
    place(greyed, 230, 100);
    utils::FilterUtils::setGray(greyed.get());

    auto icon = std::make_shared<BitmapEx>();
    icon->setWidth(32);
    icon->setHeight(32);
    icon->autoSearchTexture(UIConst::TEXTURE_JINBI, UI);
    place(icon, 230, 140);

    std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
    // Unfiltered sampling of whole pixels: the output is exact but for the label's edges.
    testdisplay::expectMatchesGolden(*picture, "ui/panel.png", 2, 8);
}

TEST_F(UiPanelPicture, TrimmedSkinsDrawLikeUntrimmedOnes) {
    auto untrimmed = place(std::make_shared<Scale9Image>(std::make_shared<Scale9Textures>(
                               atlas->getTexture("frame_untrimmed"), Rectangle(10, 10, 10, 10))),
                           0, 0);
    auto trimmed = place(std::make_shared<Scale9Image>(std::make_shared<Scale9Textures>(
                             atlas->getTexture("frame_trimmed"), Rectangle(10, 10, 10, 10))),
                         0, 100);
    // Both copies get the same size, and smoothing is off so that no blending at the edges can
    // make their pixels differ.
    for (auto& image : {untrimmed, trimmed}) {
        image->setWidth(100);
        image->setHeight(50);
        image->setSmoothing(engine::textures::TextureSmoothing::NONE);
    }
    std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
    // Two blank areas would also be equal, so pixels that differ from the stage colour are counted
    // as well.
    int differing = 0, inked = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            // The second copy sits 100 lower, so the same x at y + 100 is its matching pixel.
            differing += picture->getPixel32(x, y) != picture->getPixel32(x, y + 100);
            inked += picture->getPixel32(x, y) != 0xFF203040;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 3000);  // 90 x 40 drawn inside the 5-pixel margin
}

TEST_F(UiPanelPicture, GreyIsWeightedAndACachedGreyKeepsItsPicture) {
    // Three quads of one colour at x = 0, 40 and 80: filtered live, filtered from a cache, and
    // left alone for comparison.
    auto live = place(std::make_shared<Quad>(20, 20, 0xC86432), 0, 0);  // 200, 100, 50
    auto cached = place(std::make_shared<Quad>(20, 20, 0xC86432), 40, 0);
    auto plain = place(std::make_shared<Quad>(20, 20, 0xC86432), 80, 0);
    utils::FilterUtils::setGray(live.get());
    // The picture could not reveal a second filter on top of the first: the weights add up to 1,
    // so a grey of 120 stays 120.
    utils::FilterUtils::setGray(live.get());  // one filter, the first one disposed
    utils::FilterUtils::setGray(cached.get(), true);
    EXPECT_TRUE(cached->filter()->isCached());
    EXPECT_FALSE(live->filter()->isCached());
    // A null target is accepted and does nothing.
    utils::FilterUtils::setGray(nullptr);

    std::shared_ptr<runtime::BitmapData> first = stage().drawToBitmapData();
    // The points fall inside the live quad, 0 to 20, and the cached one, 40 to 60. All three
    // channels must agree for the pixel to be grey.
    for (int x : {10, 50}) {
        uint32_t grey = first->getPixel32(x, 10);
        for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(grey, shift), 120, 2) << x;  // .3*200 + .5*100 + .2*50
    }
    EXPECT_EQ(rgb(first->getPixel32(90, 10)), 0xC86432u);

    // The cached one keeps its picture; the live one follows the change.
    live->setColor(0x0000FF);
    // The quad itself turns blue here although its cached picture does not show it; the last check
    // depends on this change.
    cached->setColor(0x0000FF);
    std::shared_ptr<runtime::BitmapData> second = stage().drawToBitmapData();
    // Blue is the only part left in the live quad, so its grey falls from 120 to 51.
    EXPECT_NEAR(channel(second->getPixel32(10, 10), 0), 51, 2);  // .2 * 255
    EXPECT_NEAR(channel(second->getPixel32(50, 10), 0), 120, 2);

    // Without the filter the quad is drawn directly again, so the blue set while the cache was in
    // use comes to light.
    utils::FilterUtils::clearFilter(cached.get());
    EXPECT_EQ(cached->filter(), nullptr);
    std::shared_ptr<runtime::BitmapData> third = stage().drawToBitmapData();
    EXPECT_EQ(rgb(third->getPixel32(50, 10)), 0x0000FFu);
}
