/*
 * Counts users per pooled texture. A first request makes the texture and files it in the pool and
 * in the asset store under one key; later requests only raise the count. A release finds the key
 * by the texture's address and lowers the count, and the last one empties both places. Requests
 * and releases must pair up, or a texture stays held or goes while still in use.
 */
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"

#include <cstdio>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/Texture.h"

namespace GameBase::AssetsMgr {

namespace {}

std::shared_ptr<engine::textures::Texture> ColorTextureMgr::getColorTexture(int32_t width, int32_t height,
                                                                            uint32_t color) {
    return mColorTextureMgr().getColorTextureFromPool(width, height, color);
}

void ColorTextureMgr::releaseColorTexture(const engine::textures::Texture* texture) {
    mColorTextureMgr().reomveFormDic(texture);
}

// 2, 2 and 0x01FFFFFF give "color_2_2_01ffffff"; the fixed eight digits keep the leading zero.
std::string ColorTextureMgr::keyOf(int32_t width, int32_t height, uint32_t color) {
    char key[48];
    std::snprintf(key, sizeof key, "color_%d_%d_%08x", static_cast<int>(width), static_cast<int>(height),
                  static_cast<unsigned>(color));
    return key;
}

std::shared_ptr<engine::textures::Texture> ColorTextureMgr::getColorTextureFromPool(int32_t width, int32_t height,
                                                                                    uint32_t color) {
    std::string key = keyOf(width, height, color);
    auto it = mColorTextureDic.find(key);
    if (it == mColorTextureDic.end()) {
        auto texture = createColorTexture(width, height, color);
        it = mColorTextureDic.emplace(key, texture).first;
        GAssetsMgr::getInstance()->addTexture(key, texture);
        // Starts at zero because the line after the block counts this caller, so a new texture
        // leaves with one user.
        mTextureCountDic[key] = 0;
    }
    ++mTextureCountDic[key];
    return it->second;
}

std::shared_ptr<engine::textures::Texture> ColorTextureMgr::createColorTexture(int32_t width, int32_t height,
                                                                               uint32_t color) {
    return engine::textures::Texture::fromColor(width, height, color, false, -1, "bgra");
}

std::string ColorTextureMgr::getTextureName(const engine::textures::Texture* texture) const {
    for (const auto& [key, pooled] : mColorTextureDic)
        if (pooled.get() == texture) return key;
    return "";
}

void ColorTextureMgr::reomveFormDic(const engine::textures::Texture* texture) {
    if (!texture) return;
    std::string key = getTextureName(texture);
    if (key.empty()) return;
    // With two users the first release leaves 1 and stops here; the second reaches 0 and disposes.
    if (--mTextureCountDic[key] > 0) return;
    GAssetsMgr::getInstance()->removeTexture(key, true);
    mColorTextureDic.erase(key);
}

int32_t ColorTextureMgr::users(const std::string& key) const {
    auto it = mTextureCountDic.find(key);
    return it == mTextureCountDic.end() ? 0 : it->second;
}

}  // namespace GameBase::AssetsMgr
