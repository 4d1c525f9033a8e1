/*
 * Exercises single-colour images whose small textures are shared by colour and size and counted by
 * their users. Images come from ColorImageMgr, their textures sit in the asset store under a key
 * built by ColorTextureMgr, and the store's byte estimate shows when a texture is really added or
 * dropped. The test is one sequence, so its counts depend on the steps before them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "tests/core/StoreWithEngine.h"

using GameBase::AssetsMgr::ColorImageMgr;
using GameBase::AssetsMgr::ColorTextureMgr;
using GameBase::AssetsMgr::GAssetsMgr;

using ColorImages = StoreWithEngine;

TEST_F(ColorImages, ImagesOfOneColourShareOneTextureUntilTheLastIsDisposed) {
    auto veil = ColorImageMgr::getColorImage(640, 960, ColorImageMgr::ALPHA_BLACK_88);
    auto bar = ColorImageMgr::getColorImage(100, 20, ColorImageMgr::ALPHA_BLACK_88);
    auto red = ColorImageMgr::getColorImage(100, 20, ColorImageMgr::ALPHA_RED_77);
    EXPECT_EQ(veil->texture(), bar->texture());
    EXPECT_NE(veil->texture(), red->texture());
    EXPECT_EQ(veil->width(), 640);
    EXPECT_EQ(bar->height(), 20);
    EXPECT_EQ(veil->texture()->width(), 2);
    std::string key = ColorTextureMgr::keyOf(2, 2, ColorImageMgr::ALPHA_BLACK_88);
    EXPECT_EQ(store().getReflectName(key), key);  // a name the store keeps as it is
    EXPECT_TRUE(store().hasTexture(key));
    // Three images but two colours: two 2x2 textures at 4 bytes a pixel make 32 bytes, whatever
    // size the images are drawn at.
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 2 * (2 * 2 * 4));
    // The same colour at another texture size is another texture.
    auto big = ColorTextureMgr::getColorTexture(4, 4, ColorImageMgr::ALPHA_BLACK_88);
    EXPECT_NE(big, veil->texture());
    // Gives back the 4x4 texture; left in place, its 64 bytes would spoil the totals below.
    ColorTextureMgr::releaseColorTexture(big.get());

    veil->dispose();
    veil->dispose();  // a second dispose gives nothing back
    EXPECT_TRUE(store().hasTexture(key));
    EXPECT_EQ(ColorTextureMgr::mColorTextureMgr().users(key), 1);
    // Holding the old texture keeps its address from being reused, so the later inequality proves
    // a new object.
    auto first = bar->texture();
    bar->dispose();
    EXPECT_FALSE(store().hasTexture(key));
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 2 * 2 * 4);

    // A new request makes a new texture under the same key.
    auto again = ColorImageMgr::getColorImage(10, 10, ColorImageMgr::ALPHA_BLACK_88);
    EXPECT_NE(again->texture(), first);
    EXPECT_TRUE(store().hasTexture(key));

    // A texture from elsewhere changes nothing.
    auto other = engine::textures::Texture::fromColor(2, 2, ColorImageMgr::ALPHA_BLACK_88);
    ColorTextureMgr::releaseColorTexture(other.get());
    EXPECT_EQ(ColorTextureMgr::mColorTextureMgr().users(key), 1);
    again->dispose();
    red->dispose();
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 0);
}
