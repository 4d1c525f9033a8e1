#pragma once
// The colour a solid-colour image (a pop-up's mask or backdrop) is drawn with:
// the ARGB of its pooled texture with the image's own alpha folded into the
// top byte; 0 for anything else.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "display/display/Image.h"

namespace testsupport {

inline uint32_t drawnColour(const engine::display::DisplayObject* object) {
    auto* image = dynamic_cast<const engine::display::Image*>(object);
    if (!image || !image->texture()) return 0;
    const std::string key =
        GameBase::AssetsMgr::ColorTextureMgr::mColorTextureMgr().getTextureName(image->texture().get());
    int width = 0, height = 0;
    unsigned argb = 0;
    if (std::sscanf(key.c_str(), "color_%d_%d_%08x", &width, &height, &argb) != 3) return 0;
    const auto alpha = static_cast<uint32_t>(std::lround(((argb >> 24) & 0xFF) * image->alpha()));
    return (alpha << 24) | (argb & 0xFFFFFF);
}

}  // namespace testsupport
