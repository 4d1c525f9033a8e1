#pragma once
// A reference the asset store counted for a texture a widget shows (found by
// name with getTexture). It is given back once: when another texture replaces
// it, or when the widget lets go of its textures. An empty name holds nothing.
#include <string>

namespace common::uiComponents::utils {

class StoreReference {
public:
    StoreReference() = default;
    StoreReference(const StoreReference&) = delete;
    StoreReference& operator=(const StoreReference&) = delete;

    // Holds the name (empty: nothing counted) and gives back the one held
    // before. Call it once the new texture is shown: a search that finds the
    // same texture must not let the store free it in between.
    void replace(std::string counted);
    void release() { replace(std::string()); }
    const std::string& name() const { return mName; }

private:
    std::string mName;
};

}  // namespace common::uiComponents::utils
