#pragma once
// The scene's own event channel: walk, scene, catalogue and action events.
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::MinorFight::event {

class MinorDispatcher : public runtime::EventDispatcher {
public:
    static std::shared_ptr<MinorDispatcher> getInstance();
    static void disposeStatic();

    // Raises a ParamEvent carrying data; always false.
    bool simpleDispatch(const std::string& type, const runtime::Value& data = runtime::Value::null());

    std::string className() const override { return "MinorDispatcher"; }
};

}  // namespace GameBase::MinorFight::event
