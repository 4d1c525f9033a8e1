#pragma once
// Progress of the asset archive's extraction: the fraction of entries handled.
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::FirstRunMgr {

class FirstRunEvent : public runtime::Event {
public:
    static constexpr const char* UNZIP_PROGRESS = "evt_unzip_progress";
    FirstRunEvent(std::string type, runtime::Value param) : runtime::Event(std::move(type)), Param(std::move(param)) {}
    std::string className() const override { return "FirstRunEvent"; }
    runtime::Value Param;
};

}  // namespace GameBase::FirstRunMgr
