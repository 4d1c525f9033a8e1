#pragma once
// Partial: the event and ranking pages are not opened until they exist.
// The summon event's controller: opens and pools the event page (350) and the
// ranking page (351 to 353), asks for rankings (1306) and claims ranking
// rewards (1310). Answers of 1306 for the diamond rankings are not its own.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::rankCmd {
class SCMD1306;
}

namespace Module::YingLingNew::CallActivity::controller {

class YLCallActivityCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCallActivityCtrl, Shared, instance, Account)
public:
    YLCallActivityCtrl();
    ~YLCallActivityCtrl() override;

    std::string className() const override { return "YLCallActivityCtrl"; }
    // Disposes the pages it holds.
    void disposeViewResource() override;
    // Drops the singleton with its listeners.
    void disposeStatic() override;

    void reqRank(int32_t type);
    void reqReward(int32_t type);
    void setupEvents();
    void clearEvens();
    void handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& message);
    // 350 to 353 from their show events; -1 for any other text.
    static int32_t getKeyByEvtType(const std::string& type);

private:
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::CallActivity::controller
