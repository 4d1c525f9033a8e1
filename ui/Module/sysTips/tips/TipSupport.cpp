#include "ui/Module/sysTips/tips/TipSupport.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Trace.h"

namespace Module::sysTips::tips {

bool touchEnded(engine::events::Event* event, const engine::display::DisplayObject* target) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    return touch && target && touch->getTouch(target, engine::events::TouchPhase::ENDED);
}

void tipError(const std::string& line) {
    runtime::trace(line);
    GameBase::Log::controller::SLOG::ERROR(line);
}

}  // namespace Module::sysTips::tips
