#pragma once
// The consecutive-login rewards: the last state the server sent (turn, draws
// left, cards taken), the cards of "loginReward.xml" by turn, and the card of
// the last draw until its reveal starts.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/rewards/Module/continueLoginReward/vo/LoginRewardVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::continueLoginReward {
class SCMD3902;
}

namespace Module::continueLoginReward::model {

class ContinueLoginRewardManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(ContinueLoginRewardManager, Shared, getInstance, Account)
public:
    static constexpr const char* TABLE = "loginReward.xml";
    using Turn = std::vector<std::shared_ptr<vo::LoginRewardVo>>;

    ContinueLoginRewardManager() = default;

    std::string className() const override { return "ContinueLoginRewardManager"; }

    // Reads the table once; a missing or broken file leaves every turn empty.
    void initRwards();
    // The cards of the current turn in table order; null without a state or rows.
    const Turn* getRewardVoByTurnId();
    int32_t getCountByTurn();
    // Draws the player may take now; 0 while there is no state.
    int32_t getLeftTime() const;
    std::shared_ptr<vo::LoginRewardVo> getRewardVoByRewardId(int32_t rewardId);
    bool isHasGetReward(int32_t rewardId) const;
    // True while the current turn still has a card not taken (the welfare entry
    // stays), and without a state.
    bool isNotShow();

    // Cards taken in the current turn.
    int32_t takenCount() const;
    int32_t currentTurn() const;

    std::optional<std::map<int32_t, Turn>> loginInfoDic;
    std::shared_ptr<Socket::continueLoginReward::SCMD3902> loginRewardInfo;
    int32_t selectRewardId = 0;
    bool isnowGet = false;
};

}  // namespace Module::continueLoginReward::model
