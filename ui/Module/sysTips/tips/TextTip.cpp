/*
 * Builds a toast from a list of text pieces and fades it out. setData lays the pieces in a row,
 * sizes the background to them and hands a tween to the juggler; when it completes,
 * completedHandler asks the tip registry to hide. stopFade withdraws a tween still running, for
 * both dispose and the destructor.
 */
#include "ui/Module/sysTips/tips/TextTip.h"

#include <algorithm>
#include <stdexcept>

#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "ui/Module/sysTips/tips/TipSupport.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::sysTips::tips {

namespace {

// Pieces are a line of text: a size beyond any screen is a mistake, not a request
// for a texture that large.
constexpr int32_t TOAST_PIECE_MAX = 4096;

// Out-of-range sizes are pulled in, not refused: -5 becomes 0 and 9000 becomes 4096.
int32_t toastPieceSide(const runtime::Value& value) { return std::clamp(value.toInt(), 0, TOAST_PIECE_MAX); }

}  // namespace

TextTip::TextTip() {
    _bgCvs = std::make_shared<common::uiComponents::Canvas>();
    _bgCvs->setStyle(BACKGROUND);
    addChildAt(_bgCvs, 0);
}

TextTip::~TextTip() { stopFade(); }

void TextTip::setData(const runtime::Value& value) {
    if (!value.isArray()) throw std::invalid_argument("TextTip: pieces must be a list, got " + value.toString());
    double totalWidth = 0;
    double height = 0;
    double nextX = FIRST_X;
    for (size_t i = 0; i < value.length(); ++i) {
        runtime::Value piece = value.at(i);
        int32_t width = toastPieceSide(piece.get("width"));
        int32_t pieceHeight = toastPieceSide(piece.get("height"));
        auto field = std::make_shared<engine::text::TextField>(width, pieceHeight, piece.get("text").toString(), FONT,
                                                               piece.get("size").toNumber(), piece.get("color").toUint(),
                                                               false);
        addChild(field);
        field->setX(nextX);
        // Pieces 100 and 80 wide land at x = 60 and 157. The background takes the full widths
        // without the overlap, so it is 100 + 80 + 100 = 280 wide.
        nextX += width - OVERLAP;
        _txts.push_back(field);
        totalWidth += width;
        height = pieceHeight;
    }
    _bgCvs->setWidth(totalWidth + MARGIN);
    _bgCvs->setHeight(height);

    auto* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    stopFade();
    // shared_from_this needs a tip already held by a shared_ptr, so setData cannot be called from
    // a constructor.
    _tween = std::make_shared<engine::animation::Tween>(shared_from_this(), FADE_TIME,
                                                        engine::animation::Transitions::LINEAR);
    _tween->fadeTo(FADED);
    _tween->setOnComplete(runtime::Function(mLife.bind([this](const runtime::Array&) { completedHandler(); })));
    juggler->add(_tween);
}

void TextTip::completedHandler() {
    _tween.reset();
    // A tip that has already left the stage must not ask the registry to hide.
    if (stage()) common::uiComponents::manager::TipsManager::hide();
}

void TextTip::stopFade() {
    if (!_tween) return;
    if (auto* juggler = engine::core::Engine::juggler()) juggler->remove(_tween);
    _tween.reset();
}

void TextTip::dispose() {
    // Voids the completion first, so nothing can call back into the tip during the teardown.
    mLife.clear();
    stopFade();
    engine::display::Sprite::dispose();
}

}  // namespace Module::sysTips::tips
