#pragma once
// Small helpers shared by the scene view's overlay sources.
#include <memory>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"

namespace GameBase::MinorFight::view::overlay {

// The owning reference of a display object the skin holds (tween targets, fills).
template <class T>
std::shared_ptr<T> share(T* object) {
    return object ? std::dynamic_pointer_cast<T>(object->shared_from_this()) : nullptr;
}

inline engine::animation::Juggler* juggler() { return engine::core::Engine::juggler(); }

}  // namespace GameBase::MinorFight::view::overlay
