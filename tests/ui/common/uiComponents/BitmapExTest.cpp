// Pictures by texture name: search order, refill after a texture reload, auto
// size, and what the nine-slice picture does with textures it replaces.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/TextureEventDefine.h"
#include "tests/support/FakeTexture.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

using common::Events::TextureEventDefine;
using common::uiComponents::Bitmap9Ex;
using common::uiComponents::BitmapEx;
using testdisplay::FakeTexture;

namespace {

// The base class supplies the store with the "ui" atlas; single textures are added per test, so
// that each name's reference count starts from a known state.
class BitmapExTest : public testui::UiFixture {
protected:
    void SetUp() override { startUi(); }

    // The fake is returned so that a test can compare it by identity and read how often it was
    // disposed.
    std::shared_ptr<FakeTexture> addSingle(const std::string& name, double w = 24, double h = 12) {
        auto texture = std::make_shared<FakeTexture>(w, h);
        store().addTexture(name, texture);
        return texture;
    }
};

}  // namespace

TEST_F(BitmapExTest, SearchesTheAtlasFirstThenAnywhere) {
    // An atlas held before "ui" with a region of the same name, of another size.
    auto other = std::make_shared<engine::textures::TextureAtlas>(std::make_shared<FakeTexture>(64, 64));
    // This region is 40 wide and the one in "ui" is 16, so the width of the texture tells which
    // atlas answered.
    other->addRegion("Canvas29", runtime::Rectangle(0, 0, 40, 8));
    store().addTextureAtlas("aaa", other);
    auto picture = std::make_shared<BitmapEx>();
    picture->setWidth(40);
    picture->setHeight(20);

    picture->autoSearchTexture("Canvas29", UI);
    ASSERT_NE(picture->image(), nullptr);
    EXPECT_EQ(picture->texture()->width(), 16);
    // The image takes the requested 40, not the 16 of its texture.
    EXPECT_EQ(picture->image()->width(), 40);
    EXPECT_EQ(picture->image()->smoothing(), "none");
    EXPECT_TRUE(picture->isFlattened());

    picture->autoSearchTexture("Canvas29", "");  // the first atlas that has it
    EXPECT_EQ(picture->texture()->width(), 40);
    // Two searches for this name have run by now, yet the count is one.
    EXPECT_EQ(store().getRerenceCount("Canvas29"), 1);

    auto single = addSingle("onlySingle");
    picture->autoSearchTexture("onlySingle", UI);  // not in the atlas: found as a single texture
    EXPECT_EQ(picture->texture(), single);
    EXPECT_EQ(picture->textureName(), "onlySingle");
    // The atlas name stays the one that was asked for, even though the texture was found outside
    // it.
    EXPECT_EQ(picture->altasName(), UI);

    // An empty name returns early and leaves the picture, its texture name included, as it was.
    picture->autoSearchTexture("", UI);  // nothing happens
    EXPECT_EQ(picture->textureName(), "onlySingle");
}

TEST_F(BitmapExTest, AMissingTextureHidesThePictureUntilARefillFindsIt) {
    auto view = std::make_shared<engine::display::Sprite>();
    auto picture = std::make_shared<BitmapEx>();
    auto frame = std::make_shared<Bitmap9Ex>();
    view->addChild(picture);
    view->addChild(frame);
    // With auto size on, the image takes the 16 of its region, as no width was requested.
    picture->setAutoSize(true);
    picture->autoSearchTexture("Canvas48", UI);
    auto image = picture->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 16);

    // The name is not in the store yet. The image is taken off the picture but kept, while the
    // frame below, which never had a texture, has no image at all.
    picture->autoSearchTexture("later", UI);
    EXPECT_EQ(image->parent(), nullptr);
    frame->autoSearchTexture("laterFrame", "");
    EXPECT_EQ(frame->image9(), nullptr);

    // Adding the textures changes nothing by itself. The refill event sent through the view makes
    // both children search again for the names they remember.
    auto later = addSingle("later");
    auto laterFrame = addSingle("laterFrame", 30, 30);
    view->broadcastEventWith(TextureEventDefine::TEXTURE_REFILL);
    EXPECT_EQ(picture->image(), image);  // the same image object, back on the picture
    EXPECT_EQ(image->parent(), picture.get());
    EXPECT_EQ(picture->texture(), later);
    EXPECT_EQ(frame->texture(), laterFrame);

    // Placeholder names of description files are never searched.
    addSingle("undefined");
    // A texture called "undefined" does exist in the store, so the missing image and the count of
    // zero show that the name was skipped and not merely searched in vain.
    for (const char* placeholder : {"undefined", "texture"}) {
        BitmapEx unnamed;
        unnamed.setTextureName(placeholder);
        unnamed.refill();
        EXPECT_EQ(unnamed.image(), nullptr) << placeholder;
    }
    EXPECT_EQ(store().getRerenceCount("undefined"), 0);
}

TEST_F(BitmapExTest, SizeComesFromTheRequestOrFromAutoSize) {
    BitmapEx picture;
    // Asking for the texture before one is set throws instead of returning null.
    EXPECT_THROW(picture.texture(), runtime::TypeError);
    picture.setTexture(addSingle("a", 24, 12));
    EXPECT_EQ(picture.width(), 0);  // no size asked for
    EXPECT_EQ(picture.height(), 0);

    // The property setter can only switch auto size on; passing false is ignored, and
    // setAutoSize(false) is what turns it off.
    picture.setAutoSizeProperty(true);
    EXPECT_EQ(picture.width(), 24);
    picture.setAutoSizeProperty(false);  // only true has an effect
    EXPECT_TRUE(picture.autoSize());
    picture.setAutoSize(false);
    EXPECT_FALSE(picture.autoSize());
    picture.setWidth(50);
    EXPECT_EQ(picture.width(), 50);

    // A null texture takes the image off the picture, and destory() then drops the image itself.
    picture.setTexture(nullptr);
    EXPECT_EQ(picture.numChildren(), 0);
    picture.destory();
    EXPECT_EQ(picture.image(), nullptr);
}

TEST_F(BitmapExTest, NineSlicePictureNeverDisposesAndGivesStoreReferencesBack) {
    auto first = addSingle("frame", 30, 30);
    auto frame = std::make_shared<Bitmap9Ex>();
    EXPECT_EQ(frame->scale9Rect(), runtime::Rectangle(0, 0, 0, 0));
    // On a 30 by 30 texture this leaves borders of 10 on each side. The grid has to reach the
    // nine-slice texture made by the search below.
    frame->setScale9Rect(runtime::Rectangle(10, 10, 10, 10));
    frame->setWidth(100);
    frame->setHeight(40);
    frame->autoSearchTexture("frame", "");
    ASSERT_NE(frame->image9(), nullptr);
    EXPECT_EQ(frame->image9()->width(), 100);
    EXPECT_EQ(frame->texture9()->scale9Grid(), runtime::Rectangle(10, 10, 10, 10));
    EXPECT_EQ(store().getRerenceCount("frame"), 1);

    // A refill finds the same texture: it stays alive and counted once.
    frame->refill();
    // Refilling twice would show a count that grows by one each time, or a texture disposed as
    // "replaced" by itself.
    frame->refill();
    EXPECT_EQ(first->disposeCount, 0);
    EXPECT_EQ(store().getRerenceCount("frame"), 1);
    EXPECT_EQ(frame->texture(), first);

    // Another whole texture replaces it: the first goes back to the store, undisposed.
    auto second = addSingle("frame2", 30, 30);
    // Kept to show that a new texture goes into the existing image and no new one is made.
    auto image9 = frame->image9();
    frame->autoSearchTexture("frame2", "");
    EXPECT_EQ(frame->image9(), image9);
    EXPECT_EQ(first->disposeCount, 0);
    EXPECT_EQ(store().getRerenceCount("frame"), 0);
    EXPECT_EQ(store().getRerenceCount("frame2"), 1);

    // A texture given directly is the caller's.
    auto direct = std::make_shared<FakeTexture>(30, 30);
    // Replacing "frame2" gives its store reference back. The direct texture took none, so clearing
    // it afterwards neither counts nor disposes anything.
    frame->setTexture(direct);
    frame->setTexture(nullptr);
    EXPECT_EQ(direct->disposeCount, 0);
    EXPECT_EQ(second->disposeCount, 0);
    EXPECT_EQ(store().getRerenceCount("frame2"), 0);
    EXPECT_EQ(frame->numChildren(), 0);
    EXPECT_THROW(frame->texture(), runtime::TypeError);
}

TEST_F(BitmapExTest, APictureHoldsOneStoreCountForWhatItShowsUntilDisposed) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BitmapEx>()> make;
    };
    // Both kinds are handled through the base pointer, so the nine-slice picture has to follow the
    // same counting rules as the plain one.
    const std::vector<Case> cases = {
        {"BitmapEx", [] { return std::make_shared<BitmapEx>(); }},
        {"Bitmap9Ex", [] { return std::make_shared<Bitmap9Ex>(); }},
    };
    addSingle("icon");
    addSingle("icon2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<engine::display::Sprite>();
        auto picture = c.make();
        view->addChild(picture);
        picture->autoSearchTexture("icon", "");
        EXPECT_EQ(store().getRerenceCount("icon"), 1);
        // Three refills through the view and one direct call find the same texture each time, so
        // the count must stay at one and not climb to five.
        for (int i = 0; i < 3; ++i) view->broadcastEventWith(TextureEventDefine::TEXTURE_REFILL);
        picture->refill();
        EXPECT_EQ(store().getRerenceCount("icon"), 1);

        // Changing the name moves the count: the old texture loses its reference and the new one
        // gains it.
        picture->autoSearchTexture("icon2", "");
        EXPECT_EQ(store().getRerenceCount("icon"), 0);
        EXPECT_EQ(store().getRerenceCount("icon2"), 1);
        // A region of an atlas is not counted per picture: the count goes back.
        picture->autoSearchTexture("Canvas48", UI);
        EXPECT_EQ(store().getRerenceCount("icon2"), 0);
        // Takes a counted texture again, so that the disposal below has a reference to give back.
        picture->autoSearchTexture("icon", "");

        // Disposed with its view, given back once.
        view->dispose();
        EXPECT_EQ(store().getRerenceCount("icon"), 0);
        // The test takes a reference of its own. If the repeated dispose() or destory() gave the
        // picture's reference back a second time, this one would be lost and the count would drop
        // to 0.
        store().referenceIn("icon");
        picture->dispose();
        picture->destory();
        EXPECT_EQ(store().getRerenceCount("icon"), 1);
        // Returns the test's own reference, so the next case starts from a count of zero with the
        // same textures.
        store().referenceOut("icon");
    }
}
