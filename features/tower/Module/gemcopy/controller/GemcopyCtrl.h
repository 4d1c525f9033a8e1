#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The gem tower controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gemcopy::controller {

class GemcopyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GemcopyCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_AUTO_BATTLE = 2015;
    static constexpr const char* EVENT_GEMCOPY_CHANGE = "evtGemcopyChange";
    static constexpr const char* EVENT_GEMCOPY_RETURN_BTN = "evtGemcopyReturnBtn";

    GemcopyCtrl();

    std::string className() const override { return "GemcopyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GemcopyCtrl>::endIfCurrent(this); }

    // Asks for the automatic battle's floors.
    void reqAutoInfo();
};

}  // namespace Module::gemcopy::controller
