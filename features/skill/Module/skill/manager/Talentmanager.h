#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The talent selection state.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::skill::manager {

class Talentmanager : public MVCBase::MGManager {
    VELMORA_SINGLETON(Talentmanager, Shared, getInstance, Account)
public:
    Talentmanager();

    std::string className() const override { return "Talentmanager"; }
};

}  // namespace Module::skill::manager
