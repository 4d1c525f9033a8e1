#include "features/rank/Module/title/controller/TitleCtrl.h"

#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"

namespace Module::title::controller {

TitleCtrl::TitleCtrl() = default;

void TitleCtrl::toGetUserTitle() { send(std::make_shared<Socket::title::CCMD4800>()); }

void TitleCtrl::toGetTitleRank() { send(std::make_shared<Socket::title::CCMD4803>()); }

}  // namespace Module::title::controller
