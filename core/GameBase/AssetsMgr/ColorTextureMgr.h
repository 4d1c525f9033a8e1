#pragma once
// One small texture per colour, shared by every solid-colour rectangle of that
// colour whatever its size, with a count of its users. The textures are
// registered in the asset store (they count in its estimate) and disposed at
// once when their last user gives them back.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/common/Singleton/Singleton.h"

namespace engine::textures {
class Texture;
}

namespace GameBase::AssetsMgr {

class ColorTextureMgr {
    VELMORA_SINGLETON(ColorTextureMgr, Ref, mColorTextureMgr, Process)
public:
    // Ending only drops it.
    void endSingleton() {}

    // The pooled texture of the triple, with one more user.
    static std::shared_ptr<engine::textures::Texture> getColorTexture(int32_t width, int32_t height, uint32_t color);
    // One user less; a texture not from the pool changes nothing.
    static void releaseColorTexture(const engine::textures::Texture* texture);

    std::shared_ptr<engine::textures::Texture> getColorTextureFromPool(int32_t width, int32_t height, uint32_t color);
    std::shared_ptr<engine::textures::Texture> createColorTexture(int32_t width, int32_t height, uint32_t color);
    // The pool key of the texture, or empty when it is not in the pool.
    std::string getTextureName(const engine::textures::Texture* texture) const;
    void reomveFormDic(const engine::textures::Texture* texture);

    // The key of a triple, also its name in the asset store.
    static std::string keyOf(int32_t width, int32_t height, uint32_t color);
    int32_t users(const std::string& key) const;

private:
    std::map<std::string, std::shared_ptr<engine::textures::Texture>> mColorTextureDic;
    std::map<std::string, int32_t> mTextureCountDic;
};

}  // namespace GameBase::AssetsMgr
