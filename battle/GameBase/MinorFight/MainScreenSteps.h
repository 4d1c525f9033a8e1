#pragma once
// Puts the battle's reset and first requests into the main screen's step lists
// (the program calls it once at start-up).
namespace GameBase::MinorFight {

void installMainScreenSteps();

}  // namespace GameBase::MinorFight
