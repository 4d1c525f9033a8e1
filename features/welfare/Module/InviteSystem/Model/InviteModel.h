#pragma once
// The invitation feature's store: the server's last invitation data (107) as
// it arrived, and the invitation rows of "welfare_invite_code.xml" in file order;
// also the reader of the invitation page's tier table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::loginCmd {
class SCMD107;
class SCMDAwardVo;
}  // namespace Socket::loginCmd

namespace Module::InviteSystem::Model {

struct InviteConfigVo;
struct InviteTierVo;

class InviteModel : public MVCBase::MGManager {
    VELMORA_SINGLETON(InviteModel, Shared, GetInstance, Account)
public:
    static constexpr const char* TABLE = "welfare_invite_code.xml";
    // The invitation page's tiers.
    static constexpr const char* TIER_TABLE = "fl_invitecode_new.xml";

    InviteModel();

    std::string className() const override { return "InviteModel"; }

    void InitConfig();
    const std::vector<std::shared_ptr<InviteConfigVo>>& GetConfigVec() const { return _configs; }
    // The first row of that kind in file order; null when none.
    std::shared_ptr<InviteConfigVo> getTypeCfg(int32_t type) const;
    // A copy of the invited players' waiting rewards; empty without data.
    std::vector<std::shared_ptr<Socket::loginCmd::SCMDAwardVo>> getAwardList() const;
    // The tier rows in file order, whatever their element name; read anew each call.
    static std::vector<InviteTierVo> readTiers();

    std::shared_ptr<Socket::loginCmd::SCMD107> awardData;

private:
    std::vector<std::shared_ptr<InviteConfigVo>> _configs;
};

}  // namespace Module::InviteSystem::Model
