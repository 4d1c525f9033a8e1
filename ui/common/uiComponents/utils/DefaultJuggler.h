#pragma once
// The juggler that widgets step on: the game engine's when start-up made one,
// else the current engine's; null without an engine.
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"

namespace common::uiComponents::utils {

inline engine::animation::Juggler* defaultJuggler() {
    auto* main = ::StageManager::StageProxy::engine();
    return main ? main->getJuggler() : engine::core::Engine::juggler();
}

}  // namespace common::uiComponents::utils
