#include "features/rank/Module/title/controller/TitleCtrl.h"

#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"

namespace Module::title::controller {

TitleCtrl::TitleCtrl() = default;

void TitleCtrl::toGetUserTitle() { _Socket->sendMessage(CMD_USER_TITLE, std::make_shared<Socket::title::CCMD4800>()); }

void TitleCtrl::toGetTitleRank() { _Socket->sendMessage(CMD_TITLE_RANK, std::make_shared<Socket::title::CCMD4803>()); }

}  // namespace Module::title::controller
