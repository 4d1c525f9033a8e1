#pragma once
// Partial: windows 263 and 264 are not opened until their screens exist.
// The vocation awakening controller: sends the three awakening requests and
// hands their answers to the awakening model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::vocationAwake {
class SCMD1559;
class SCMD1560;
class SCMD1561;
}  // namespace Socket::vocationAwake

namespace Module::vocationAwake::controller {

class VocationAwakeCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(VocationAwakeCtr, Shared, getInstance, Account)
public:
    void endSingleton() { dispose(); }
    // The activation tip.
    static constexpr int32_t TEXT_ACTIVATED = 1863;

    VocationAwakeCtr();
    ~VocationAwakeCtr() override;

    std::string className() const override { return "VocationAwakeCtr"; }
    // Drops the singleton with its socket handlers, so a controller made again
    // never hears an answer twice.
    void disposeStatic() override { ::common::Singleton<VocationAwakeCtr>::endIfCurrent(this); }
    void dispose() override;

    // Activates branch `awakeId` of the hero.
    void toActive(int32_t merId, int32_t awakeId);
    // Learns the next level of skill `skillId` (its table row id) of the branch.
    void toUpdate(int32_t merId, int32_t awakeId, int32_t skillId);
    // Asks for the awakening states.
    void toGetVocationAwakeList();

    void handler1559(const std::shared_ptr<Socket::vocationAwake::SCMD1559>& message);
    void handler1560(const std::shared_ptr<Socket::vocationAwake::SCMD1560>& message);
    void handler1561(const std::shared_ptr<Socket::vocationAwake::SCMD1561>& message);

private:
    runtime::Subscriptions mSubs;
};

}  // namespace Module::vocationAwake::controller
