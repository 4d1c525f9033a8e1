#pragma once
// The atlases the UI components take their textures from, and which of them
// is the UI atlas. Partial (the UI library's issue completes it).
#include <map>
#include <memory>
#include <string>

namespace engine::textures {
class TextureAtlas;
}

namespace common::uiComponents::manager {

class TextureManager {
public:
    static TextureManager& instance();

    // Keeps the first atlas stored under a name.
    void addTextureAtls(const std::string& name, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    // Does nothing when no atlas is stored under the name.
    void initUiAtls(const std::string& name);

    std::shared_ptr<engine::textures::TextureAtlas> getAtlas(const std::string& name) const;
    const std::shared_ptr<engine::textures::TextureAtlas>& uiAtlas() const { return mUiAtlas; }
    void clear();

private:
    std::map<std::string, std::shared_ptr<engine::textures::TextureAtlas>> mAtlases;
    std::shared_ptr<engine::textures::TextureAtlas> mUiAtlas;
};

}  // namespace common::uiComponents::manager
