#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Copy::controller {

namespace {

std::shared_ptr<CopyContentCtrl>& copyContentCtrlSlot() {
    static std::shared_ptr<CopyContentCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<CopyContentCtrl> CopyContentCtrl::getInstance() {
    auto& instance = copyContentCtrlSlot();
    if (!instance) instance = std::make_shared<CopyContentCtrl>();
    return instance;
}

void CopyContentCtrl::resetInstance() {
    auto& instance = copyContentCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

CopyContentCtrl::CopyContentCtrl() {
    if (copyContentCtrlSlot()) throw runtime::Error("CopyContentCtrl is a singleton!");
}

void CopyContentCtrl::disposeStatic() {
    auto instance = copyContentCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    copyContentCtrlSlot().reset();
}

}  // namespace Module::Copy::controller
