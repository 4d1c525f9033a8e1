#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The friend requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::friend_::request {

class FriendRequest : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_FRIEND_LIST = 1800;

    static std::shared_ptr<FriendRequest> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "FriendRequest is a singleton!" while the instance exists.
    FriendRequest();

    std::string className() const override { return "FriendRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the friend list.
    void requestFriendList();
};

}  // namespace Module::friend_::request
