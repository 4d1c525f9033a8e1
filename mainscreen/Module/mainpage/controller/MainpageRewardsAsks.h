#pragma once
// What the home page asks the rewards: the next level reward, the task line;
// counts ActiveRewardCanGet, ActiveRewardAllGot and AchievementsCanGet.
// Nothing there, 0 without an answer.
#include <optional>

#include "display/display/DisplayObject.h"
#include "display/text/TextField.h"
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageRewardsAsks {
    static constexpr const char* NAME = "MainpageRewardsAsks";
    virtual ~MainpageRewardsAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    virtual std::optional<LevelRewardEntry> levelReward(int32_t /*level*/) {
        common::Seams::unanswered(NAME, "levelReward");
        return std::nullopt;
    }
    // Fills the page's task line and its background. Without the tasks nothing
    // ever fills the line: it is hidden rather than left an empty bar.
    virtual void taskViewInit(engine::text::TextField* text, engine::display::DisplayObject* background) {
        common::Seams::unanswered(NAME, "taskViewInit");
        if (text) text->setVisible(false);
        if (background) background->setVisible(false);
    }
};

}  // namespace Module::mainpage::controller
