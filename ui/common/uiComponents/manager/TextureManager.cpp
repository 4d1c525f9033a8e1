/*
 * Registers texture atlases by name and keeps one of them apart as the UI atlas. An atlas has to
 * be added before initUiAtls can pick it, and getUiTexture works only after that. Lookups in a
 * named atlas fail quietly with null, while the UI lookup throws without an atlas and reports a
 * texture it cannot find.
 */
#include "ui/common/uiComponents/manager/TextureManager.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Error.h"

namespace common::uiComponents::manager {

namespace {
// Kept outside the instance, so the static uiAtls can read it without creating a TextureManager.
std::shared_ptr<engine::textures::TextureAtlas> gUiAtlas;
}  // namespace

void TextureManager::endSingleton() { gUiAtlas.reset(); }

TextureManager::TextureManager() = default;

TextureManager::~TextureManager() = default;

void TextureManager::addTextureAtls(const std::string& name, std::shared_ptr<engine::textures::TextureAtlas> atlas) {
    // A null atlas is stored too and takes the name; getTexture then answers null as if nothing
    // were registered.
    textureDict.emplace(name, std::move(atlas));
}

void TextureManager::delTextureAtls(const std::string& name, bool dispose) {
    auto it = textureDict.find(name);
    if (it == textureDict.end()) return;
    if (dispose && it->second) it->second->dispose();
    textureDict.erase(it);
}

std::shared_ptr<engine::textures::TextureAtlas> TextureManager::getTextureAtls(const std::string& name) const {
    if (name.empty()) throw runtime::Error(std::string(GET_ATLAS_ERROR) + name);
    auto it = textureDict.find(name);
    return it == textureDict.end() ? nullptr : it->second;
}

std::shared_ptr<engine::textures::Texture> TextureManager::getTexture(const std::string& atlasName,
                                                                      const std::string& textureName) const {
    auto it = textureDict.find(atlasName);
    if (it == textureDict.end() || !it->second) return nullptr;
    return it->second->getTexture(textureName);
}

void TextureManager::initUiAtls(const std::string& name) {
    auto it = textureDict.find(name);
    // Keeps the atlas itself, not its name: a later registration under that name does not change
    // the UI atlas until this is called again.
    if (it != textureDict.end()) gUiAtlas = it->second;
}

std::shared_ptr<engine::textures::Texture> TextureManager::getUiTexture(const std::string& textureName) const {
    if (!gUiAtlas) throw runtime::Error(NO_UI_ATLAS_ERROR);
    auto texture = gUiAtlas->getTexture(textureName);
    // The miss is reported, yet null is still returned, so callers have to cope with it.
    if (!texture) GameBase::AssetsMgr::GAssetsMgr::getInstance()->reportMissingTexture(textureName, "UI atlas");
    return texture;
}

void TextureManager::destory() {
    // The table is emptied before any atlas is disposed, so code that runs during disposal finds
    // no atlas registered.
    auto atlases = std::move(textureDict);
    textureDict.clear();
    // The UI atlas is among them when it was registered: it goes with them.
    gUiAtlas.reset();
    for (auto& [name, atlas] : atlases)
        if (atlas) atlas->dispose();
}

const std::shared_ptr<engine::textures::TextureAtlas>& TextureManager::uiAtls() { return gUiAtlas; }

}  // namespace common::uiComponents::manager
