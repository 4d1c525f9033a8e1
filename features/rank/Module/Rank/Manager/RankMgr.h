#pragma once
// The rankings' model: the last hero ranking (1304) and fight-point ranking
// (1305), each replaced whole by the next reply.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd

namespace Module::Rank::Manager {

class RankMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(RankMgr, Shared, getInstance, Account)
public:
    RankMgr();
    ~RankMgr() override;
    std::string className() const override { return "RankMgr"; }

    std::shared_ptr<Socket::rankCmd::SCMD1304> rank_yl_info;
    std::shared_ptr<Socket::rankCmd::SCMD1305> rank_fp_info;
};

}  // namespace Module::Rank::Manager
