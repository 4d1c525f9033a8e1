#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::tujian2::controller {

namespace {

std::shared_ptr<Tujian2Ctrl>& tujian2CtrlSlot() {
    static std::shared_ptr<Tujian2Ctrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Tujian2Ctrl> Tujian2Ctrl::getInstance() {
    auto& instance = tujian2CtrlSlot();
    if (!instance) instance = std::make_shared<Tujian2Ctrl>();
    return instance;
}

void Tujian2Ctrl::resetInstance() {
    auto& instance = tujian2CtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

Tujian2Ctrl::Tujian2Ctrl() {
    if (tujian2CtrlSlot()) throw runtime::Error("Tujian2Ctrl is a singleton!");
}

void Tujian2Ctrl::disposeStatic() {
    auto instance = tujian2CtrlSlot();
    if (instance.get() != this) return;
    dispose();
    tujian2CtrlSlot().reset();
}

void Tujian2Ctrl::req_info() { send(CMD_CHAPTER_CODEX); }

}  // namespace Module::tujian2::controller
