#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"

#include "net/Socket/chongbangCmd/CCMD4603.h"
#include "platform/runtime/lang/Error.h"

namespace Module::chongBang::controller {

namespace {

std::shared_ptr<ChongBangCtrl>& chongBangCtrlSlot() {
    static std::shared_ptr<ChongBangCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ChongBangCtrl> ChongBangCtrl::Instance() {
    auto& instance = chongBangCtrlSlot();
    if (!instance) instance = std::make_shared<ChongBangCtrl>();
    return instance;
}

void ChongBangCtrl::resetInstance() {
    auto& instance = chongBangCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ChongBangCtrl::ChongBangCtrl() {
    if (chongBangCtrlSlot()) throw runtime::Error("ChongBangCtrl is a singleton!");
}

void ChongBangCtrl::disposeStatic() {
    auto instance = chongBangCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    chongBangCtrlSlot().reset();
}

void ChongBangCtrl::getServerChongbangCfg() { send(std::make_shared<Socket::chongbangCmd::CCMD4603>()); }

}  // namespace Module::chongBang::controller
