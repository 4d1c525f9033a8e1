#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The gem tower controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::gemcopy::controller {

class GemcopyCtrl : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_AUTO_BATTLE = 2015;

    static std::shared_ptr<GemcopyCtrl> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "GemcopyCtrl is a singleton!" while the instance exists.
    GemcopyCtrl();

    std::string className() const override { return "GemcopyCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the automatic battle's floors.
    void reqAutoInfo();
};

}  // namespace Module::gemcopy::controller
