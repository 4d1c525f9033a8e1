#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The arena's base information, challenges, rankings and records.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::arena::model {

class ArenaManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(ArenaManager, Shared, instance, Account)
public:
    ArenaManager();

    std::string className() const override { return "ArenaManager"; }
};

}  // namespace Module::arena::model
