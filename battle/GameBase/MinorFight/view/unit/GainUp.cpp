/*
 * Shows a gain and delays its end: the handler stops the first "complete" event, waits, then
 * dispatches a new one to the caller. mSubs holds the listener and the timeout in turn, so
 * clearing it cancels whichever is pending.
 */
#include "battle/GameBase/MinorFight/view/unit/GainUp.h"

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/mfconst/UnitType.h"
#include "display/animation/Tween.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "platform/runtime/system/EventLoop.h"

namespace GameBase::MinorFight::view::unit {

using controller::StepHandOut;

GainUp::GainUp() { listenToEnd(); }

GainUp::~GainUp() = default;

void GainUp::listenToEnd() {
    mSubs += addEventListener(EVENT_COMPLETE, engine::events::EventListener(this, &GainUp::onCompletedHandler));
}

void GainUp::setGain(const runtime::Value& kind, int32_t value, bool isNewMap) {
    setEffect(model::mfconst::UnitType::CAIJI_GAIN, kind, false, false, isNewMap);
    _text = std::make_shared<engine::text::TextField>(TEXT_WIDTH, TEXT_HEIGHT, TEXT_PREFIX + std::to_string(value),
                                                      TEXT_FONT, TEXT_SIZE, TEXT_COLOR, false);
    _text->setHAlign("left");
    // The width is read before the text is added, so the text starts at the icon's right edge.
    _text->setX(width());
    addChild(_text);
    setAlpha(START_ALPHA);
    auto& rise = *tween();
    rise.moveTo(x(), y() - RISE);
    rise.fadeTo(1.0);
}

void GainUp::onCompletedHandler(engine::events::Event* event) {
    event->stopImmediatePropagation();
    // The listener must be gone before delayCompleted dispatches the same event, or this handler
    // would catch it again and the caller would never hear it.
    mSubs.clear();
    runtime::setTimeout(mSubs.bind([this] { delayCompleted(); }), HOLD_MS / StepHandOut::speed());
}

void GainUp::delayCompleted() {
    mSubs.clear();
    dispatchEventWith(EVENT_COMPLETE);
    listenToEnd();
}

void GainUp::dispose() {
    mSubs.clear();
    MSUnit::dispose();
}

}  // namespace GameBase::MinorFight::view::unit
