#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The talents controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::skill::control {

class TalentController : public MVCBase::MGController {
public:
    static std::shared_ptr<TalentController> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "TalentController is a singleton!" while the instance exists.
    TalentController();

    std::string className() const override { return "TalentController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the talent list.
    void toGetTalentList();
};

}  // namespace Module::skill::control
