/*
 * Keeps floating names in order of arrival, each with the clock value at which it was added.
 * addBgText() links a new name to the newest one still alive, and advanceTime() moves the clock
 * and removes expired names. The clock stands still while the list is off the juggler, which does
 * no harm because just differences are compared.
 */
#include "battle/scene/effect/BgTextList.h"

#include <algorithm>

#include "battle/scene/effect/BgText.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "platform/runtime/lang/Convert.h"

namespace scene::effect {

BgTextList::BgTextList() = default;

BgTextList::~BgTextList() { mInJuggler.cancel(); }

void BgTextList::setCenterAttach(int32_t x, int32_t y) {
    _attachPoint = runtime::Point(x, y);
    setX(_attachPoint.x);
    setY(_attachPoint.y - ATTACH_RAISE);
}

std::shared_ptr<BgText> BgTextList::addBgText(const std::string& bgUrl, const std::string& txt, int32_t fontSize,
                                              uint32_t color, bool bold, bool isReversion) {
    auto text = std::make_shared<BgText>(bgUrl, txt, fontSize, color, bold, isReversion);
    text->setIsReversion(isReversion);
    // Searches from the newest name back and stops at the first live one, so names form a chain.
    for (size_t i = _btArr.size(); i-- > 0;) {
        if (_curTime - _btTimeDic[_btArr[i].get()] < LIFE) {
            _btArr[i]->setNextAdjust(text);
            break;
        }
    }
    text->tweenAlpha(0, 1, FADE_IN);
    addChild(text);
    text->setName(runtime::numberToString(_curTime));
    _btTimeDic[text.get()] = _curTime;
    _btArr.push_back(text);
    // The first name puts the list on the juggler; advanceTime() takes it off when the last one
    // goes.
    if (_btArr.size() == 1) {
        if (auto* juggler = engine::core::Engine::juggler())
            mInJuggler = juggler->add(std::static_pointer_cast<BgTextList>(shared_from_this()));
    }
    return text;
}

void BgTextList::advanceTime(double time) {
    _curTime += time;
    _tempList.clear();
    // Collected first, because erasing inside this loop would invalidate its iterators. _tempList
    // also keeps each name alive until it is off the stage.
    for (const auto& text : _btArr)
        if (_curTime - _btTimeDic[text.get()] > LIFE) _tempList.push_back(text);
    for (const auto& text : _tempList) {
        _btArr.erase(std::find(_btArr.begin(), _btArr.end(), text));
        _btTimeDic.erase(text.get());
        text->removeFromParent(true);
    }
    _tempList.clear();
    if (_btArr.empty()) mInJuggler.cancel();
}

void BgTextList::dispose() {
    mInJuggler.cancel();
    _btArr.clear();
    _btTimeDic.clear();
    _tempList.clear();
    Sprite::dispose();
}

}  // namespace scene::effect
