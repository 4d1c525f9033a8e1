#pragma once
// The pop-up of a handed-in task: its gold, crystals, diamonds and stamina as a
// row of icons, and a button that closes it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace GameBase::MinorFight::view::ui {
class IconBar;
}

namespace GameBase::Task::View {

class TaskRewardView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "task/task_reward.ui";
    static constexpr const char* CLOSE_BUTTON = "_N_btn_close_1";
    static constexpr int32_t TEXT_CLOSE = 1410;
    static constexpr int32_t ITEM_GOLD = 530;
    static constexpr int32_t ITEM_CRYSTAL = 531;
    static constexpr int32_t ITEM_DIAMOND = 532;
    static constexpr int32_t ITEM_STAMINA = 533;
    static constexpr double ICONS_X = 122;
    static constexpr double ICONS_Y = 421;

    TaskRewardView();
    ~TaskRewardView() override;
    std::string className() const override { return "TaskRewardView"; }

    void updateTaskId(int32_t id);
    int32_t taskId() const { return _taskId; }
    // The rewards of a task as {id, num} entries, the amounts above 0 only.
    static runtime::Value rewardsOf(int32_t id);
    const std::shared_ptr<MinorFight::view::ui::IconBar>& iconBar() const { return _iconBar; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    void fill();

    int32_t _taskId = 0;
    std::shared_ptr<MinorFight::view::ui::IconBar> _iconBar;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Task::View
