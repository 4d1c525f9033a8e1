/*
 * Stores the new x or y in the sprite first and dispatches afterwards, so a listener that reads
 * the position back while handling the event already finds the value it was sent.
 */
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace common::uiComponents::LMList {

LMSprite::LMSprite()
    : mXDispatcher(std::make_shared<runtime::EventDispatcher>()),
      mYDispatcher(std::make_shared<runtime::EventDispatcher>()),
      mXEvent(X_UPD),
      mYEvent(Y_UPD) {}

LMSprite::~LMSprite() = default;

void LMSprite::setX(double value) {
    Sprite::setX(value);
    mXEvent.param = value;
    mXDispatcher->dispatchEvent(mXEvent);
}

void LMSprite::setY(double value) {
    Sprite::setY(value);
    mYEvent.param = value;
    mYDispatcher->dispatchEvent(mYEvent);
}

}  // namespace common::uiComponents::LMList
