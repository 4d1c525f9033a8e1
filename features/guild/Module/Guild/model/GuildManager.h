#pragma once
// The guild's cached chat records and help timers. Partial: its dispose() is the
// first-data reset; the feature completes it.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::Guild::model {

class GuildManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<GuildManager> getInstance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "GuildManager is a singleton!" while the instance exists.
    GuildManager();

    std::string className() const override { return "GuildManager"; }
};

}  // namespace Module::Guild::model
