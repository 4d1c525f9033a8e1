/*
 * Shows one centred line of text, coloured by keywords from the language table. The setters may
 * come before the layout: they store their value and return while there is no skin, and onInitView
 * applies what was stored. Once the skin exists, setData fills, colours and centres at once, and a
 * later setColorValue replaces the keyword colour.
 */
#include "ui/Module/sysTips/tips/WarnTip.h"

#include <cmath>
#include <exception>

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"

namespace Module::sysTips::tips {

namespace {

// Halves by shifting, which rounds down: 960 - 401 = 559 gives 279. A tip larger than the stage
// gets a negative position, so it overhangs on both sides.
int32_t centred(double stageSide, double side) { return static_cast<int32_t>(std::trunc(stageSide - side)) >> 1; }

// A keyword the text table lacks (blank) or cannot give must not colour every text.
bool hasKeyword(const std::string& text, int32_t keyword) {
    std::string word;
    try {
        word = Config::LanguageConfig::Get(keyword);
    } catch (const std::exception&) {
        return false;
    }
    // An empty word is found in every string, and a single space in nearly every sentence.
    if (word.find_first_not_of(' ') == std::string::npos) return false;
    return text.find(word) != std::string::npos;
}

}  // namespace

WarnTip::WarnTip() {
    _canSplit = false;
    init();
}

void WarnTip::init() { setUiRPath(LAYOUT); }

void WarnTip::showText() {
    if (auto* info = t(INFO_LABEL)) info->setText(_data.toString());
    _skin->setTouchable(false);
}

void WarnTip::setData(const runtime::Value& value) {
    _data = value;
    if (!_skin) return;
    showText();
    setColor();
    layout();
}

void WarnTip::setColorValue(uint32_t value) {
    _color = value;
    if (!_skin) return;
    if (auto* info = t(INFO_LABEL)) info->setColor(value);
}

void WarnTip::setClick(bool value) {
    _click = value;
    if (!_skin) return;
    if (auto* line = q(CLICK_LABEL)) line->setVisible(value);
}

void WarnTip::setColor() {
    const std::string text = _data.toString();
    uint32_t color = WHITE;
    // Green is tested first, so a text with both keywords turns green; one with neither stays
    // white.
    if (hasKeyword(text, TEXT_GREEN_KEYWORD))
        color = GREEN;
    else if (hasKeyword(text, TEXT_RED_KEYWORD))
        color = RED;
    if (auto* info = t(INFO_LABEL)) info->setColor(color);
}

void WarnTip::layout() {
    auto* stage = StageManager::StageProxy::GStage();
    const double stageWidth = stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH;
    const double stageHeight = stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT;
    setX(centred(stageWidth, width()));
    setY(centred(stageHeight, height()));
}

void WarnTip::onInitView() {
    // With no data yet there is nothing to show; setData does the work later, as the skin then
    // exists.
    if (_data.isNullish()) return;
    showText();
    layout();
    // The colour stored before the layout wins over the keywords.
    setColorValue(_color);
    setClick(_click);
}

void WarnTip::dispose() {
    ModuleBaseView::dispose();
    if (_skin && _skin->parent()) _skin->removeFromParent();
    // With the skin gone, later setter calls only store their values.
    _skin.reset();
}

}  // namespace Module::sysTips::tips
