#pragma once
// Partial: the offer itself; the boss feature completes it.
// The offer to attack a boss that appeared after a dungeon. So far it keeps the
// boss's description and raises RETURN when the player leaves it.
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace Socket::bossAttackCmd {
class SCMD2201;
}

namespace Module::bossAttack::view {

class BossTriggerView : public engine::display::Sprite {
public:
    static constexpr const char* RETURN = "RETURN";

    void setInfo(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& value) { _info = value; }
    const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& info() const { return _info; }
    // The player leaves the offer.
    void returnHandler();

    std::string className() const override { return "BossTriggerView"; }

private:
    std::shared_ptr<Socket::bossAttackCmd::SCMD2201> _info;
};

}  // namespace Module::bossAttack::view
