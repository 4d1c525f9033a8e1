#pragma once
// What the playback asks of the dungeon result pop-up, which lives in a later
// library. Unanswered: a result is logged and dropped, so is a boss offer.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace Socket::minorFightCmd {
class SCMD2003;
}
namespace Socket::bossAttackCmd {
class SCMD2201;
}

namespace GameBase::MinorFight::view {

struct MinorViewEventCenterAsks {
    static constexpr const char* NAME = "MinorViewEventCenterAsks";
    virtual ~MinorViewEventCenterAsks() = default;

    // Makes the pop-up when there is none, gives it the type and the result, shows it.
    virtual void showResult(int32_t /*type*/, const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& /*result*/) {
        ::common::Seams::unanswered(NAME, "showResult");
    }
    // Hands the boss offer to the pop-up when one exists.
    virtual void bossAttack(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& /*offer*/) {
        ::common::Seams::unanswered(NAME, "bossAttack");
    }
    // Disposes the pop-up and forgets it.
    virtual void disposeResult() { ::common::Seams::unanswered(NAME, "disposeResult"); }
};

}  // namespace GameBase::MinorFight::view
