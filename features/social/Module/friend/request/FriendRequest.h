#pragma once
// The friend requests. None waits for an answer: the server's messages reach
// FriendControler whenever they come.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::friend_::request {

// Command ids of the friends messages.
struct FriendCmd {
    static constexpr int32_t getFriendListCmd = 1800;
    static constexpr int32_t watchFriendInfoCmd = 1801;
    static constexpr int32_t moveBlackCmd = 1802;
    static constexpr int32_t delBlackCmd = 1803;
    static constexpr int32_t searchFriendCmd = 1804;
    static constexpr int32_t addFriendCmd = 1805;
    static constexpr int32_t updateJiaoHuCmd = 1806;
    static constexpr int32_t gaveTiLiCmd = 1807;
    static constexpr int32_t getTiLiCmd = 1808;
    static constexpr int32_t getFriendPowerStatus = 1809;
};

class FriendRequest : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(FriendRequest, Shared, instance, Account, "single instance error ! FriendRequest")
public:
    static constexpr int32_t CMD_FRIEND_LIST = FriendCmd::getFriendListCmd;

    FriendRequest();

    std::string className() const override { return "FriendRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FriendRequest>::endIfCurrent(this); }

    // Asks for the friend list.
    void requestFriendList();
    void requestFriendInfo(int32_t roleId);
    void moveToBlack(int32_t roleId);
    void delFriend(int32_t roleId);
    // The page checks the text before; it goes out as it is.
    void searchFriend(const std::string& text);
    // Gives stamina to that player.
    void zengSong(int32_t roleId);
    // Collects the stamina that player gave.
    void lingQu(int32_t roleId);
};

}  // namespace Module::friend_::request
