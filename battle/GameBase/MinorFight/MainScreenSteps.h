#pragma once
// What the battle gives the main screen: its reset and first requests in the
// main screen's step lists (the program calls installMainScreenSteps once at
// start-up), and its answers to the main screen's questions, the dungeon under
// way (the main window's bottom buttons) and the battle's dispatcher (the home
// page hears "COPY_INFO_CHANGE" on it), which the program provides.
#include "mainscreen/GameBase/Main/view/MainViewBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageBattleAsks.h"

namespace GameBase::MinorFight {

void installMainScreenSteps();

struct MainViewBattleAnswers : Main::view::MainViewBattleAsks {
    int32_t sceneCopyType() override;
};

struct MainpageBattleAnswers : Module::mainpage::controller::MainpageBattleAsks {
    void setBattleFree() override;
    std::shared_ptr<runtime::EventDispatcher> copyDispatcher() override;
};

}  // namespace GameBase::MinorFight
