#pragma once
// The player's VIP state: the level, recharge totals and privileges the server
// last sent (500), the gift packs (501) and the VIP level table
// ("vip_level.xml", read on the first table query and kept). Features query it
// for allowances and listen for its bus events. Each privilege type has one
// object per level kind, filled in place by every state and never dropped, so
// queries allocate nothing once a type has been asked for.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/vipCmd/CCMD503.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::vipCmd {
class SCMD500;
class SCMD501;
class SCMD504;
class SCMDVIPAWARD;
}  // namespace Socket::vipCmd

namespace GameBase::vip::model {

class VIPPrivilege;
class VipLevelVo;

class VipManager : public MVCBase::MGController {
    VELMORA_SINGLETON(VipManager, Shared, getInstance, Account)
public:
    using Award = std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD>;
    using Level = std::shared_ptr<VipLevelVo>;
    using Privilege = std::shared_ptr<VIPPrivilege>;

    static constexpr int32_t CMD_VIP_INFO = 500;
    static constexpr int32_t CMD_VIP_AWARDS = 501;
    static constexpr int32_t CMD_SAVE_HIGH_VIP_INFO = Socket::vipCmd::CCMD503::CMD;
    static constexpr const char* TABLE = "vip_level.xml";
    static constexpr int32_t MAX_LEVEL = 12;
    // Channels that keep the member contact form closed.
    static constexpr std::array<int32_t, 2> CHANNELS_WITHOUT_MEMBER_FORM = {17, 43};
    // gift-pack states (e_hasBuy)
    static constexpr int32_t AWARD_NOT_BOUGHT = 1;
    static constexpr int32_t AWARD_BOUGHT = 2;

    // A table attribute and the privilege type its value is the limit of.
    struct PrivilegeAttribute {
        const char* attribute;
        int32_t type;
    };
    static const std::array<PrivilegeAttribute, 17> PRIVILEGE_ATTRIBUTES;

    // The manager when it exists, without making it (null otherwise).
    static std::shared_ptr<VipManager> existing();
    VipManager();

    std::string className() const override { return "VipManager"; }

    // ---- VIP state (500) ----
    bool hasInit() const { return _vipInfo != nullptr; }
    int32_t vipLev() const;
    int32_t hasCharge() const;
    int32_t nextLevCharge() const;
    // Null without state; otherwise the one object of that type, filled from the
    // last record of the type in the state's list (kept as it was when the list
    // lacks the type).
    Privilege getCurPrivilegeByType(int32_t type);
    Privilege getNextPrivilegeByType(int32_t type);
    // New lists of the privilege objects whose limit is not 0, in order of first appearance.
    std::vector<Privilege> curPrivileges() const;
    std::vector<Privilege> nextPrivileges() const;
    // c_gone of the first current-level record of the type; 0 when there is none.
    int32_t getHasGoneByYpe(int32_t type) const;

    // ---- the level table ----
    Level getVipLevelById(int32_t level);
    std::string getVipTitleStr(int32_t level);
    int32_t getTalentNumById(int32_t level);
    int32_t getYLExchangeNumById(int32_t level);
    // The next level above min(level, 12) at which talent upgrades rise; null when none does.
    Level getNextVipVo(int32_t level);
    // Privilege limits of the held level's table row (types 5, 10 and 11); 0 without such a row.
    int32_t getPowerLimit();
    int32_t getDailyAwardPower();
    int32_t getMaxPowerLimit();
    // The rows from level 1 whose gift pack is still to buy, in table order.
    std::vector<Level> getVipLevelsArr();

    // ---- gift packs (501) ----
    const std::vector<Award>& nextVipAwards() const { return _nextVipAwards; }
    std::vector<Award> unBuyVipAwards() const;
    Award getVipAwardsById(int32_t level) const;
    // The pack of the level above the held one; null when none.
    Award nextVipAward() const;

    // ---- requests ----
    // 500, and 501 while no pack list is held.
    void requstVipInfo();
    void reqSaveHighVIPInfo(const std::string& qq, const std::string& tel);

    // ---- server messages ----
    void vipInfoChange(const std::shared_ptr<Socket::vipCmd::SCMD500>& message);
    void nextVipAwardChange(const std::shared_ptr<Socket::vipCmd::SCMD501>& message);
    void showVipMemberView();

    // Forgets the account's VIP state and packs (the first-data reset); the
    // privilege objects are reset, kept and refilled by the next state, and the
    // handlers stay.
    void dispose() override;
    void disposeStatic() override;

    // Reads the level table (once; a table that cannot be read is logged and
    // tried again at the next query).
    void parseVipLevelsXml();
    void parsePrivileges();

private:
    Privilege fillPrivilege(int32_t type, bool current);
    int32_t heldLevelLimit(int32_t type);
    const std::vector<Level>& levels();
    Level row(int32_t position);

    std::shared_ptr<Socket::vipCmd::SCMD500> _vipInfo;
    std::map<int32_t, Privilege> _curPrivilegeDic;
    std::map<int32_t, Privilege> _nextPrivilegeDic;
    std::vector<Privilege> _curPrivileges;
    std::vector<Privilege> _nextPrivileges;
    std::vector<Level> _vipLevels;
    bool mLevelsRead = false;
    std::vector<Award> _nextVipAwards;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::vip::model
