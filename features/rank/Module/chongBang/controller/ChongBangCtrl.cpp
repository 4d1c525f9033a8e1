#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"

#include "net/Socket/chongbangCmd/CCMD4603.h"

namespace Module::chongBang::controller {

ChongBangCtrl::ChongBangCtrl() = default;

void ChongBangCtrl::getServerChongbangCfg() { send(std::make_shared<Socket::chongbangCmd::CCMD4603>()); }

}  // namespace Module::chongBang::controller
