#pragma once
// The atlases widgets look textures up in, by atlas name, and the one UI atlas
// every stock widget draws its skin from. The asset store owns the atlases; this
// registry only refers to them.
#include <map>
#include <memory>
#include <string>

#include "services/common/Singleton/Singleton.h"

namespace engine::textures {
class Texture;
class TextureAtlas;
}  // namespace engine::textures

namespace common::uiComponents::manager {

class TextureManager {
    VELMORA_SINGLETON_WITH_TEXT(TextureManager, Ref, instance, Process, SINGLE_INSTANCE_ERROR)
public:
    static constexpr const char* SINGLE_INSTANCE_ERROR = "single instance error ! com.engine.manager.TextureManager";
    static constexpr const char* GET_ATLAS_ERROR = "get textureAtls error ! ";
    static constexpr const char* NO_UI_ATLAS_ERROR = "please init ui Texture ! com.engine.manager.TextureManager";

    // resetInstance() drops the registry and the UI atlas without disposing anything.
    void endSingleton();

    // Throws SINGLE_INSTANCE_ERROR while an instance exists.
    TextureManager();
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // The first registration of a name wins.
    void addTextureAtls(const std::string& name, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    void delTextureAtls(const std::string& name, bool dispose);
    // Throws GET_ATLAS_ERROR + name for an empty name; null when not registered.
    std::shared_ptr<engine::textures::TextureAtlas> getTextureAtls(const std::string& name) const;
    std::shared_ptr<engine::textures::Texture> getTexture(const std::string& atlasName,
                                                          const std::string& textureName) const;
    // An unregistered name keeps the UI atlas as it was.
    void initUiAtls(const std::string& name);
    // Throws NO_UI_ATLAS_ERROR before a UI atlas is set. A name the atlas lacks
    // is the asset store's missing-texture warning.
    std::shared_ptr<engine::textures::Texture> getUiTexture(const std::string& textureName) const;
    // Disposes every registered atlas (the UI atlas with them) and forgets it.
    void destory();

    // The UI atlas, or null.
    static const std::shared_ptr<engine::textures::TextureAtlas>& uiAtls();

private:
    std::map<std::string, std::shared_ptr<engine::textures::TextureAtlas>> textureDict;
};

}  // namespace common::uiComponents::manager
