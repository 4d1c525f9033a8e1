#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The friend requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::friend_::request {

class FriendRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(FriendRequest, Shared, instance, Account)
public:
    static constexpr int32_t CMD_FRIEND_LIST = 1800;

    FriendRequest();

    std::string className() const override { return "FriendRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FriendRequest>::endIfCurrent(this); }

    // Asks for the friend list.
    void requestFriendList();
};

}  // namespace Module::friend_::request
