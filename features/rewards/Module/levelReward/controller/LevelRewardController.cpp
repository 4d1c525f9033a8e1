/*
 * Listens for message 9002 from construction until dispose. A matching code leads to a check of
 * the player's level and then to the pop-up, which is made on first use and kept until
 * disposeViewResource.
 */
#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"

#include "core/Config/AccountInfo.h"
#include "features/rewards/Module/common/WireValue.h"
#include "features/rewards/Module/levelReward/model/LevelRewardManager.h"
#include "features/rewards/Module/levelReward/view/LevelRewardView.h"
#include "net/Socket/sysCmd/SCMD9002.h"

namespace Module::levelReward::controller {

LevelRewardController::LevelRewardController() { mSubs += on(this, &LevelRewardController::handle9002); }

LevelRewardController::~LevelRewardController() = default;

void LevelRewardController::disposeViewResource() {
    if (_levelRewardView) _levelRewardView->dispose();
    _levelRewardView.reset();
}

void LevelRewardController::dispose() {
    // Unsubscribing first keeps a late 9002 from making the view again.
    mSubs.clear();
    disposeViewResource();
    MGController::dispose();
}

void LevelRewardController::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m) {
    if (rewards::wireInt(m->a_ErrCode) == CODE_LEVEL_REWARD) toShowLevelRewardView();
}

void LevelRewardController::toShowLevelRewardView() {
    const int32_t level = Config::AccountInfo::level;
    const auto row = model::LevelRewardManager::getInstance()->getLevelRewardVo(level);
    // The lookup may return a higher level's row. With rows for 10 and 20, level 12 gets row 20
    // and shows nothing, while level 20 opens the pop-up.
    if (row && row->level == level) showLevelRewardView();
}

void LevelRewardController::showLevelRewardView() {
    if (!_levelRewardView) _levelRewardView = std::make_shared<view::LevelRewardView>();
    // If the layout is not built yet, this shows nothing and onInitView repeats the call.
    _levelRewardView->setIsPop(true);
}

}  // namespace Module::levelReward::controller
