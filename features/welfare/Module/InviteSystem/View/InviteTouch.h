#pragma once
// A touch that ends on an element, as the invitation pages take it: a list drag
// that ends on it does not count. The subscription ends the listening.
#include <functional>

#include "display/display/DisplayObject.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::InviteSystem::View {

runtime::Subscription onTouchEnded(engine::display::DisplayObject* target,
                                   std::function<void(engine::display::DisplayObject&)> handler);

}  // namespace Module::InviteSystem::View
