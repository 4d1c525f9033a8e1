/*
 * Shows a name on a background that arrives asynchronously. The constructor queues the load;
 * textrueCallBack() builds the children once the texture is there and calls centerTo(), which
 * places this name and passes its y on to the one stacked on it. mHoldsTexture ties this together:
 * it marks the name as built and records that a texture reference must be given back.
 */
#include "battle/scene/effect/BgText.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "platform/runtime/lang/Convert.h"

namespace scene::effect {

using GameBase::AssetsMgr::GAssetsMgr;

BgText::BgText(const std::string& bgUrl, const std::string& txt, int32_t fontSize, uint32_t color, bool bold,
               bool isReversion)
    : _isReversion(isReversion), _bgUrl(bgUrl), _txt(txt), _fontSize(fontSize), _color(color), _bold(bold) {
    auto store = GAssetsMgr::getInstance();
    store->enqueue(runtime::Value(_bgUrl))->setProgress(mLoad.bind([this](double ratio) { textrueCallBack(ratio); }));
    store->loadQueue();
}

BgText::~BgText() = default;

void BgText::textrueCallBack(double ratio) {
    // The flag keeps a second report of 1 from building the children twice and taking another
    // reference.
    if (ratio != 1 || mHoldsTexture) return;
    auto texture = GAssetsMgr::getInstance()->getTexture(_bgUrl);
    if (!texture) return;
    mHoldsTexture = true;
    _bgImg = std::make_shared<engine::display::Image>(texture);
    addChild(_bgImg);
    _texfield = std::make_shared<engine::text::TextField>(
        runtime::toInt32(_bgImg->width()), runtime::toInt32(_bgImg->height()), _txt, FONT, _fontSize, _color, _bold);
    _texfield->setHAlign(engine::utils::HAlign::CENTER);
    _texfield->setVAlign(engine::utils::VAlign::CENTER);
    _texfield->setX(_bgImg->x());
    addChild(_texfield);
    centerTo(std::nullopt);
}

void BgText::centerTo(std::optional<runtime::Point> point) {
    if (!point) {
        // An anchor of (0, 0) counts as not set and becomes (-20, -15), or (-20, -38) when
        // reversed.
        if (_centerPoint.x + _centerPoint.y == 0) _centerPoint = runtime::Point(xOff(), yOff());
    } else {
        _centerPoint = runtime::Point(point->x + xOff(), point->y);
    }
    setX(_centerPoint.x - runtime::toInt32(width() / 2));
    // With the default anchor and a height of 30, y is -15 - 30 = -45; the next name of that
    // height gets -45 as its anchor and lands on -75. Reversed, they land on -8 and 22.
    setY(_isReversion ? _centerPoint.y + height() : _centerPoint.y - height());
    // A name without its picture has no height yet: the one stacked on it waits
    // until it is placed for real, or both would land on the same line.
    if (_btAdjust && mHoldsTexture) {
        // Taken out first, so each link is served once. A next name still without its picture
        // keeps the point as its anchor and is placed from it when its load ends.
        std::shared_ptr<BgText> next = std::move(_btAdjust);
        _btAdjust.reset();
        next->centerTo(runtime::Point(0, y()));
    }
}

void BgText::setNextAdjust(const std::shared_ptr<BgText>& next) {
    if (!next) return;
    // A y of 0 is read as not placed yet, and the next name is then kept waiting.
    if (mHoldsTexture && y() != 0)
        next->centerTo(runtime::Point(0, y()));
    else
        _btAdjust = next;
}

void BgText::resetTxt(const std::string& text) {
    _txt = text;
    // Before the picture is there no field exists; it is later built from the stored _txt.
    if (_texfield) _texfield->setText(text);
}

void BgText::tweenAlpha(double from, double to, double seconds) {
    setAlpha(from);
    if (auto* juggler = engine::core::Engine::juggler())
        juggler->tween(shared_from_this(), seconds, runtime::Value::object({{"alpha", runtime::Value(to)}}));
}

void BgText::disposeTexture() {
    if (mHoldsTexture) GAssetsMgr::getInstance()->disposeTexture(runtime::Value(_bgUrl));
    // Cleared so that a repeated call does not give the reference back twice.
    mHoldsTexture = false;
}

void BgText::dispose() {
    // Ends the load first, so a late report cannot take a texture after the one held was given
    // back.
    mLoad.clear();
    if (auto* juggler = engine::core::Engine::juggler()) juggler->removeTweens(this);
    _btAdjust.reset();
    disposeTexture();
}

}  // namespace scene::effect
