/*
 * Seats the owner on the main stage's juggler, or on the engine's own when there is no main stage;
 * with neither, a later run() tries again.
 */
#include "ui/common/uiComponents/LMList/JugglerSeat.h"

#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"

namespace common::uiComponents::LMList {

void JugglerSeat::run() {
    mRunning = true;
    if (mSeat.active()) return;
    auto* main = ::StageManager::StageProxy::engine();
    auto* juggler = main ? main->getJuggler() : engine::core::Engine::juggler();
    if (!juggler) return;
    // The empty deleter keeps this shared pointer from ever deleting mOwner.
    mSeat =
        juggler->add(std::shared_ptr<engine::animation::IAnimatable>(mOwner, [](engine::animation::IAnimatable*) {}));
}

}  // namespace common::uiComponents::LMList
