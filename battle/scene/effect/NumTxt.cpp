/*
 * Draws a signed amount as a row of character pictures with an optional badge behind it.
 * updateView() turns amount and style into text, gives each character its texture, and lays the
 * row out again only if something changed. setBg() measures the row as it stands, so the
 * characters should be set before a critical badge is placed. A switch to or from the miss style
 * reaches the characters at the next updateView().
 */
#include "battle/scene/effect/NumTxt.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/textures/SubTexture.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace scene::effect {

using common::uiComponents::BitmapEx;

namespace {

// Half the difference, rounded down: 35 and 20 give 7, 35 and 40 give -3.
int32_t centredOffset(double outer, double inner) { return runtime::toInt32(outer - inner) >> 1; }

}  // namespace

NumTxt::NumTxt() = default;

NumTxt::~NumTxt() = default;

void NumTxt::setNum(int32_t value) {
    _num = value;
    updateView();
}

void NumTxt::updateView() {
    std::string text;
    // 25 becomes "+25", -7 stays "-7" and 0 is "0" without a sign; a miss has no characters.
    if (_bg != STYLE_MISS) text = (_num >= 1 ? "+" : "") + std::to_string(_num);
    while (_numList.size() < text.size()) {
        auto image = std::make_shared<BitmapEx>();
        image->setAutoSizeProperty(true);
        addChild(image);
        _numList.push_back(image);
    }
    // The atlas makes a new texture on every look-up: a picture that shows the
    // character's texture from the atlas held now keeps it.
    static const std::string atlasName = ATLAS;
    auto atlas = GameBase::AssetsMgr::GAssetsMgr::getInstance()->heldTextureAtlas(atlasName);
    const bool sameAtlas = atlas && atlas == mGlyphAtlas.lock();
    // Held weakly, so a number resting in the pool does not keep the atlas alive.
    mGlyphAtlas = atlas;
    std::string name;
    bool unchanged = sameAtlas && text == mLaidOut;
    for (size_t i = 0; i < _numList.size(); ++i) {
        const auto& image = _numList[i];
        if (i >= text.size()) {
            // Surplus pictures leave the stage but stay in _numList for a longer number later.
            image->removeFromParent();
            continue;
        }
        addChild(image);
        const char c = text[i];
        name.assign(ICON_PREFIX).push_back(c);
        // Only digits take the suffix: for +5 the names are "fight_icon_+" and "fight_icon_5g".
        if (c >= '0' && c <= '9' && _num > 0) name += GAIN_SUFFIX;
        // Only a region of the atlas held now is shown: a character set aside
        // while another atlas came in still holds a region of the one before.
        const auto* region = image->image()
                                 ? dynamic_cast<const engine::textures::SubTexture*>(image->image()->texture().get())
                                 : nullptr;
        // sameAtlas is tested first because it implies a non-null atlas, which atlas->texture()
        // needs.
        const bool shown = sameAtlas && region && region->parent() == atlas->texture() &&
                           image->textureName() == name && image->altasName() == atlasName;
        if (!shown) {
            image->autoSearchTexture(name, atlasName);
            unchanged = false;
        }
    }
    // The same characters on the same pictures stand where they stood.
    if (unchanged) return;
    mLaidOut = text;
    // Each character starts where the one before ends, so textures must be set before widths are
    // read.
    double x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto& image = _numList[i];
        image->setX(x);
        image->setY(centredOffset(ROW_HEIGHT, image->height()));
        x += image->width();
    }
}

void NumTxt::setBg(int32_t style) {
    _bg = style;
    const char* badge = style == STYLE_MISS ? MISS_BADGE : style == STYLE_CRITICAL ? CRITICAL_BADGE : nullptr;
    if (!badge) {
        if (_bgImage) _bgImage->removeFromParent();
        return;
    }
    if (!_bgImage) {
        _bgImage = std::make_shared<BitmapEx>();
        _bgImage->setAutoSizeProperty(true);
    }
    // The texture comes before the placing below, which reads the badge's size.
    _bgImage->autoSearchTexture(badge, ATLAS);
    if (!_numList.empty()) {
        const auto& first = _numList.front();
        _bgImage->setX(runtime::toInt32(first->x() + centredOffset(width(), _bgImage->width())));
        _bgImage->setY(runtime::toInt32(first->y() + centredOffset(height(), _bgImage->height())));
    } else {
        _bgImage->setX(0);
        _bgImage->setY(0);
    }
    // Index 0 puts the badge behind the characters.
    addChildAt(_bgImage, 0);
}

void NumTxt::reset() {
    setScaleX(1);
    setScaleY(1);
    if (_bgImage) _bgImage->removeFromParent();
}

}  // namespace scene::effect
