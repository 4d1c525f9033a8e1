#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The talent selection state.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::skill::manager {

class Talentmanager : public MVCBase::MGManager {
public:
    static std::shared_ptr<Talentmanager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "Talentmanager is a singleton!" while the instance exists.
    Talentmanager();

    std::string className() const override { return "Talentmanager"; }
};

}  // namespace Module::skill::manager
