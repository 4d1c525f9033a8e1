#include "ui/common/uiComponents/manager/TextureManager.h"

namespace common::uiComponents::manager {

TextureManager& TextureManager::instance() {
    static TextureManager manager;
    return manager;
}

void TextureManager::addTextureAtls(const std::string& name, std::shared_ptr<engine::textures::TextureAtlas> atlas) {
    mAtlases.emplace(name, std::move(atlas));
}

void TextureManager::initUiAtls(const std::string& name) {
    auto it = mAtlases.find(name);
    if (it != mAtlases.end()) mUiAtlas = it->second;
}

std::shared_ptr<engine::textures::TextureAtlas> TextureManager::getAtlas(const std::string& name) const {
    auto it = mAtlases.find(name);
    return it == mAtlases.end() ? nullptr : it->second;
}

void TextureManager::clear() {
    mAtlases.clear();
    mUiAtlas.reset();
}

}  // namespace common::uiComponents::manager
