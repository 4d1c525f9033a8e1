/*
 * Reads the shell's flag anew at each question, keeping no copy.
 */
#include "login/GameBase/NEMgr/ShellActivityAnswers.h"

#include "core/GameShell.h"

namespace GameBase::NEMgr {

bool ShellActivityAnswers::isGameActive() { return ::GameShell::isActivate; }

}  // namespace GameBase::NEMgr
