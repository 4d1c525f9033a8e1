#pragma once
// The run controller's answers to the battle scene: a turn's choices go to
// setCmd, the automatic mode is the controller's flag (kept for the run of the
// program), the opposing name is the one the controller was told.
#include "battle/GameBase/MinorFight/view/MinorSceneControllerAsks.h"

namespace GameBase::MinorFight::controller {

class MinorSceneControllerAnswers : public view::MinorSceneControllerAsks {
public:
    void setCmd(const Choices& list) override;
    std::optional<bool> autoHand() override;
    void setAutoHand(bool on) override;
    std::string enemyName() override;
};

}  // namespace GameBase::MinorFight::controller
