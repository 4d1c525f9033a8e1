#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The friend list and search results.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::friend_::model {

class FriendProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON(FriendProxy, Shared, instance, Account)
public:
    FriendProxy();

    std::string className() const override { return "FriendProxy"; }

    // How many friends' gifts wait to be collected (none until the friend list is kept).
    int32_t checkLingqu() const { return 0; }
};

}  // namespace Module::friend_::model
