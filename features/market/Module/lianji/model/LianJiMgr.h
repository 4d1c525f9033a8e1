#pragma once
// Partial: the alchemy's controller fills it; the feature completes it.
// The alchemy's state: the server's last alchemy information.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::lianji {
class SCMD2700;
}

namespace Module::lianji::model {

class LianJiMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(LianJiMgr, Shared, getInstance, Account)
public:
    LianJiMgr();
    ~LianJiMgr() override;

    std::string className() const override { return "LianJiMgr"; }

    // The last alchemy information; null before the first.
    std::shared_ptr<Socket::lianji::SCMD2700> lianJiInfo;
    // Free exchanges of the last information; 0 without one.
    int32_t freeTimes() const;
};

}  // namespace Module::lianji::model
