/*
 * Builds the mask from four stretched images of one colour that leave the hole uncovered, and
 * releases them in dispose().
 */
#include "features/guide/GameBase/NewerGuide/view/MaskWithHole.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"

namespace GameBase::NewerGuide::view {

namespace {

constexpr int32_t SEED_SIDE = 10;

}  // namespace

// The fraction is cut off, so alpha 0.5 gives 127 and the colour 0x7F000000. NaN and infinity
// count as 0.
uint32_t MaskWithHole::colorOf(double alpha) {
    if (!std::isfinite(alpha)) alpha = 0;
    // Clamped before the conversion: a table's huge alpha has no integer value.
    const auto byte = static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255);
    return byte << 24;
}

MaskWithHole::MaskWithHole(const runtime::Rectangle& r, double w, double h, double alpha) {
    const uint32_t color = colorOf(alpha);
    auto part = [&](double x, double y, double width, double height) {
        auto image = AssetsMgr::ColorImageMgr::getColorImage(SEED_SIDE, SEED_SIDE, color);
        if (!image) return image;
        image->setX(x);
        image->setY(y);
        // A target beyond the stage leaves no negative strip.
        image->setWidth(std::max(0.0, width));
        image->setHeight(std::max(0.0, height));
        addChild(image);
        return image;
    };
    // Top and bottom span the full width, left and right only the hole's height, so no strips
    // overlap. On a 640 x 960 stage a 50 x 60 hole at (100, 200) gives a right strip at x 150, 490
    // wide, and a bottom one at y 260, 700 high.
    _Top = part(0, 0, w, r.y);
    _Left = part(0, r.y, r.x, r.height);
    _Right = part(r.x + r.width, r.y, w - r.x - r.width, r.height);
    _Bottom = part(0, r.y + r.height, w, h - r.y - r.height);
}

void MaskWithHole::dispose() {
    for (auto* part : {&_Top, &_Left, &_Right, &_Bottom}) {
        if (*part) (*part)->dispose();
        part->reset();
    }
    Sprite::dispose();
}

}  // namespace GameBase::NewerGuide::view
