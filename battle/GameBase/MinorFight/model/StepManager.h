#pragma once
// The walk model: the server's walk message as plain steps and events, looked
// up by number while the playback clock plays them.
#include <memory>
#include <vector>

#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/SingleStep.h"
#include "battle/GameBase/MinorFight/model/StepEventInfo.h"
#include "platform/runtime/events/RuntimeEvents.h"

namespace Socket::minorFightCmd {
class SCMD20000;
class SCMD20000Event;
class SCMD20000Init;
class SCMD20000Step;
}  // namespace Socket::minorFightCmd

namespace GameBase::MinorFight::model {

class StepManager : public runtime::EventDispatcher {
public:
    static std::shared_ptr<StepManager> getInstance();
    static void disposeStatic();

    void initSteps(const Socket::minorFightCmd::SCMD20000& msg);
    // Attenders of a continuation are not read.
    void continueStep(const Socket::minorFightCmd::SCMD20000& msg);

    static std::shared_ptr<BattleCondition> parseInit(const Socket::minorFightCmd::SCMD20000Init& rec);
    static std::shared_ptr<SingleStep> parseStep(const Socket::minorFightCmd::SCMD20000Step& rec);
    static std::shared_ptr<StepEventInfo> parseEvent(const Socket::minorFightCmd::SCMD20000Event& rec);

    std::shared_ptr<SingleStep> getSingleStep(int32_t n) const;
    std::shared_ptr<StepEventInfo> getEventInfo(int32_t n) const;
    // Against the step received last, not the largest number.
    bool isEnded(int32_t n) const;
    bool inStep() const { return !_steps.empty(); }
    void clearSteps();

    std::string className() const override { return "StepManager"; }

private:
    void appendSteps(const Socket::minorFightCmd::SCMD20000& msg);

    std::vector<std::shared_ptr<SingleStep>> _steps;
    std::vector<std::shared_ptr<StepEventInfo>> _events;
};

}  // namespace GameBase::MinorFight::model
