#pragma once
// Partial: the page's own queries come with the advancement page.
// The advancement store: free rolls and prices, the outcomes of the last run of
// rolls and the last run's result.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1557;
}

namespace Module::YingLingNew::YLAdvance::manager {

class YLAdvanceMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLAdvanceMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    YLAdvanceMgr();

    std::string className() const override { return "YLAdvanceMgr"; }
    // Forgets the account's values (logout, account switch).
    void dispose() override;

    int32_t _freeTimes = 0;
    int32_t _cost = 0;
    int32_t _cost10 = 0;
    std::shared_ptr<Socket::yinglingCmd::SCMD1557> _scmd1557;
    std::vector<int32_t> _runArr;
};

}  // namespace Module::YingLingNew::YLAdvance::manager
