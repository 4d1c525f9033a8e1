#pragma once
// Keeps the currencies record in step with the server: asks for the full record
// (2500) and applies the full record and the partial changes (2501) it sends.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::economyCmd {
class SCMD2500;
class SCMD2501;
}  // namespace Socket::economyCmd

namespace Module::Economy {

class EconomyManager;

class EconomyControal : public MVCBase::MGController {
    VELMORA_SINGLETON(EconomyControal, Shared, getInstance, Account)
public:
    EconomyControal();

    std::string className() const override { return "EconomyControal"; }

    // Asks for the full record.
    void initEconomy();
    void handler2500(const std::shared_ptr<Socket::economyCmd::SCMD2500>& message);
    void handler2501(const std::shared_ptr<Socket::economyCmd::SCMD2501>& message);

    void disposeStatic() override;

    std::shared_ptr<EconomyManager> economyManager;

private:
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Economy
