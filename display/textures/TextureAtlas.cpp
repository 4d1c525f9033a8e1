/*
 * Keeps two maps under the same names, one for regions and one for optional frames, and builds a
 * sub-texture from them on request. Both parsing and manual additions go through addRegion, which
 * writes the two maps together. Lookups by prefix collect and sort the names first, then resolve
 * them one at a time through getTexture.
 */
#include "display/textures/TextureAtlas.h"

#include <pugixml.hpp>

#include "display/textures/Texture.h"
#include "display/utils/sortNames.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"

namespace engine::textures {

// Scratch list shared by all atlases, which saves an allocation per lookup. It has to be empty
// whenever getTextures starts.
std::vector<std::string> TextureAtlas::sNames;

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const runtime::XML* atlasXml)
    : mAtlasTexture(std::move(texture)) {
    // During construction this virtual call reaches the version in this class, not an override in
    // a derived one.
    if (atlasXml) parseAtlasXml(*atlasXml);
}

TextureAtlas::~TextureAtlas() = default;

void TextureAtlas::dispose() {
    // The texture may be null when the atlas was made without a description. Sub-textures handed
    // out earlier draw from the same GPU texture and so lose it too.
    if (mAtlasTexture) mAtlasTexture->dispose();
}

void TextureAtlas::parseAtlasXml(const runtime::XML& atlasXml) {
    if (!mAtlasTexture)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    const double scale = mAtlasTexture->scale();
    // The description counts in pixels, the regions in points: an x of 64 at scale 2 is stored as
    // 32.
    auto number = [scale](const pugi::xml_node& node, const char* attribute) {
        return runtime::parseFloat(node.attribute(attribute).value()) / scale;
    };
    for (pugi::xml_node subTexture : atlasXml.root().children("SubTexture")) {
        std::string name = subTexture.attribute("name").value();
        runtime::Rectangle region(number(subTexture, "x"), number(subTexture, "y"), number(subTexture, "width"),
                                  number(subTexture, "height"));
        double frameX = number(subTexture, "frameX");
        double frameY = number(subTexture, "frameY");
        double frameWidth = number(subTexture, "frameWidth");
        double frameHeight = number(subTexture, "frameHeight");
        // Both sizes must be positive for a frame to count. Comparisons with NaN are false, so a
        // size that is not a number also means no frame.
        if (frameWidth > 0 && frameHeight > 0) {
            runtime::Rectangle frame(frameX, frameY, frameWidth, frameHeight);
            addRegion(name, region, &frame);
        } else {
            addRegion(name, region, nullptr);
        }
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) {
    auto region = mTextureRegions.find(name);
    if (region == mTextureRegions.end()) return nullptr;
    auto frame = mTextureFrames.find(name);
    std::optional<runtime::Rectangle> frameRect;
    if (frame != mTextureFrames.end()) frameRect = frame->second;
    // The sub-texture does not own the atlas texture, so disposing it leaves the atlas and its
    // other regions usable.
    return Texture::fromTexture(mAtlasTexture, region->second, frameRect);
}

std::vector<std::shared_ptr<Texture>>& TextureAtlas::getTextures(const std::string& prefix,
                                                                  std::vector<std::shared_ptr<Texture>>& result) {
    getNames(prefix, sNames);
    // By index: an overridden getTexture may list names itself and empty sNames.
    for (size_t i = 0; i < sNames.size(); ++i) result.push_back(getTexture(sNames[i]));
    // getNames appends, so names left here would turn up again in the next lookup.
    sNames.clear();
    return result;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) {
    std::vector<std::shared_ptr<Texture>> result;
    getTextures(prefix, result);
    return result;
}

std::vector<std::string>& TextureAtlas::getNames(const std::string& prefix, std::vector<std::string>& result) const {
    for (const auto& [name, region] : mTextureRegions)
        if (utils::hasNamePrefix(name, prefix)) result.push_back(name);
    // The map's own order is case-sensitive, with "Zebra" before "apple", hence the second sort.
    utils::sortNamesCaseInsensitive(result);
    return result;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> result;
    getNames(prefix, result);
    return result;
}

const runtime::Rectangle* TextureAtlas::getRegion(const std::string& name) const {
    auto it = mTextureRegions.find(name);
    // The pointer leads into the map. It stays valid until the name is removed or the atlas
    // destroyed, and replacing the region changes the value behind it.
    return it == mTextureRegions.end() ? nullptr : &it->second;
}

const runtime::Rectangle* TextureAtlas::getFrame(const std::string& name) const {
    auto it = mTextureFrames.find(name);
    // An entry without a value is a known region with no frame; it gives nullptr just as an
    // unknown name does.
    return (it == mTextureFrames.end() || !it->second) ? nullptr : &*it->second;
}

void TextureAtlas::addRegion(const std::string& name, const runtime::Rectangle& region,
                             const runtime::Rectangle* frame) {
    mTextureRegions[name] = region;
    // Written even without a frame, so that adding a name again also drops the frame it had
    // before.
    mTextureFrames[name] = frame ? std::optional<runtime::Rectangle>(*frame) : std::nullopt;
}

void TextureAtlas::removeRegion(const std::string& name) {
    mTextureRegions.erase(name);
    mTextureFrames.erase(name);
}

}  // namespace engine::textures
