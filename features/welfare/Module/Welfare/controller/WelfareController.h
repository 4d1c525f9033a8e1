#pragma once
// The server's welfare answers: each updates the welfare model or the award
// box list, then announces the change and, for most, recounts the red dots.
// It also sends the reward list's take request ("welfare_jl_get" → 4001).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::sysCmd {
class SCMD9002;
}
namespace Socket::welfareCmd {
class SCMD4000;
class SCMD4002;
class SCMD4003;
class SCMD4004;
class SCMD4005;
class SCMD4006;
class SCMD4007;
class SCMD4008;
class SCMD4009;
class SCMD4010;
class SCMD4011;
class SCMD4012;
class SCMD4013;
class SCMD4014;
class SCMD4015;
class SCMD4016;
class SCMD4100;
class SCMD4101;
class SCMD4105;
class SCMD4200;
class SCMD42Activity;
class SCMD4202;
class SCMD4203;
class SCMD4210;
class WelfareInfo;
}  // namespace Socket::welfareCmd
namespace runtime {
class Event;
}

namespace Module::Welfare::controller {

class WelfareController : public MVCBase::MGController {
    VELMORA_SINGLETON(WelfareController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_TAKE_REWARD = 4001;
    // Texts of the award tips: code exchange title, stamina title and unit.
    static constexpr int32_t TEXT_CODE_AWARD = 250;
    static constexpr int32_t TEXT_STAMINA_AWARD = 251;
    static constexpr int32_t TEXT_STAMINA_UNIT = 252;
    static constexpr const char* AWARD_SEPARATOR = ";";
    static constexpr const char* AWARD_TIMES = "×";
    static constexpr const char* AWARD_END = "。";

    WelfareController();

    std::string className() const override { return "WelfareController"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<WelfareController>::endIfCurrent(this); }

    void getWelfareJLHandler(runtime::Event* event);

    void handler4000(const std::shared_ptr<Socket::welfareCmd::SCMD4000>& m);
    void handler4001(const std::shared_ptr<Socket::welfareCmd::WelfareInfo>& m);
    void handler4002(const std::shared_ptr<Socket::welfareCmd::SCMD4002>& m);
    void handler4003(const std::shared_ptr<Socket::welfareCmd::SCMD4003>& m);
    void handler4004(const std::shared_ptr<Socket::welfareCmd::SCMD4004>& m);
    void handler4005(const std::shared_ptr<Socket::welfareCmd::SCMD4005>& m);
    void handler4006(const std::shared_ptr<Socket::welfareCmd::SCMD4006>& m);
    void handler4007(const std::shared_ptr<Socket::welfareCmd::SCMD4007>& m);
    void handler4008(const std::shared_ptr<Socket::welfareCmd::SCMD4008>& m);
    void handler4009(const std::shared_ptr<Socket::welfareCmd::SCMD4009>& m);
    void handler4010(const std::shared_ptr<Socket::welfareCmd::SCMD4010>& m);
    void handler4011(const std::shared_ptr<Socket::welfareCmd::SCMD4011>& m);
    void handler4012(const std::shared_ptr<Socket::welfareCmd::SCMD4012>& m);
    void handler4013(const std::shared_ptr<Socket::welfareCmd::SCMD4013>& m);
    void handler4014(const std::shared_ptr<Socket::welfareCmd::SCMD4014>& m);
    void handler4015(const std::shared_ptr<Socket::welfareCmd::SCMD4015>& m);
    void handler4016(const std::shared_ptr<Socket::welfareCmd::SCMD4016>& m);
    void handler4100(const std::shared_ptr<Socket::welfareCmd::SCMD4100>& m);
    void handler4101(const std::shared_ptr<Socket::welfareCmd::SCMD4101>& m);
    void handler4105(const std::shared_ptr<Socket::welfareCmd::SCMD4105>& m);
    void handler4200(const std::shared_ptr<Socket::welfareCmd::SCMD4200>& m);
    void handler4201(const std::shared_ptr<Socket::welfareCmd::SCMD42Activity>& m);
    void handler4202(const std::shared_ptr<Socket::welfareCmd::SCMD4202>& m);
    void handler4203(const std::shared_ptr<Socket::welfareCmd::SCMD4203>& m);
    void handler4210(const std::shared_ptr<Socket::welfareCmd::SCMD4210>& m);
    // A refusal while a take-all of the award boxes waits for its answer.
    void handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m);

    // The code exchange's award text: "name×count" joined by ";", ending in "。";
    // awards without an item definition are left out (logged).
    static std::string awardText(const Socket::welfareCmd::SCMD4011& m);

private:
    void addSocketListener();
    void addEventListenerX();
    void recount() const;

    runtime::Subscriptions mSubs;
};

}  // namespace Module::Welfare::controller
