#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The arena's base information, challenges, rankings and records.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::arena::model {

class ArenaManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<ArenaManager> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "ArenaManager is a singleton!" while the instance exists.
    ArenaManager();

    std::string className() const override { return "ArenaManager"; }
};

}  // namespace Module::arena::model
