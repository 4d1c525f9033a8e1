/*
 * Follows textures through sprites that load, share, switch and release them, reading the store's
 * reference count at each stage. A sprite takes a reference when it is filled and gives it back
 * when its picture changes or it is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/common/BitmapSprite.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "tests/core/StoreWithEngine.h"

using common::BitmapSprite;

using ImageSprites = StoreWithEngine;

TEST_F(ImageSprites, FillsFromTheStoreOrTheQueueAndGivesTheTextureBack) {
    bundle.write("Assets/ui/head.png", pngOf(6, 4));
    bundle.write("Assets/ui/other.png", pngOf(2, 2));
    auto sprite = std::make_shared<BitmapSprite>("Assets/ui/head.png");
    int loaded = 0;
    sprite->addEventListener(BitmapSprite::EVENT_LOAD_COMPLETE,
                             engine::events::EventListener([&loaded](engine::events::Event*) { ++loaded; }));
    EXPECT_FALSE(sprite->hasFill());
    sprite->ChangeImage("Assets/ui/head.png");  // the same path, still loading: nothing
    ASSERT_TRUE(settle());
    ASSERT_TRUE(sprite->hasFill());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sprite->getChildAt(0), sprite->image().get());
    EXPECT_EQ(sprite->image()->width(), 6);
    // The count is kept under the file name without folder and ending.
    EXPECT_EQ(store().getRerenceCount("head"), 1);

    // Held already: filled within the constructor.
    auto second = std::make_shared<BitmapSprite>("Assets/ui/head.png");
    EXPECT_TRUE(second->hasFill());
    EXPECT_EQ(store().getRerenceCount("head"), 2);

    second->ChangeImage("Assets/ui/other.png");
    // The old texture is given back at once, before the new one has loaded.
    EXPECT_EQ(store().getRerenceCount("head"), 1);
    EXPECT_FALSE(second->hasFill());
    // Disposed while loading: nothing is filled and nothing given back.
    second->Dispose();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(second->hasFill());
    EXPECT_EQ(store().getRerenceCount("other"), 0);

    sprite->dispose();
    // The last holder is gone, so the count is back at zero.
    EXPECT_EQ(store().getRerenceCount("head"), 0);
    EXPECT_EQ(sprite->numChildren(), 0);
    sprite->Dispose();  // once only
    // A second release would take the count below zero, which the store reports in the log, so no
    // such line may appear.
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find(GameBase::AssetsMgr::GAssetsMgr::COUNT_BELOW_ZERO), std::string::npos);
}
