#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The talents controller.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::skill::control {

class TalentController : public MVCBase::MGController {
    VELMORA_SINGLETON(TalentController, Shared, getInstance, Account)
public:
    TalentController();

    std::string className() const override { return "TalentController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<TalentController>::endIfCurrent(this); }

    // Asks for the talent list.
    void toGetTalentList();
};

}  // namespace Module::skill::control
