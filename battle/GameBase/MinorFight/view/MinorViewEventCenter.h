#pragma once
// The scene's playback centre. So far the parts the run controller calls: the
// dungeon result and boss attack answers, the figure key and the release; the
// walk and battle playback come with their own work.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"

namespace Socket::minorFightCmd {
class SCMD2003;
}
namespace Socket::bossAttackCmd {
class SCMD2201;
}

namespace GameBase::MinorFight::view {

class MinorViewEventCenter : public runtime::EventDispatcher {
public:
    static std::shared_ptr<MinorViewEventCenter> getInstance();
    static bool hasInstance();
    static void disposeStatic();

    // The player's figure key: the prefix and the figure number of the role kind.
    static std::string getMSUnitKeyByCreateCfgId(const std::string& prefix, int32_t creatCfg);

    // The dungeon result: its award dungeon is kept for the award request.
    void copyResultHandler(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& msg);
    void bossAttackHandler(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& msg);
    void disposeViewResource();

    std::string className() const override { return "MinorViewEventCenter"; }
};

}  // namespace GameBase::MinorFight::view
