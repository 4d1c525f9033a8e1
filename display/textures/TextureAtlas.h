#pragma once
// Named rectangular regions of one texture, handed out as sub-textures. The
// regions come from an atlas description ("SubTexture" elements under the root,
// with name, x, y, width, height and an optional frame) or are added one by one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Object.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {
class XML;
}

namespace engine::textures {

class Texture;

class TextureAtlas : public runtime::Object {
public:
    // Takes over `texture` (disposed with the atlas). With a description, the
    // texture must not be null (TypeError 1009, the runtime's null reference).
    explicit TextureAtlas(std::shared_ptr<Texture> texture, const runtime::XML* atlasXml = nullptr);
    ~TextureAtlas() override;

    // Disposes the atlas texture; the regions stay.
    virtual void dispose();
    // A new sub-texture of the region on every call; nullptr for an unknown name.
    virtual std::shared_ptr<Texture> getTexture(const std::string& name);
    // Appends the sub-textures of getNames(prefix) to `result`, in that order.
    virtual std::vector<std::shared_ptr<Texture>>& getTextures(const std::string& prefix,
                                                               std::vector<std::shared_ptr<Texture>>& result);
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "");
    // Appends the names that begin with `prefix` (case-sensitive) and sorts the
    // whole vector, earlier elements included, ignoring case.
    virtual std::vector<std::string>& getNames(const std::string& prefix, std::vector<std::string>& result) const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    // The stored region (points) or frame; nullptr when there is none.
    virtual const runtime::Rectangle* getRegion(const std::string& name) const;
    virtual const runtime::Rectangle* getFrame(const std::string& name) const;
    // Stores the rectangles as given (points), replacing an entry of that name.
    virtual void addRegion(const std::string& name, const runtime::Rectangle& region,
                           const runtime::Rectangle* frame = nullptr);
    virtual void removeRegion(const std::string& name);

    const std::shared_ptr<Texture>& texture() const { return mAtlasTexture; }

    std::string className() const override { return "TextureAtlas"; }

protected:
    virtual void parseAtlasXml(const runtime::XML& atlasXml);

private:
    std::shared_ptr<Texture> mAtlasTexture;
    std::map<std::string, runtime::Rectangle> mTextureRegions;
    std::map<std::string, std::optional<runtime::Rectangle>> mTextureFrames;

    static std::vector<std::string> sNames;
};

}  // namespace engine::textures
