#pragma once
// The player's relations (friends and blacklisted players) in the order of the
// last friend list, the last search result and, per relation, the stamina gift
// states; announces changes on the global bus and keeps the social area's
// friends badge. The client keeps no cap or timer of its own: the lists are
// what the server last sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::friendCmd {
class SCMD1800;
class SCMD1806;
class SCMD1809;
class SCMDFriendVo;
class SCMDSearchInfo;
}  // namespace Socket::friendCmd

namespace Module::friend_::model {

// Relation states.
struct FriendType {
    static constexpr int32_t FRIEND_TYPE_ALL = 0;
    static constexpr int32_t FRIEND_TYPE_FRIEND = 1;
    static constexpr int32_t FRIEND_TYPE_BLACK = 2;
};

// Bus events of the friends feature; each value is its own name.
struct FriendMessage {
    static constexpr const char* addFriend = "addFriend";
    static constexpr const char* updateFriendList = "updateFriendList";
    static constexpr const char* moveToBlack = "moveToBlack";
    static constexpr const char* delFriend = "delFriend";
    static constexpr const char* updateSearchList = "updateSearchList";
    static constexpr const char* updateJiaoHu = "updateJiaoHu";
    static constexpr const char* watchFriendInfo = "watchFriendInfo";
    static constexpr const char* gaveTiLi = "gaveTiLi";
    static constexpr const char* getTiLi = "getTiLi";
};

class FriendProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON_WITH_TEXT(FriendProxy, Shared, instance, Account, "single instance error ! FriendProxy")
public:
    using Vo = std::shared_ptr<Socket::friendCmd::SCMDFriendVo>;
    using Hit = std::shared_ptr<Socket::friendCmd::SCMDSearchInfo>;
    // The social content area and the friends tab the badge goes on.
    static constexpr int32_t SOCIAL_AREA = 4;
    static constexpr int32_t TAB_FRIENDS = 400;

    FriendProxy();
    ~FriendProxy() override;

    std::string className() const override { return "FriendProxy"; }
    // Empties both lists; raises nothing, so the badges keep their state.
    void dispose() override;

    const std::vector<Vo>& list() const { return _list; }

    // Replaces the relations with the received ones (null entries skipped).
    void updateList(const Socket::friendCmd::SCMD1800& msg);
    void addFriend(Vo vo);
    // First relation with that id, or null.
    Vo getFriendVo(int32_t roleId) const;
    std::vector<Vo> getTypeList(int32_t state) const;
    void moveToBlack(int32_t roleId);
    // Removes every relation with that id.
    void delFriend(int32_t roleId);
    void updateJiaoHu(const Socket::friendCmd::SCMD1806& msg);
    void updatePowerStatusList(const Socket::friendCmd::SCMD1809& msg);
    void updataGaveTiLiState(int32_t roleId);
    void updateGetTiliState(int32_t roleId);
    // Friends (not blacklisted players) whose gift waits to be collected.
    int32_t checkLingqu() const;
    void updateCanGetLingQuMark();

    void updateSearchList(const std::vector<Hit>& list);
    std::vector<Hit> getSearchList() const { return _searchDict; }
    Hit getSearchInfo(int32_t roleId) const;

private:
    std::vector<Vo> _list;
    std::vector<Hit> _searchDict;
};

}  // namespace Module::friend_::model
