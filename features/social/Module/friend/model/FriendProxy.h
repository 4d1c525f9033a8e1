#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The friend list and search results.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::friend_::model {

class FriendProxy : public MVCBase::MGManager {
public:
    static std::shared_ptr<FriendProxy> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "FriendProxy is a singleton!" while the instance exists.
    FriendProxy();

    std::string className() const override { return "FriendProxy"; }
};

}  // namespace Module::friend_::model
