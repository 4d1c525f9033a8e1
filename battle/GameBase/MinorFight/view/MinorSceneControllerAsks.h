#pragma once
// What the battle scene asks of the run controller: where a turn's choices go
// (message 2101), the automatic-mode flag kept for the whole run of the
// program, and the opposing player's name. Unanswered: choices are dropped,
// the scene keeps its own flag and shows no name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace Socket::minorFightCmd {
class CCMD2101Info;
}

namespace GameBase::MinorFight::view {

struct MinorSceneControllerAsks {
    static constexpr const char* NAME = "MinorSceneControllerAsks";
    using Choices = std::vector<std::shared_ptr<Socket::minorFightCmd::CCMD2101Info>>;
    virtual ~MinorSceneControllerAsks() = default;

    virtual void setCmd(const Choices& /*list*/) { ::common::Seams::unanswered(NAME, "setCmd"); }
    // nullopt: the scene keeps the flag itself.
    virtual std::optional<bool> autoHand() {
        ::common::Seams::unanswered(NAME, "autoHand");
        return std::nullopt;
    }
    virtual void setAutoHand(bool /*on*/) { ::common::Seams::unanswered(NAME, "setAutoHand"); }
    virtual std::string enemyName() {
        ::common::Seams::unanswered(NAME, "enemyName");
        return {};
    }
};

}  // namespace GameBase::MinorFight::view
